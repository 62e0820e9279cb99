#include "shown_value.h"

std::string ShownValue(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) shown += "<code " + std::to_string(code) + ">";
    else shown += c;
  }
  return shown;
}
