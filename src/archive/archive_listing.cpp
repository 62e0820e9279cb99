#include "archive_listing.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "archive_date.h"
#include "archive_reader.h"
#include "character_count.h"
#include "file_name_utf8.h"
#include "locale_settings.h"
#include "restore_target.h"

namespace {

const std::string kRule = "------------------   -------------------------------------------------";

// A heading word padded with blanks to `width`.
std::string Heading(const std::string& word, size_t width) { return word + std::string(width - word.size(), ' '); }

std::string RightAligned(const std::string& digits, size_t width) {
  return std::string(width - std::min(width, digits.size()), ' ') + digits;
}

constexpr std::size_t kNameWidth = 50;
constexpr std::size_t kSizeWidth = 7;
// Lines that carry on a name too wide for its column start with these blanks.
const std::string kNameIndent = "  ";
// The line under an entry whose file an earlier entry restores: no wider than
// the name column, so the columns fit the box as they did.
const std::string kRepeatedLine = "\r\n" + kNameIndent + "(name repeated above: not restored)";

// A name's folders, each with the separator after it, and its file name.
std::vector<std::string> NameParts(const std::string& name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t separator = name.find_first_of("/\\"); separator != std::string::npos;
       separator = name.find_first_of("/\\", start)) {
    parts.push_back(name.substr(start, separator + 1 - start));
    start = separator + 1;
  }
  if (start < name.size()) parts.push_back(name.substr(start));
  return parts;
}

// A name as lines that each fit the column: a name that fits is one line; a
// wider one breaks after a folder separator and goes on in lines indented by
// two blanks. A folder or file name too long for a line of its own goes whole
// on the line before it, wider than the column: a name breaks inside no word,
// and nothing of it is lost, so every entry shows the folder it goes back to
// and no two read alike.
std::vector<std::string> NameLines(const std::string& name) {
  std::vector<std::string> lines{""};
  bool lineHoldsAPart = false;
  for (const std::string& part : NameParts(name)) {
    const bool fits = CharacterCount(lines.back() + part) <= kNameWidth;
    const bool fitsALine = CharacterCount(kNameIndent + part) <= kNameWidth;
    if (!fits && fitsALine && lineHoldsAPart) lines.push_back(kNameIndent);
    lines.back() += part;
    lineHoldsAPart = true;
  }
  return lines;
}

// The entry's lines: its name, the last line of it padded to the column and
// followed by the size (right-aligned in `sizeWidth`), the date and the time;
// these go on a line of their own, under their headings, after a name line
// wider than the column.
std::string EntryLines(const ArchiveEntryInfo& info, const std::string& name, std::size_t sizeWidth) {
  const DateValue date = DateValueToTheMinute(info.time);
  std::vector<std::string> lines = NameLines(name);
  if (CharacterCount(lines.back()) > kNameWidth) lines.emplace_back();
  std::string text;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) text += "\r\n" + lines[i];
  const std::string& last = lines.back();
  return text + "\r\n" + last + std::string(kNameWidth - CharacterCount(last), ' ') +
         RightAligned(std::to_string(info.uncompressedSize), sizeWidth) + "  " +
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
  std::vector<ArchiveEntryInfo> entries;
  std::vector<std::string> names;
  ArchiveEntryInfo info;
  // The size column widens for a size of more digits than it holds, so every
  // size is shown whole and the columns stay in line.
  std::size_t sizeWidth = kSizeWidth;
  for (std::int64_t index = 0; index < listing.entries; ++index) {
    if (!reader.Entry(index, info)) continue;
    compressed += info.compressedSize;
    uncompressed += info.uncompressedSize;
    sizeWidth = std::max(sizeWidth, std::to_string(info.uncompressedSize).size());
    // A name of bytes that are no UTF-8 is counted as the characters it shows.
    names.push_back(FileNameUtf8(DisplayEntryName(info.name)));
    entries.push_back(std::move(info));
  }
  std::string lines;
  if (listing.entries >= 1)
    lines = "\r\n" + Heading("FILENAME", 53 + sizeWidth - kSizeWidth) + Heading("SIZE", 8) + Heading("DATE", 10) +
            "TIME\r\n";
  std::set<std::string> files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string entry = EntryLines(entries[i], names[i], sizeWidth);
    listing.columnsWidth = std::max(listing.columnsWidth, CharacterCount(entry.substr(entry.rfind("\r\n") + 2)));
    const std::string file = RestoredFileKey(entries[i].name);
    lines += entry + (!file.empty() && !files.insert(file).second ? kRepeatedLine : "");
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
