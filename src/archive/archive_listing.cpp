#include "archive_listing.h"

#include <algorithm>

#include "archive_date.h"
#include "archive_reader.h"
#include "locale_settings.h"
#include "restore_target.h"

namespace {

const std::string kRule = "------------------   -------------------------------------------------";

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The first `width` characters of the UTF-8 text, padded with blanks to `width`.
std::string FitTo(const std::string& text, size_t width) {
  size_t characters = 0;
  size_t end = 0;
  for (; end < text.size(); ++end) {
    if (StartsCharacter(text[end]) && characters++ == width) break;
  }
  std::string fitted = text.substr(0, end);
  return fitted + std::string(width - std::min(characters, width), ' ');
}

std::string RightAligned(const std::string& digits, size_t width) {
  if (digits.size() >= width) return digits.substr(0, width);
  return std::string(width - digits.size(), ' ') + digits;
}

std::string EntryLine(const ArchiveEntryInfo& info) {
  DateParts shown = info.time;
  shown.second = 0;
  const DateValue date = DateValueMake(shown);
  return FitTo(DisplayEntryName(info.name), 50) + RightAligned(std::to_string(info.uncompressedSize), 7) + "  " +
         FormatDateValue(UserDateMask, date) + "  " + FormatDateValue("%hh:%ii", date);
}

}  // namespace

int CompressionFactor(std::uint64_t compressed, std::uint64_t uncompressed) {
  if (uncompressed == 0) return 0;
  const float share = static_cast<float>(compressed) / static_cast<float>(uncompressed);
  // A damaged header can claim far more compressed bytes than the whole file
  // holds; its share stops at a billion percent, which an int can carry.
  return 100 - static_cast<int>(std::min(share * 100.0f + 0.5f, 1e9f));
}

ArchiveListing ListArchiveContents(const std::string& archive) {
  ArchiveListing listing;
  ArchiveReader reader(archive);
  listing.entries = reader.Count();
  std::uint64_t compressed = 0;
  std::uint64_t uncompressed = 0;
  std::string lines;
  if (listing.entries >= 1)
    lines = "\r\n" + FitTo("FILENAME", 53) + FitTo("SIZE", 8) + FitTo("DATE", 10) + "TIME\r\n";
  ArchiveEntryInfo info;
  for (std::int64_t index = 0; index < listing.entries; ++index) {
    if (!reader.Entry(index, info)) continue;
    lines += "\r\n" + EntryLine(info);
    compressed += info.compressedSize;
    uncompressed += info.uncompressedSize;
  }

  const std::string factor = std::to_string(CompressionFactor(compressed, uncompressed));
  const std::string count = listing.entries < 0 ? "0 (not a readable zip archive)" : std::to_string(listing.entries);
  listing.text = kRule + "\r\nFile Path & Name   : " + archive + "\r\nCompressed Size    : " +
                 std::to_string(compressed) + "\r\nOrig Size of Files : " + std::to_string(uncompressed) +
                 "\r\nCompression Factor : " + factor + "%\r\nNumber Of Files    : " + count + "\r\n" + kRule;
  if (listing.entries >= 1)
    listing.text += "\r\nThe following files will be restored when you click the 'Go' button...\r\n" +
                    std::string(70, '=');
  listing.text += "\r\n" + lines + "\r\n";
  listing.summary = "Number Of Files  :  " + std::to_string(std::max<std::int64_t>(listing.entries, 0)) +
                    "\r\nOrig Size of Files :  " + std::to_string(uncompressed) + "\r\nCompressed Size:  " +
                    std::to_string(compressed) + "\r\nCompression Factor:  " + factor + "%\r\n";
  return listing;
}
