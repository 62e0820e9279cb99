// Names as other zip tools store them (archives written by Python's zipfile,
// tests/archive/fixtures/make_name_archives.py): the name each entry is read
// as, and the files a restore into a chosen folder writes from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "archive_reader.h"
#include "archive_test_support.h"
#include "restore_run.h"

namespace {

struct NamesCase {
  const char* archive;
  std::vector<std::string> names;     // as read, "/" separating folders
  std::vector<std::string> restored;  // the files in the chosen folder, as bytes
};

TEST(EntryNamesTest, EachToolsNamesAreReadInTheirOwnEncodingAndRestoredByThem) {
  UseSlashDates();
  const std::vector<NamesCase> cases = {
      // Code page 437 from a tool on Windows; its folder entry is passed over.
      {"names-windows-tool.zip",
       {"Daten/", "Daten/Darlehen M\u00fcller.vnx", "Daten/Gr\u00f6\u00dfe.vnx", "Daten/K\u00e4ufer.vnx"},
       {"Darlehen M\u00fcller.vnx", "Gr\u00f6\u00dfe.vnx", "K\u00e4ufer.vnx"}},
      // The Windows version's own full paths are Windows-1252, unless a byte has no character there.
      {"names-windows-version.zip",
       {"C:/Vantorel10/Data/Caf\u00e9 \u20ac.vnx", "C:/Vantorel10/Data/M\u00fcller.vnx"},
       {"Caf\u00e9 \u20ac.vnx", "M\u00fcller.vnx"}},
      {"names-ntfs-tool.zip",
       {"Daten/Br\u00fccke.vnx", "Daten/Stra\u00ece.vnx"},
       {"Br\u00fccke.vnx", "Stra\u00ece.vnx"}},
      {"names-utf8.zip",
       {"Daten/Unterordner/", "\u017b\u00f3\u0142\u0107-\u0434\u043e\u043c/Kredit \u00dcbersicht.vnx"},
       {"Kredit \u00dcbersicht.vnx"}},
      // On Unix a name is its bytes, and a backslash one of them.
      {"names-unix-tool.zip",
       {"Data/back\\slash.vnx", "Data/caf\xe9.vnx", "Data/Gr\xc3\xb6\xc3\x9f" "e.vnx"},
       {"Gr\xc3\xb6\xc3\x9f" "e.vnx", "back\\slash.vnx", "caf\xe9.vnx"}},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.archive);
    const std::string archive = std::string(TEST_FIXTURES) + "/" + c.archive;
    ArchiveReader reader(archive);
    std::vector<std::string> names;
    ArchiveEntryInfo info;
    for (std::int64_t i = 0; reader.Entry(i, info); ++i) names.push_back(info.name);
    EXPECT_EQ(names, c.names);

    TempFolder chosen;
    ScriptedArchiveUi ui({}, chosen.path());
    const RestoreOutcome outcome = RestoreFiles(archive, {false, "/", {}}, ui);
    EXPECT_TRUE(ui.asked.empty());  // no error for a folder entry
    EXPECT_EQ(outcome.result, static_cast<int>(c.restored.size()));
    EXPECT_TRUE(outcome.AllRestored());
    std::vector<std::string> restored = c.restored;
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(FilesBelow(chosen.path()), restored);
    // No character is ever lost to the replacement character.
    for (const std::string& name : names) EXPECT_EQ(name.find("\xEF\xBF\xBD"), std::string::npos) << name;
    // A folder entry is counted nowhere: not in the log either.
    EXPECT_EQ(outcome.log.find("Daten/"), std::string::npos) << outcome.log;
    EXPECT_EQ(outcome.log.find("Unterordner"), std::string::npos) << outcome.log;
  }
}

}  // namespace
