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

std::string RowShadeHex(int index) {
  static const char* const kHex[5] = {"FFFFFF", "D6DFF7", "E2FFE2", "FFFFC8", "E0E0E0"};
  return kHex[index >= 0 && index < 5 ? index : 0];
}
