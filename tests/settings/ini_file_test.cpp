#include "ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <sys/resource.h>

#include "file_bytes.h"
#include "file_size_limit.h"

namespace fs = std::filesystem;

namespace {

void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The time our own code runs. The kernel's share is left out: every write is
// synced to the disk before it counts as done, and what that costs depends on
// the disk, not on the INI layer.
double CpuSeconds() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ini_file_test.XXXXXX";
    dir_ = ::mkdtemp(pattern);
    original_ = Slurp(fs::path(TEST_FIXTURES) / "windows_prefs.ini");
    ASSERT_FALSE(original_.empty());
    file_ = (dir_ / "Deviru.daz").string();
    Spit(file_, original_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::string file_;
  std::string original_;
};

struct ReadCase {
  const char* section;
  const char* key;
  const char* expected;
};

TEST_F(IniFileTest, ReadsAFileWrittenOnWindows) {
  const ReadCase cases[] = {
      {"Prefs", "ddir", "C:\\Loans\\Data"},
      {"PREFS", "dname", "Caf\u00E9 du Nord"},  // other letter case, blanks trimmed, Windows-1252
      {"Prefs", "quoted", "  kept inside  "},   // blanks inside the quotes stay
      {"Prefs", "single", "x"},
      {"Prefs", "half", "\"open"},              // one quote alone is part of the value
      {"Prefs", "empty", ""},
      {"Prefs", "dtips", ""},                   // commented out
      {"Prefs", ";dtips", ""},
      {"Prefs", "not a key", ""},
      {"Prefs", "dup", "first"},
      {"system", "BAKPATH", "D:\\Backup"},      // section name written with blanks
      {"Prefs", "BakPath", ""},                 // a key of another section
      {"Nowhere", "ddir", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadPref(c.section, c.key, file_), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(ReadPref("Prefs", "ddir", (dir_ / "missing.ini").string()), "");
  EXPECT_EQ(ReadPref("Prefs", "ddir", dir_.string()), "");
}

TEST_F(IniFileTest, ReadsAtMost1023Characters) {
  const std::string e = "\u00E9";  // one character, one byte in the file
  std::string exact, longer;
  for (int i = 0; i < 1023; ++i) exact += e;
  longer = exact + "xyz";
  ASSERT_NE(WritePref("Loan", "exact", exact, file_), 0);
  ASSERT_NE(WritePref("Loan", "longer", longer, file_), 0);
  EXPECT_EQ(ReadPref("Loan", "exact", file_), exact);
  EXPECT_EQ(ReadPref("Loan", "longer", file_), exact);
}

TEST_F(IniFileTest, EditsLeaveOtherLinesByteForByte) {
  std::string expected = original_;

  ASSERT_NE(WritePref("prefs", "DDIR", "E:\\New", file_), 0);
  expected = Replaced(expected, "ddir=C:\\Loans\\Data\r\n", "ddir=E:\\New\r\n");
  EXPECT_EQ(Slurp(file_), expected);

  ASSERT_NE(WritePref("Prefs", "added", "1", file_), 0);  // last in its section, before the blank line
  expected = Replaced(expected, "dup=second\r\n\r\n", "dup=second\r\nadded=1\r\n\r\n");
  EXPECT_EQ(Slurp(file_), expected);

  ASSERT_NE(WritePref("Prefs", "single", "DeleteKey", file_), 0);
  expected = Replaced(expected, "single='x'\r\n", "");
  EXPECT_EQ(Slurp(file_), expected);

  ASSERT_NE(WritePref("Loan", "rate", "5.25", file_), 0);
  expected += "[Loan]\r\nrate=5.25\r\n";
  EXPECT_EQ(Slurp(file_), expected);

  ASSERT_NE(WritePref("SYSTEM", "DeleteSection", "", file_), 0);
  expected = Replaced(expected, "[ System ]\r\nBakPath=D:\\Backup\r\nLstBkup=2024-01-31\r\n", "");
  EXPECT_EQ(Slurp(file_), expected);
}

TEST_F(IniFileTest, CreatesAMissingFileAndKeepsKeyPositions) {
  const std::string path = (dir_ / "new.vnx").string();
  ASSERT_NE(WritePref("Loan", "amount", "1000", path), 0);
  ASSERT_NE(WritePref("Loan", "rate", "5", path), 0);
  ASSERT_NE(WritePref("Loan", "AMOUNT", "2000", path), 0);
  EXPECT_EQ(Slurp(path), "[Loan]\r\namount=2000\r\nrate=5\r\n");
}

TEST_F(IniFileTest, AddsALineEndBeforeAppendingToAFileThatLacksOne) {
  Spit(file_, "[A]\r\nx=1");
  ASSERT_NE(WritePref("A", "y", "2", file_), 0);
  ASSERT_NE(WritePref("B", "z", "3", file_), 0);
  EXPECT_EQ(Slurp(file_), "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
}

TEST_F(IniFileTest, AStrayCrAtEitherEndOfAValueIsTrimmedAsTheBlankItIsWrittenAs) {
  Spit(file_, "[A]\r\nx=1\r\r\ny=\r2 \r\nz=3\r");
  EXPECT_EQ(ReadPref("A", "x", file_), "1");
  EXPECT_EQ(ReadPref("A", "y", file_), "2");
  EXPECT_EQ(ReadPref("A", "z", file_), "3");
  ASSERT_NE(WritePref("A", "w", "4", file_), 0);
  EXPECT_EQ(ReadPref("A", "z", file_), "3");
  EXPECT_EQ(ReadPref("A", "w", file_), "4");
}

TEST_F(IniFileTest, DeleteKeyAndDeleteSectionRules) {
  const std::string path = (dir_ / "rules.ini").string();
  struct Case {
    const char* key;
    const char* value;
    const char* fileAfter;
  } cases[] = {
      {"b", "DeleteKey", "[S]\r\na=1\r\nDeleteSection=2\r\n[T]\r\nc=3\r\n"},
      {"DeleteSection", "", "[T]\r\nc=3\r\n"},
      {"DeleteSection", "DeleteKey", "[S]\r\na=1\r\nb=2\r\n[T]\r\nc=3\r\n"},  // that key only
      {"b", "deletekey", "[S]\r\na=1\r\nb=deletekey\r\nDeleteSection=2\r\n[T]\r\nc=3\r\n"},
      {"missing", "DeleteKey", "[S]\r\na=1\r\nb=2\r\nDeleteSection=2\r\n[T]\r\nc=3\r\n"},
  };
  for (const auto& c : cases) {
    Spit(path, "[S]\r\na=1\r\nb=2\r\nDeleteSection=2\r\n[T]\r\nc=3\r\n");
    EXPECT_NE(WritePref("S", c.key, c.value, path), 0) << c.key << "=" << c.value;
    EXPECT_EQ(Slurp(path), c.fileAfter) << c.key << "=" << c.value;
  }
  const std::string missing = (dir_ / "missing.ini").string();
  EXPECT_NE(WritePref("S", "a", "DeleteKey", missing), 0);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(IniFileTest, ValuesAreWindows1252AndCannotAddLines) {
  const std::string path = (dir_ / "text.ini").string();
  ASSERT_NE(WritePref("S", "name", "Caf\u00E9 \u20AC \u4E2D", path), 0);
  ASSERT_NE(WritePref("S", "evil", "a\r\n[Prefs]\nddir=/x", path), 0);
  EXPECT_EQ(Slurp(path), "[S]\r\nname=Caf\xE9 \x80 ?\r\nevil=a  [Prefs] ddir=/x\r\n");
  EXPECT_EQ(ReadPref("S", "name", path), "Caf\u00E9 \u20AC ?");
  EXPECT_EQ(ReadPref("Prefs", "ddir", path), "");
  EXPECT_EQ(WritePref("S", "two\nlines", "1", path), 0);
  EXPECT_EQ(WritePref("S\r\n[T]", "k", "1", path), 0);
}

// A text in quotes, which reading would take off, comes back with them.
TEST_F(IniFileTest, ATextInQuotesComesBackWithThem) {
  for (const char* value : {"'ACME'", "\"Lender\"", "\"\"", "' spaced '", "\"Bud\" ", " 'Bud'"}) {
    SCOPED_TRACE(value);
    Spit(file_, "[Prefs]\r\ndname=old\r\n");
    ASSERT_NE(WritePref("Prefs", "dname", value, file_), 0);
    EXPECT_EQ(ReadPref("Prefs", "dname", file_), value);
    ASSERT_NE(WritePrefKeys("Prefs", {{"dnam2", value}}, file_), 0);
    EXPECT_EQ(ReadPref("Prefs", "dnam2", file_), value);
  }
}

// A line feed alone or a carriage return alone ends a line for some readers as
// CR LF does for all: in a value each becomes a blank, one key writes one
// line, whether the key is new or old and whether it goes alone or with others.
TEST_F(IniFileTest, AValueWithALineBreakOfAnyKindStaysOnItsLine) {
  struct Value {
    const char* kind;
    const char* value;
    const char* read;
  };
  const Value values[] = {
      {"LF alone", "Acme\n[Prefs]\ndrate=990000", "Acme [Prefs] drate=990000"},
      {"CR alone", "Acme\r[Prefs]\rdrate=990000", "Acme [Prefs] drate=990000"},
      {"CR LF", "Acme\r\n[Prefs]\r\ndrate=990000", "Acme  [Prefs]  drate=990000"},
  };
  const std::pair<const char*, std::function<std::int32_t(const std::string&, const std::string&)>> writers[] = {
      {"WritePref", [this](const std::string& key, const std::string& value) {
         return WritePref("Prefs", key, value, file_);
       }},
      {"WritePrefKeys", [this](const std::string& key, const std::string& value) {
         return WritePrefKeys("Prefs", {{"dtips", "1"}, {key, value}}, file_);
       }},
  };
  for (const auto& [kind, value, read] : values) {
    for (const auto& [writer, write] : writers) {
      for (const char* key : {"dname", "added"}) {  // a key the file has, and a new one
        SCOPED_TRACE(std::string(kind) + ", " + writer + ", " + key);
        Spit(file_, "[Prefs]\r\ndname=old\r\ndrate=52500\r\n[System]\r\nBakPath=D:\\Backup\r\n");
        ASSERT_NE(write(key, value), 0);
        const std::string bytes = Slurp(file_);
        EXPECT_EQ(ReadPref("Prefs", key, file_), read) << bytes;
        EXPECT_EQ(ReadPref("Prefs", "drate", file_), "52500");
        EXPECT_EQ(bytes.find("\n[Prefs]", 1), std::string::npos) << bytes;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), std::count(bytes.begin(), bytes.end(), '\n'))
            << "every line end is CR LF, and no other CR or LF is left";
      }
    }
  }
}

// A path comes back whatever it holds: one whose ends reading would take off
// (blanks, a pair of quotes) is kept in quotes, through either writer; any
// other is written as every older file holds it, and such a file reads as before.
TEST_F(IniFileTest, APathComesBackWithTheBlanksAndQuotesAtItsEnds) {
  const std::string path = (dir_ / "paths.ini").string();
  const struct {
    const char* path;
    const char* line;
  } cases[] = {
      {"/home/lender/Data/trail ", "\"/home/lender/Data/trail \""},
      {" lead/Data", "\" lead/Data\""},
      {"/tab\t", "\"/tab\t\""},
      {"'quoted'", "\"'quoted'\""},
      {"\"/x\"", "\"\"/x\"\""},
      {"/home/lender/Data/caf\u00E9", "/home/lender/Data/caf\xE9"},
      {"/home/lender/it's \"here\"", "/home/lender/it's \"here\""},
      {"\"", "\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    ASSERT_NE(WritePrefPath("Prefs", "ddir", c.path, path), 0) << c.path;
    EXPECT_EQ(Slurp(path), std::string("[Prefs]\r\nddir=") + c.line + "\r\n") << c.path;
    EXPECT_EQ(ReadPrefPath("Prefs", "ddir", path), c.path);
    ASSERT_NE(WritePrefKeys("Prefs", {{"ddir", c.path, true}}, path), 0) << c.path;
    EXPECT_EQ(ReadPrefPath("Prefs", "ddir", path), c.path);
    fs::remove(path);
  }
  // What an older file holds reads as it always did.
  Spit(path, "[Prefs]\r\nddir= /home/lender/Data \r\n");
  EXPECT_EQ(ReadPrefPath("Prefs", "ddir", path), "/home/lender/Data");
}

TEST_F(IniFileTest, AFailedWriteReturns0AndKeepsTheOldFile) {
  ReadPref("Prefs", "ddir", file_);  // cached before the failure
  fs::permissions(file_, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(WritePref("Prefs", "ddir", "E:\\New", file_), 0);
  EXPECT_EQ(Slurp(file_), original_);
  EXPECT_EQ(ReadPref("Prefs", "ddir", file_), "C:\\Loans\\Data");

  EXPECT_EQ(WritePref("S", "k", "v", (dir_ / "no" / "such.ini").string()), 0);
  EXPECT_EQ(WritePref("S", "k", "v", dir_.string()), 0);
  EXPECT_EQ(WritePref("S", "k", "v", ""), 0);
  // Nothing of the attempts is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, SectionKeysGoInOneWriteOrNotAtAll) {
  std::string expected = original_;
  ASSERT_NE(WritePrefKeys("Prefs", {{"ddir", "/srv/loans"}, {"added", "DeleteKey"}, {"DNAME", ""}}, file_), 0);
  expected = Replaced(expected, "ddir=C:\\Loans\\Data\r\n", "ddir=/srv/loans\r\n");
  expected = Replaced(expected, "dup=second\r\n\r\n", "dup=second\r\nadded=DeleteKey\r\n\r\n");
  expected = Replaced(expected, "  DName = Caf\xE9 du Nord  \r\n", "  DName =\r\n");
  const std::string afterFirst = Slurp(file_);
  EXPECT_EQ(afterFirst, expected);  // the System section and every other line as they were

  // A read-only file, a missing file, an unusable name: nothing written, nothing created.
  fs::permissions(file_, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(WritePrefKeys("Prefs", {{"ddir", "/x"}}, file_), 0);
  EXPECT_EQ(Slurp(file_), afterFirst);
  const std::string missing = (dir_ / "missing.ini").string();
  EXPECT_EQ(WritePrefKeys("Prefs", {{"ddir", "/x"}}, missing), 0);
  EXPECT_FALSE(fs::exists(missing));
  fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(WritePrefKeys("Prefs", {{"ddir", "/x"}, {"two\nlines", "1"}}, file_), 0);
  EXPECT_EQ(Slurp(file_), afterFirst);
}

// The caller that tells the user of a failed write names the system's reason:
// the write's own errno, or why no write was tried.
TEST_F(IniFileTest, AFailedWriteOfTheKeysSaysWhy) {
  const std::string before = Slurp(file_);
  const std::string missing = (dir_ / "missing.ini").string();
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::string path;
    std::vector<PrefKey> keys;
    int error;
  } cases[] = {
      {"read-only file", [this] { fs::permissions(file_, fs::perms::owner_write, fs::perm_options::remove); }, file_,
       {{"ddir", "/x"}}, EACCES},
      {"missing file", [] {}, missing, {{"ddir", "/x"}}, ENOENT},
      {"past the file-size limit", [] {}, file_, {{"ddir", std::string(4096, 'x')}}, EFBIG},
      {"unusable name", [] {}, file_, {{"two\nlines", "1"}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    AtomicWriteOutcome outcome;
    {
      const FileSizeLimit full(before.size() + 64);
      EXPECT_EQ(WritePrefKeys("Prefs", c.keys, c.path, &outcome), 0);
    }
    fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error, c.error) << std::strerror(outcome.error);
    EXPECT_EQ(Slurp(file_), before);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
  AtomicWriteOutcome outcome{AtomicWriteOutcome::Step::Write, EFBIG};
  ASSERT_NE(WritePrefKeys("Prefs", {{"ddir", "/x"}}, file_, &outcome), 0);
  EXPECT_TRUE(outcome.ok());
}

TEST_F(IniFileTest, WritingKeepsTheFileModeAndFollowsALink) {
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path link = dir_ / "link.ini";
  fs::create_symlink(file_, link);
  ASSERT_NE(WritePref("Prefs", "ddir", "E:\\New", link.string()), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadPref("Prefs", "ddir", file_), "E:\\New");
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniFileTest, ReadsSeeChangesMadeByOthers) {
  EXPECT_EQ(ReadPref("Prefs", "ddir", file_), "C:\\Loans\\Data");
  Spit(file_, "[Prefs]\r\nddir=/elsewhere\r\n");  // rewritten in place
  EXPECT_EQ(ReadPref("Prefs", "ddir", file_), "/elsewhere");
  const fs::path other = dir_ / "other";
  Spit(other, "[Prefs]\r\nddir=/renamed\r\n");
  fs::rename(other, file_);
  EXPECT_EQ(ReadPref("Prefs", "ddir", file_), "/renamed");
  fs::remove(file_);
  EXPECT_EQ(ReadPref("Prefs", "ddir", file_), "");
}

TEST_F(IniFileTest, TwoThousandWritesToOneFileTakeWellUnderASecond) {
  const std::string path = (dir_ / "loan.vnx").string();
  // Time spent by this process, so that a busy machine does not fail the test.
  [[maybe_unused]] const double start = CpuSeconds();
  for (int i = 0; i < 2000; ++i)
    ASSERT_NE(WritePref("schedule", "r" + std::to_string(i), "01/15/2024~5.25~1234.56", path), 0);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)  // the bound is for builds we ship
  EXPECT_LT(CpuSeconds() - start, 1.0);
#endif
  EXPECT_EQ(ReadPref("Schedule", "R1999", path), "01/15/2024~5.25~1234.56");
}

}  // namespace
