#include "entry_name_encoding.h"

#include <algorithm>

#include "cp1252.h"
#include "utf8_check.h"

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool MadeOnUnix(std::uint32_t versionMadeBy) { return (versionMadeBy >> 8) == 3; }

}  // namespace

std::uint32_t EntryNameFlags(std::string_view name) {
  return !IsAscii(name) && IsValidUtf8(name) ? EntryFlagUtf8Name : 0;
}

std::string DecodeEntryName(const std::string& raw, std::uint32_t flag, std::uint32_t versionMadeBy) {
  if ((flag & EntryFlagUtf8Name) != 0 || IsAscii(raw) || MadeOnUnix(versionMadeBy)) return raw;
  return Cp1252ToUtf8(raw);
}
