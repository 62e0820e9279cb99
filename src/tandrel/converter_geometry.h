#pragma once
// The converter window's size on the screen at hand, the scale of its design
// units, and the texts that depend on them.
#include <QRect>

#include <string>

inline constexpr int kDesignWidth = 606;
inline constexpr int kDesignHeight = 370;

struct ConverterWindowSize {
  int width = kDesignWidth;  // client size
  int height = kDesignHeight;
  // The desktop cannot hold the window: the user chooses between a
  // desktop-sized window (OK) and ending the program (Cancel).
  bool askUser = false;
  int minWidth = 0;  // the minimum the question names
  int minHeight = 0;
};

// twips: 1440 over the screen's dots per inch (15 at 96). Above 96 dots per
// inch the design grows by 15 / twips.
ConverterWindowSize ChooseConverterWindowSize(int twips, int desktopWidth, int desktopHeight);
std::string DisplayProblemText(int twips, const ConverterWindowSize& size, int desktopWidth,
                               int desktopHeight);
// Client size over the design size, at least 1.0 each.
void SetConverterScale(int width, int height);

// A design rectangle in pixels, each value rounded to the nearest.
QRect DesignRect(int x, int y, int width, int height);

// A frame's caption stands on the frame's top line, and what the frame holds
// keeps its design distance from that line.
inline constexpr const char* kFrameOnItsLine =
    "QGroupBox { margin-top: 0px; border: 1px solid palette(mid); }"
    "QGroupBox::title { subcontrol-origin: border; left: 6px; top: -1px; padding: 0 2px; }";

// The heading: bullet, "Vantorel Data File Conversion Utility ", the version
// ("v" and its first four characters; none for "-"), the maker, bullet.
std::string HeadingText(const std::string& fileVersion);
