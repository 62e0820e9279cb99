#include "archive_listing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "archive_date.h"
#include "archive_reader.h"
#include "listed_names.h"
#include "locale_settings.h"
#include "restore_target.h"

namespace {

const std::string kRule = "------------------   -------------------------------------------------";

// A heading word padded with blanks to `width`.
std::string Heading(const std::string& word, size_t width) { return word + std::string(width - word.size(), ' '); }

std::string RightAligned(const std::string& digits, size_t width) {
  if (digits.size() >= width) return digits.substr(0, width);
  return std::string(width - digits.size(), ' ') + digits;
}

constexpr std::size_t kNameWidth = 50;

// The name padded to the column; a wider one keeps a blank before the size.
std::string NameColumn(const std::string& name) {
  const std::size_t characters = CharacterCount(name);
  return name + std::string(characters <= kNameWidth ? kNameWidth - characters : 1, ' ');
}

std::string EntryLine(const ArchiveEntryInfo& info, const std::string& name) {
  const DateValue date = DateValueToTheMinute(info.time);
  return NameColumn(name) + RightAligned(std::to_string(info.uncompressedSize), 7) + "  " +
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
    lines = "\r\n" + Heading("FILENAME", 53) + Heading("SIZE", 8) + Heading("DATE", 10) + "TIME\r\n";
  std::vector<ArchiveEntryInfo> entries;
  std::vector<std::string> names;
  ArchiveEntryInfo info;
  for (std::int64_t index = 0; index < listing.entries; ++index) {
    if (!reader.Entry(index, info)) continue;
    compressed += info.compressedSize;
    uncompressed += info.uncompressedSize;
    names.push_back(DisplayEntryName(info.name));
    entries.push_back(std::move(info));
  }
  const std::vector<std::string> shown = ListedNames(names, kNameWidth);
  for (std::size_t i = 0; i < entries.size(); ++i) lines += "\r\n" + EntryLine(entries[i], shown[i]);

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
