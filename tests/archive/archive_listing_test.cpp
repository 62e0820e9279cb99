// The archive listing of the information box and the backup's summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "archive_listing.h"
#include "character_count.h"

#include "archive_test_support.h"

namespace {

std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Characters `from` to `from` + `count` of UTF-8 text (to its end for npos).
std::string Columns(const std::string& text, size_t from, size_t count = std::string::npos) {
  std::string slice;
  size_t column = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && at > 0) ++column;
    if (column >= from && (count == std::string::npos || column < from + count)) slice += text[at];
  }
  return slice;
}

class ArchiveListingTest : public ::testing::Test {
 protected:
  void SetUp() override { UseSlashDates(); }
};

TEST_F(ArchiveListingTest, MatchesTheGoldenListing) {
  const std::string archive = std::string(TEST_FIXTURES) + "/listing.zip";
  const ArchiveListing listing = ListArchiveContents(archive);
  EXPECT_EQ(listing.entries, 5);
  const std::string golden = ReadBytes(std::string(TEST_FIXTURES) + "/listing.golden");
  EXPECT_EQ(listing.text, WithCrLf(ReplaceFirst(golden, "@ARCHIVE@", archive)));
  EXPECT_EQ(listing.summary,
            "Number Of Files  :  5\r\nOrig Size of Files :  1235522\r\nCompressed Size:  1327\r\n"
            "Compression Factor:  100%\r\n");
}

TEST_F(ArchiveListingTest, EmptyAndUnreadableArchives) {
  TempFolder folder;
  WriteZip(folder / "empty.zip", {});
  WriteBytes(folder / "notes.zip", "not an archive at all");
  const std::string rule = "------------------   -------------------------------------------------";
  struct Case {
    std::string archive;
    std::int64_t entries;
    std::string count;
  };
  for (const Case& c : {Case{folder / "empty.zip", 0, "0"},
                        Case{folder / "notes.zip", -1, "0 (not a readable zip archive)"},
                        Case{folder / "missing.zip", -1, "0 (not a readable zip archive)"}}) {
    SCOPED_TRACE(c.archive);
    const ArchiveListing listing = ListArchiveContents(c.archive);
    EXPECT_EQ(listing.entries, c.entries);
    EXPECT_EQ(listing.text, rule + "\r\nFile Path & Name   : " + c.archive +
                                "\r\nCompressed Size    : 0\r\nOrig Size of Files : 0\r\n"
                                "Compression Factor : 0%\r\nNumber Of Files    : " + c.count + "\r\n" + rule +
                                "\r\n\r\n");
    EXPECT_EQ(listing.summary,
              "Number Of Files  :  0\r\nOrig Size of Files :  0\r\nCompressed Size:  0\r\nCompression Factor:  0%\r\n");
  }
}

// The entry table in the box's fixed-width font: whatever the length of a
// name or the size of a file, every entry's size ends, and its date and time
// begin, in the columns of the headings. Every name shows whole, its folder
// included, as a restore to the original paths takes it: one too wide for its
// column goes on over lines of its own, breaking only after a folder
// separator (a name too long for a line goes whole on a wider one, and the
// size, date and time under their headings on the next), so no entry loses
// what tells it from another and no name is broken inside a word.
TEST_F(ArchiveListingTest, EveryEntryKeepsTheColumnsWhateverItsNameOrSize) {
  TempFolder folder;
  const std::string longFile = "/" + std::string(60, 'f') + ".vnx";
  const std::string backups = "/home/lender/backups/20";
  const std::string inData = "/first/Vantorel10/Data/smith-and-sons.vnx";
  struct Case {
    ZipEntry entry;
    std::string shown;  // the name as its lines read together
  };
  const std::string dataFolder = "/home/\u017b\u00f3\u0142\u0107-\u0434\u043e\u043c/.local/share/Vantorel10/Data";
  const std::vector<Case> cases = {
      {{"/home/lender/a.vnx", "abc", MadeOnUnix}, "/home/lender/a.vnx"},
      // A file name longer than the column, and a folder too long for a line.
      {{"/home/lender" + longFile, "x", MadeOnUnix}, "/home/lender" + longFile},
      {{"/" + std::string(60, 'd') + "/x.vnx", "d", MadeOnUnix}, "/" + std::string(60, 'd') + "/x.vnx"},
      {{dataFolder + "/smith.vnx", "s", MadeOnUnix}, dataFolder + "/smith.vnx"},
      // Names that differ only in the middle of their folders.
      {{backups + "23" + inData, "yy", MadeOnUnix}, backups + "23" + inData},
      {{backups + "24" + inData, "zz", MadeOnUnix}, backups + "24" + inData},
      // A name of Windows-1252 bytes, one of them like a part of a UTF-8 character.
      {{"/home/lender/\xA3" "100 \xE9t\xE9.vnx", "w", MadeOnUnix}, "/home/lender/\u00A3100 \u00E9t\u00E9.vnx"},
      // A size of eight digits is shown whole.
      {{"/home/lender/big.dat", std::string(12345678, '\0'), MadeOnUnix}, "/home/lender/big.dat"},
      // Folders copied from Windows whose names differ in one letter.
      {{"Daten/Sicherung_\xE4/Kunden_\xFC/Darlehen_M\xFCller_2019_Hauptstra\xDF" "e_12.vnx", "v", MadeOnUnix},
       "Daten/Sicherung_\u00E4/Kunden_\u00FC/Darlehen_M\u00FCller_2019_Hauptstra\u00DFe_12.vnx"},
      {{"Daten/Sicherung_\xE4/Kunden_\xF6/Darlehen_M\xFCller_2019_Hauptstra\xDF" "e_12.vnx", "v", MadeOnUnix},
       "Daten/Sicherung_\u00E4/Kunden_\u00F6/Darlehen_M\u00FCller_2019_Hauptstra\u00DFe_12.vnx"},
  };
  std::vector<ZipEntry> entries;
  for (const Case& c : cases) entries.push_back(c.entry);
  WriteZip(folder / "long.zip", entries);
  const ArchiveListing listing = ListArchiveContents(folder / "long.zip");

  // The table: its heading, a blank line, then each entry's lines.
  std::vector<std::string> lines;
  for (std::string_view rest = listing.text; !rest.empty();) {
    const size_t end = rest.find("\r\n");
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
  }
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("FILENAME");
  });
  ASSERT_NE(heading, lines.end());
  const size_t sizeEnd = heading->find("SIZE") + 4;
  const size_t timeAt = heading->find("TIME");
  EXPECT_EQ(*heading, "FILENAME" + std::string(46, ' ') + "SIZE    DATE      TIME");

  std::vector<std::string> shown;
  std::vector<std::string> sizes;
  std::string name;
  // A line of the name after the first carries it on after a folder separator.
  const auto carryOn = [&name](const std::string& line) {
    if (name.empty()) return line;
    EXPECT_TRUE(name.ends_with('/')) << name << " | " << line;
    EXPECT_TRUE(line.starts_with("  ")) << line;
    return line.substr(2);
  };
  for (auto line = heading + 2; line != lines.end() && !line->empty(); ++line) {
    if (CharacterCount(*line) != timeAt + 5 || Columns(*line, timeAt) != "14:37") {
      name += carryOn(*line);
      continue;
    }
    EXPECT_EQ(Columns(*line, sizeEnd + 2, 10), "06/14/2023") << *line;
    EXPECT_NE(Columns(*line, sizeEnd - 1, 1), " ") << *line;
    sizes.push_back(Columns(*line, 50, sizeEnd - 50));
    // Blank where the name went whole on a wider line above.
    std::string last = Columns(*line, 0, 50);
    last.erase(last.find_last_not_of(' ') + 1);
    if (!last.empty()) name += carryOn(last);
    shown.push_back(name);
    name.clear();
  }
  std::vector<std::string> expectedShown;
  std::vector<std::string> expectedSizes;
  for (const Case& c : cases) {
    expectedShown.push_back(c.shown);
    const std::string size = std::to_string(c.entry.data.size());
    expectedSizes.push_back(std::string(8 - size.size(), ' ') + size);
  }
  EXPECT_EQ(shown, expectedShown);
  EXPECT_EQ(sizes, expectedSizes);
}

TEST_F(ArchiveListingTest, CompressionFactor) {
  struct Case {
    std::uint64_t compressed;
    std::uint64_t uncompressed;
    int factor;
  };
  for (const Case& c : {Case{250, 1000, 75}, Case{1, 3, 67}, Case{2, 3, 33}, Case{1, 1000000, 100},
                        Case{18, 16, -13}, Case{0, 0, 0}, Case{5, 0, 0},
                        // Headers of a damaged archive: the share stops at a billion percent.
                        Case{0xFFFFFFFF, 7, -999999900}, Case{UINT64_MAX, 1, -999999900}}) {
    EXPECT_EQ(CompressionFactor(c.compressed, c.uncompressed), c.factor) << c.compressed << "/" << c.uncompressed;
  }
}

}  // namespace
