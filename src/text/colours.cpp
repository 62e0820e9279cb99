#include "colours.h"

std::string HtmlColour(Colour colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (const int part : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}
