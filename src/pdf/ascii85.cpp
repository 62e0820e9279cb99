#include "ascii85.h"

#include <cstddef>
#include <cstdint>

namespace {

void AppendGroup(std::string& out, std::uint32_t value, std::size_t count) {
  char digits[5];
  for (int i = 4; i >= 0; --i) {
    digits[i] = static_cast<char>(value % 85 + 33);
    value /= 85;
  }
  out.append(digits, count);
}

}  // namespace

std::string Ascii85Encode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() / 4 * 5 + 7);
  std::size_t i = 0;
  for (; i + 4 <= bytes.size(); i += 4) {
    std::uint32_t value = 0;
    for (std::size_t j = 0; j < 4; ++j)
      value = value << 8 | static_cast<unsigned char>(bytes[i + j]);
    if (value == 0)
      out += 'z';
    else
      AppendGroup(out, value, 5);
  }
  if (std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t value = 0;
    for (std::size_t j = 0; j < 4; ++j)
      value = value << 8 | (j < rest ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    AppendGroup(out, value, rest + 1);
  }
  out += "~>";
  return out;
}
