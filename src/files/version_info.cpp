#include "version_info.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#define VANTOREL_TEXT_(x) #x
#define VANTOREL_TEXT(x) VANTOREL_TEXT_(x)
#define VANTOREL_FILE_VERSION                                                         \
  VANTOREL_TEXT(VANTOREL_VERSION_MAJOR) "." VANTOREL_TEXT(VANTOREL_VERSION_MINOR) "." \
  VANTOREL_TEXT(VANTOREL_VERSION_PATCH) ".0"

namespace {

// Every program that can ask for a version carries this block in its file, so
// a program file is read for it the way a version resource is read: the marker,
// then "key=value" lines, up to the terminating NUL. The marker is searched for
// with this same array, so the search finds the block and never its own needle.
[[gnu::used]] const char kVersionBlock[] =
    "\x7FVantorelVersionBlock\x01"
    "FileVersion=" VANTOREL_FILE_VERSION "\n"
    "ProductName=Vantorel\n"
    "ProductVersion=" VANTOREL_FILE_VERSION;
constexpr std::size_t kMarkerSize = sizeof("\x7FVantorelVersionBlock\x01") - 1;
constexpr std::size_t kMaxBlockSize = 4096;

// By flag bit: 1, 2, 4, ... 4096.
constexpr std::array<std::string_view, 13> kKeyNames = {
    "FileVersion",  "FileDescription", "LegalCopyright",  "InternalName", "OriginalFilename",
    "ProductName",  "ProductVersion",  "CompanyName",     "LegalTrademarks", "SpecialBuild",
    "PrivateBuild", "Comments",        "Language"};

// The block's text after the marker, or "" when the file carries none.
std::string ReadVersionBlock(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  const std::string_view marker(kVersionBlock, kMarkerSize);
  std::string window;
  std::array<char, 1 << 16> chunk;
  std::size_t found = std::string::npos;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    window.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (found == std::string::npos) {
      found = window.find(marker);
      if (found == std::string::npos) {
        // Keep only what could still be the start of a marker.
        window.erase(0, window.size() - std::min(window.size(), kMarkerSize - 1));
        continue;
      }
    }
    if (window.size() - found >= kMarkerSize + kMaxBlockSize) break;
  }
  if (found == std::string::npos) return "";
  std::string_view block = std::string_view(window).substr(found + kMarkerSize, kMaxBlockSize);
  return std::string(block.substr(0, block.find('\0')));
}

// The value of `key` in the block, or nothing.
std::optional<std::string_view> BlockValue(std::string_view block, std::string_view key) {
  while (!block.empty()) {
    const auto lineEnd = block.find('\n');
    const std::string_view line = block.substr(0, lineEnd);
    if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=')
      return line.substr(key.size() + 1);
    if (lineEnd == std::string_view::npos) break;
    block.remove_prefix(lineEnd + 1);
  }
  return std::nullopt;
}

// Four numbers of 0 to 65535 joined by ".", as a version resource holds them.
bool IsFourPartVersion(std::string_view text) {
  int parts = 0;
  while (true) {
    std::size_t digits = 0;
    long number = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 5)
      number = number * 10 + (text[digits++] - '0');
    if (digits == 0 || number > 65535) return false;
    text.remove_prefix(digits);
    if (++parts == 4) return text.empty();
    if (!text.starts_with('.')) return false;
    text.remove_prefix(1);
  }
}

}  // namespace

std::string VersionKeyName(std::int32_t bit) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i)
    if (bit == (1 << i)) return std::string(kKeyNames[i]);
  return "";
}

std::string GetFileVersion(const std::string& path) {
  const std::string block = ReadVersionBlock(path);
  const auto version = BlockValue(block, "FileVersion");
  return version && IsFourPartVersion(*version) ? std::string(*version) : "-";
}

std::string GetVersionInfoText(const std::string& path, std::int32_t flags,
                               std::int32_t withKeyNames) {
  const std::string block = ReadVersionBlock(path);
  std::string text;
  bool firstLine = true;
  for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
    if ((flags & (1 << i)) == 0) continue;
    const auto value = BlockValue(block, kKeyNames[i]);
    if (!value) continue;
    if (!firstLine) text += '\n';
    firstLine = false;
    if (withKeyNames != 0) text.append(kKeyNames[i]).append(":\t");
    text.append(*value);
  }
  return text;
}
