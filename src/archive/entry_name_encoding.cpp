#include "entry_name_encoding.h"

#include <algorithm>

#include "code_page_437.h"
#include "cp1252.h"
#include "utf8_check.h"

namespace {

// The host system of the "made by" field (its high byte).
enum Host : std::uint32_t {
  HostMsDos = 0,
  HostUnix = 3,
  HostWindowsNtfs = 10,  // as the format's note numbers it
  HostNtfs = 11,         // as the common zip tools on Windows number it
  HostVfat = 14,
};

std::uint32_t HostOf(std::uint32_t versionMadeBy) { return versionMadeBy >> 8; }

bool MadeOnDosOrWindows(std::uint32_t versionMadeBy) {
  const std::uint32_t host = HostOf(versionMadeBy);
  return host == HostMsDos || host == HostWindowsNtfs || host == HostNtfs || host == HostVfat;
}

// The five bytes that have no character in Windows-1252.
bool HasByteOutsideCp1252(std::string_view raw) {
  return std::any_of(raw.begin(), raw.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
  });
}

// What the Windows version of this program stored: the file's full path, drive letter first.
bool IsFullWindowsPath(std::string_view raw) {
  return raw.size() >= 3 && HasDriveLetter(raw) && (raw[2] == '\\' || raw[2] == '/');
}

std::string DecodeUnflagged(const std::string& raw, std::uint32_t versionMadeBy) {
  if (IsAscii(raw) || HostOf(versionMadeBy) == HostUnix) return raw;
  const bool otherDosTool = HostOf(versionMadeBy) == HostMsDos && !IsFullWindowsPath(raw);
  return otherDosTool || HasByteOutsideCp1252(raw) ? Cp437ToUtf8(raw) : Cp1252ToUtf8(raw);
}

}  // namespace

bool HasDriveLetter(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

std::uint32_t EntryNameFlags(std::string_view name) {
  return !IsAscii(name) && IsValidUtf8(name) ? EntryFlagUtf8Name : 0;
}

std::string DecodeEntryName(const std::string& raw, std::uint32_t flag, std::uint32_t versionMadeBy) {
  std::string name = (flag & EntryFlagUtf8Name) != 0 ? raw : DecodeUnflagged(raw, versionMadeBy);
  if (MadeOnDosOrWindows(versionMadeBy)) std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}
