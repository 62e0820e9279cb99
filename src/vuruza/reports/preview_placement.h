#pragma once
// Where the report preview opens when the user asked to keep its place ("Print
// Preview window" under "Remember window position/size"): PrvuMaximized,
// PrvuLeft, PrvuTop, PrvuWidth and PrvuHeight under the program's settings key,
// written as the window closes, read as it opens. Sizes are client sizes.
#include <QRect>
#include <QSize>
#include <vector>

class QAbstractScrollArea;
class QWidget;

// The stored place with its defaults and lower bounds applied: left and top at
// least 0, the size at least 790 x 564 (unscaled).
struct PreviewPlacement {
  bool maximized = false;
  int left = 0;
  int top = 0;
  int width = 790;
  int height = 564;
};

// Reads the stored place; a missing PrvuMaximized is stored as "0".
PreviewPlacement ReadPreviewPlacement();

// What opening at a stored place comes to on this desktop: maximized when asked
// or when the size (with a frame of 8 x 34) reaches the primary desktop's;
// otherwise moved there, unless the title bar would lie on none of the screens'
// work areas, where the window keeps the size and the place it has.
struct PreviewOpening {
  bool maximized = false;
  bool moved = false;
  QRect place;  // left, top and client size
};
PreviewOpening PreviewOpeningFor(const PreviewPlacement& stored, QSize primaryDesktop,
                                 const std::vector<QRect>& workAreas);

// True when the main window's "Print Preview window" item is ticked.
bool PreviewPlacementKept();

// Gives the hidden window its opening place: the design size centred on the
// main window, or the stored place when it is kept, moved and shrunk onto the
// screen where it would not fit.
void PlacePreviewWindow(QWidget& window, const QWidget* main);

// As the window shows at the size PlacePreviewWindow gave it, the report may
// be wider than `view`: the window is then made wider by as much, as far as
// the screen allows, so that no horizontal scroll bar shows at the opening.
// A kept place keeps the size the user gave it.
void WidenPreviewForReport(QWidget& window, const QAbstractScrollArea& view);

// Stores the window's place, with WinposPrvu = "1"; a maximized window stores
// the default size at 0, 0 beside its flag. A minimized window stores nothing.
void SavePreviewPlacement(const QWidget& window);
