#include "html_text.h"

#include <cmath>

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

int HtmlPoints(double points) { return static_cast<int>(std::nearbyint(points)); }

Colour RowShade(int index) {
  if (index == 4) return kRowShadeGrey;
  return RowShadeRGB[index >= 0 && index < 4 ? index : 0];
}

std::string HtmlBackground(Colour colour) { return "bgcolor='" + HtmlColour(colour) + "'"; }
