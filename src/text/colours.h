#pragma once
// Colours as the program stores and passes them: 0x00BBGGRR numbers, red in
// the low byte. Every named colour of the windows, the schedule list and the
// reports is here once, with the three values that are not colours but orders
// to the window layer.
#include <array>
#include <cstdint>
#include <string>

using Colour = std::uint32_t;

// Orders, told apart from colours by their top byte.
inline constexpr Colour ColorDefault = 0xFFFFFFFF;      // the control kind's system colour
inline constexpr Colour ColorTransparent = 0xFF000000;  // as a background: paint none
inline constexpr Colour ColorKeep = 0xFF000001;         // leave the slot as it is

namespace palette {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Magenta = 0xFF00FF;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour DarkRed = 0x000080;      // RGB 128, 0, 0
inline constexpr Colour Navy = 0x800000;         // RGB 0, 0, 128
inline constexpr Colour MarineBlue = 0x804000;   // RGB 0, 64, 128
inline constexpr Colour Teal = 0x808000;         // RGB 0, 128, 128
inline constexpr Colour MutedTeal = 0x808040;    // RGB 64, 128, 128
inline constexpr Colour Grey = 0x808080;
inline constexpr Colour SilverGrey = 0xDDDDDD;
inline constexpr Colour ShadeGrey = 0xE0E0E0;
inline constexpr Colour LightGrey = 0xEEEEEE;
inline constexpr Colour FormBlue = 0xF7DFD6;     // RGB 214, 223, 247
inline constexpr Colour HeadingBlue = 0xE6A17A;  // RGB 122, 161, 230
inline constexpr Colour LightGreen = 0xE2FFE2;   // RGB 226, 255, 226
inline constexpr Colour LightYellow = 0xC8FFFF;  // RGB 255, 255, 200
inline constexpr Colour PaleYellow = 0xC0FFFF;   // RGB 255, 255, 192
inline constexpr Colour SoftYellow = 0x80FFFF;   // RGB 255, 255, 128
inline constexpr Colour Gold = 0x7BC1CD;         // RGB 205, 193, 123
inline constexpr Colour DeepBlue = 0xA00000;     // RGB 0, 0, 160
}  // namespace palette

// The shades of alternate schedule rows, by row-colour preference + 1: white,
// light blue, light green, light yellow.
inline constexpr std::array<Colour, 4> RowShadeRGB{palette::White, palette::FormBlue, palette::LightGreen,
                                                   palette::LightYellow};
// The alternate rows of fancy grids without colour.
inline constexpr Colour kRowShadeGrey = palette::ShadeGrey;

// The parts of an ordinary colour, 0-255 each.
inline constexpr int RedOf(Colour colour) { return static_cast<int>(colour & 0xFF); }
inline constexpr int GreenOf(Colour colour) { return static_cast<int>(colour >> 8 & 0xFF); }
inline constexpr int BlueOf(Colour colour) { return static_cast<int>(colour >> 16 & 0xFF); }

// An ordinary colour as HTML writes it: "#RRGGBB", upper-case hex digits.
std::string HtmlColour(Colour colour);
