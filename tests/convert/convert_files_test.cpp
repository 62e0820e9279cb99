// Whole conversion runs: the log block, the questions, and the safety of the
// old files and of what is already in the target folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "conversion_fixture.h"
#include "convert_files.h"
#include "file_dialog_doubles.h"
#include "file_size_limit.h"
#include "ini_document.h"
#include "message_box_codes.h"
#include "stored_path.h"
#include "text_scan.h"

namespace {

using Files = std::vector<AvailableFile>;

class ConvertFilesRun : public ConversionTest {
 protected:
  std::string LogBlock() const {
    return textkit::ReplaceAll(ReadBytes(LogPath()), TargetFolder(), "<target>/");
  }
  std::vector<bool> Checked(const Files& files) const {
    std::vector<bool> checked;
    for (const auto& file : files) checked.push_back(file.checked);
    return checked;
  }
  // Writes each case's `content` into the old-files folder as its `name`: the files to convert.
  template <class Cases>
  Files OldFiles(const Cases& cases) const {
    Files files;
    for (const auto& c : cases) {
      WriteBytes(OldFolder() + c.name, c.content);
      files.push_back({OldFolder() + c.name});
    }
    return files;
  }
};

// Where the text's line `lines` + 1 starts: past the first `lines` CR LF lines.
size_t AfterLines(const std::string& text, int lines) {
  size_t at = 0;
  for (int line = 0; line < lines; ++line) at = text.find("\r\n", at) + 2;
  return at;
}

TEST_F(ConvertFilesRun, AMixedRunWritesTheExpectedLogBlock) {
  // A file cut off after its first 20 lines: converted all the same, with a note.
  const std::string whole = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  WriteBytes(OldFolder() + "cut.vnx", whole.substr(0, AfterLines(whole, 20)));
  // An old file that lies in the target folder itself.
  std::filesystem::copy_file(Fixture("v9_interest_only.vnx"), TargetFolder() + "inplace.vnx");
  WriteBytes(OldFolder() + "old5.vnx", "5\r\nLoan\r\n");
  Files files{{OldFile("v6_monthly.vnx", "good.vnx")},
              {OldFolder() + "cut.vnx"},
              {OldFile("v6_monthly.expected.vnx", "current.vnx")},
              {OldFile("v71_odd_days.vnx", "Sample1.vnx")},
              {TargetFolder() + "inplace.vnx"},
              {OldFile("v71_odd_days.vnx", "unchecked.vnx"), false},
              {OldFolder() + "old5.vnx"}};

  // No to the Sample question, Yes to overwriting the file with itself.
  ScriptedConverterUi ui({mb::IdNo, mb::IdYes});
  const ConversionResult result = Run(files, ui);

  EXPECT_EQ(result.ran, 1);
  EXPECT_EQ(result.converted, (std::vector<size_t>{0, 1}));
  EXPECT_EQ(Checked(files), (std::vector<bool>{false, false, false, true, true, false, false}));
  EXPECT_EQ(LogBlock(), ReadBytes(Fixture("mixed_run.expected.log")));
  EXPECT_EQ(ReadBytes(TargetFolder() + "inplace.vnx"), ReadBytes(Fixture("v9_interest_only.vnx")));
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "Sample1.vnx"));
  // The cut file keeps what it holds; what it lacks is empty, or "0" where a number goes.
  const IniDocument cutNew = IniDocument::Parse(ReadBytes(TargetFolder() + "cut.vnx"));
  const IniDocument whole8 = IniDocument::Parse(ReadBytes(Fixture("v8_semi_monthly_saved.expected.vnx")));
  for (const char* key : {"name", "prin", "lnrt", "pmt1", "insesc"})
    EXPECT_EQ(cutNew.Find("input", key), whole8.Find("input", key)) << key;
  EXPECT_EQ(cutNew.Find("input", "taxesc"), "0");
  EXPECT_EQ(cutNew.Find("input", "fixvar"), "");
  EXPECT_EQ(cutNew.Find("coupons", "bor0"), "");
  EXPECT_EQ(cutNew.Find("grid", "gsave"), "0");
  EXPECT_EQ(cutNew.Find("grid", "totp"), "0");

  std::vector<std::string> titles;
  for (const AskedBox& box : ui.asked) titles.push_back(box.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"File can't be converted", "Please confirm...",
                                              "Overwrite file?", "File write error",
                                              "File can't be converted"}));
  EXPECT_EQ(ui.asked[0].text,
            "The file current.vnx is a version 10 data file...\r\n\r\nThe file can be used with "
            "the Vantorel v10 edition as is.Click OK to continue.");
  EXPECT_EQ(ui.asked[4].text,
            "The version 5 file 'old5.vnx' is too old to convert...\r\n\r\nThis utility can can "
            "only convert *.VNX files from version 6 or higher.  Click OK to continue.");
  EXPECT_EQ(ui.status.back(), "");
  // Every checked file is counted by what became of it.
  EXPECT_EQ(result.skipped, 2u);
  EXPECT_EQ(result.failed, 1u);
  EXPECT_EQ(result.declined, 1u);
  EXPECT_EQ(result.notLoanFiles, 0u);
  EXPECT_EQ(result.converted.size() + result.NotConverted(), 6u);
}

// A letter, a picture or an empty file among the data files is named as no
// data file, not as a data file of version 0; a damaged loan file is still
// treated as the loan file it is. Each is counted, unchecked, and its notice
// shown while the status bar names it, not the file before it.
TEST_F(ConvertFilesRun, FilesThatAreNoLoanFilesAreNamedSoAndCounted) {
  static const char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02";
  std::string damaged = ReadBytes(Fixture("v9_interest_only.vnx"));
  damaged.replace(damaged.find("[grid]"), 6, std::string(6, '\0'));
  struct Case {
    std::string name;
    std::string content;
    std::string log;  // the file's log line after "--- "
    std::string box;
  };
  const std::string notLoan = "This utility can only convert *.VNX data files of Vantorel versions 6 through 9.  "
                              "Click OK to continue.";
  const std::vector<Case> cases = {
      {"letter.vnx", "Dear Mr. Smith,\r\n\r\nplease find the loan papers enclosed.\r\n",
       "CONVERSION SKIPPED for filename: letter.vnx [not a Vantorel data file]",
       "The file 'letter.vnx' is not a Vantorel data file...\r\n\r\n" + notLoan},
      {"picture.vnx", std::string(kPngStart, sizeof kPngStart - 1),
       "CONVERSION SKIPPED for filename: picture.vnx [not a Vantorel data file]",
       "The file 'picture.vnx' is not a Vantorel data file...\r\n\r\n" + notLoan},
      {"empty.vnx", "", "CONVERSION SKIPPED for filename: empty.vnx [not a Vantorel data file: it is empty]",
       "The file 'empty.vnx' is not a Vantorel data file (it is empty)...\r\n\r\n" + notLoan},
      {"damaged.vnx", damaged,
       "CONVERSION FAILED for filename: damaged.vnx [file is damaged or incomplete: it holds bytes that are not "
       "text]",
       "The file 'damaged.vnx' is damaged or incomplete (it holds bytes that are not text) and was not "
       "converted.\r\n\r\nClick OK to continue."},
      {"old5.vnx", "5\r\nLoan\r\n", "CONVERSION SKIPPED for filename: old5.vnx [version 5 is too old]",
       "The version 5 file 'old5.vnx' is too old to convert...\r\n\r\nThis utility can can only convert *.VNX "
       "files from version 6 or higher.  Click OK to continue."},
  };
  Files files = OldFiles(cases);
  files.insert(files.begin(), {OldFile("v6_monthly.vnx", "good.vnx")});
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);

  EXPECT_EQ(result.converted, std::vector<size_t>{0});
  EXPECT_EQ(result.notLoanFiles, 3u);
  EXPECT_EQ(result.failed, 1u);
  EXPECT_EQ(result.skipped, 1u);
  EXPECT_EQ(result.converted.size() + result.NotConverted(), files.size());
  EXPECT_EQ(Checked(files), (std::vector<bool>{false, false, false, false, true, false}));
  const std::string log = ReadBytes(LogPath());
  ASSERT_EQ(ui.asked.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_NE(log.find("\r\n--- " + c.log + "\r\n"), std::string::npos) << log;
    EXPECT_EQ(ui.asked[i].title, "File can't be converted");
    EXPECT_EQ(ui.asked[i].text, c.box);
    EXPECT_NE(ui.asked[i].status.find(c.name), std::string::npos) << ui.asked[i].status;
    EXPECT_FALSE(std::filesystem::exists(TargetFolder() + c.name));
  }
}

// The log is Windows-1252 text. A path or file name it cannot hold in that
// code page keeps its own bytes, as the settings files store such a path, so
// the log names the folder instead of "?"; one it can hold is written in it.
TEST_F(ConvertFilesRun, TheLogNamesEveryPathAsTheStoredPathsAre) {
  struct Case {
    std::string folder;  // of the target, under the test's root
    std::string file;
    std::string loggedFolder;  // as the log's bytes hold it
    std::string loggedFile;
  };
  const Case cases[] = {
      {"\u0142ukasz-\u65e5\u672c", "\u65e5\u672c.vnx", "\u0142ukasz-\u65e5\u672c", "\u65e5\u672c.vnx"},
      {"D\u00e9j\u00e0", "r\u00e9sum\u00e9.vnx", "D\xe9j\xe0", "r\xe9sum\xe9.vnx"},
      {"caf\xe9", "\xe9t\xe9.vnx", "caf\xe9", "\xe9t\xe9.vnx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::remove(LogPath());
    const std::string target = (root_ / c.folder).string() + "/";
    std::filesystem::create_directories(target);
    Files files{{OldFile("v6_monthly.vnx", c.file)}};
    ConversionSetup setup = Setup();
    setup.targetFolder = target;
    ScriptedConverterUi ui;
    ConvertFiles(setup, files, ui);
    // The second time the target cannot be written: the folder is gone.
    std::filesystem::remove_all(target);
    files[0].checked = true;
    ConvertFiles(setup, files, ui);

    const std::string logged = (root_ / c.loggedFolder).string() + "/";
    const std::string log = ReadBytes(LogPath());
    EXPECT_NE(log.find("\r\nTarget Path for converted files: " + logged + "\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\r\n--- Converted filename: " + c.loggedFile + " [from version: 6]\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\r\n--- CONVERSION FAILED for filename: " + c.loggedFile +
                       " [unable to create target file in " + logged + "]\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find('?'), std::string::npos) << log;
    // Read back as a stored path, the log's bytes name the folder.
    std::filesystem::create_directories(target);
    EXPECT_EQ(PathFromStoredBytes(logged), target);
    std::filesystem::remove(OldFolder() + c.file);
  }
}

TEST_F(ConvertFilesRun, ATargetThatIsTheOldFileUnderAnotherNameIsNeverWritten) {
  const std::string old = OldFile("v6_monthly.vnx", "loan.vnx");
  const std::string original = ReadBytes(old);
  for (const char* kind : {"symbolic link", "hard link"}) {
    std::filesystem::remove(TargetFolder() + "loan.vnx");
    if (std::string(kind) == "hard link")
      std::filesystem::create_hard_link(old, TargetFolder() + "loan.vnx");
    else
      std::filesystem::create_symlink(old, TargetFolder() + "loan.vnx");
    Files files{{old}};
    ScriptedConverterUi ui({mb::IdYes});
    const ConversionResult result = Run(files, ui);
    EXPECT_TRUE(result.converted.empty()) << kind;
    ASSERT_EQ(ui.asked.size(), 2u) << kind;
    EXPECT_EQ(ui.asked[1].title, "File write error") << kind;
    EXPECT_EQ(ui.asked[1].text,
              "Unable to create '" + TargetFolder() + "loan.vnx'\r\n\r\nClick OK to continue.");
    EXPECT_TRUE(files[0].checked) << kind;
    EXPECT_EQ(ReadBytes(old), original) << kind;
  }
  EXPECT_NE(ReadBytes(LogPath()).find("--- CONVERSION FAILED for filename: loan.vnx [unable to "
                                      "create target file in " + TargetFolder() + "]\r\n"),
            std::string::npos);
}

TEST_F(ConvertFilesRun, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string old = OldFile("v6_monthly.vnx", "loan.vnx");
  WriteBytes(TargetFolder() + "loan.vnx", "");
  Files files{{old}};
  ScriptedConverterUi no({mb::IdNo});
  EXPECT_TRUE(Run(files, no).converted.empty());
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_EQ(no.asked[0].title, "Overwrite file?");
  EXPECT_EQ(no.asked[0].text, "The target filename -  loan.vnx  - already exists in the " +
                                  TargetFolder() + " folder.\r\n\r\nDo you want to overwrite the "
                                  "existing file with the new/converted file of the same name?");
  EXPECT_EQ(no.asked[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
  EXPECT_EQ(ReadBytes(TargetFolder() + "loan.vnx"), "");
  EXPECT_TRUE(files[0].checked);
  EXPECT_NE(ReadBytes(LogPath()).find(
                "--- NOT CONVERTED: loan.vnx [user chose not to overwrite existing file]\r\n"),
            std::string::npos);

  ScriptedConverterUi yes({mb::IdYes});
  EXPECT_EQ(Run(files, yes).converted, std::vector<size_t>{0});
  EXPECT_EQ(ReadBytes(TargetFolder() + "loan.vnx"), ReadBytes(Fixture("v6_monthly.expected.vnx")));
  // Written beside the target and renamed: no temporary file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TargetFolder()),
                          std::filesystem::directory_iterator()),
            1);
}

// Any name the target folder takes is written, as a new file and over one of
// that name, and logged whole.
TEST_F(ConvertFilesRun, NamesOfUpTo255BytesAreConvertedAndLogged) {
  const std::string name250 = std::string(246, 'c') + ".vnx";
  const std::string name255 = std::string(251, 'C') + ".vnx";
  WriteBytes(TargetFolder() + name255, "an older conversion");
  Files files{{OldFile("v6_monthly.vnx", name250)}, {OldFile("v6_monthly.vnx", name255)}};
  ScriptedConverterUi ui({mb::IdYes});
  const ConversionResult result = Run(files, ui);
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "Overwrite file?");
  EXPECT_EQ(result.converted, (std::vector<size_t>{0, 1}));
  std::vector<std::string> inTarget;
  for (const auto& entry : std::filesystem::directory_iterator(TargetFolder()))
    inTarget.push_back(entry.path().filename().string());
  std::sort(inTarget.begin(), inTarget.end());
  EXPECT_EQ(inTarget, (std::vector<std::string>{name255, name250}));
  const std::string log = ReadBytes(LogPath());
  for (const std::string& name : {name250, name255}) {
    EXPECT_EQ(ReadBytes(TargetFolder() + name), ReadBytes(Fixture("v6_monthly.expected.vnx")));
    EXPECT_NE(log.find("\r\n--- Converted filename: " + name + " [from version: 6]\r\n"), std::string::npos) << log;
  }
}

TEST_F(ConvertFilesRun, TheLogGrowsByOneBlockPerRunAndIsNeverShortened) {
  Files first{{OldFile("v6_monthly.vnx", "a.vnx")}};
  ScriptedConverterUi ui;
  Run(first, ui);
  const std::string once = ReadBytes(LogPath());
  EXPECT_TRUE(once.starts_with("*** Procedure Started 2024-05-06 @ 07:08:09 ***\r\n")) << once;

  Files again{{OldFile("v71_odd_days.vnx", "b.vnx")}};
  Run(again, ui);
  const std::string twice = ReadBytes(LogPath());
  ASSERT_TRUE(twice.starts_with(once));
  EXPECT_TRUE(twice.substr(once.size()).starts_with(
      "++++++++++++++++++++++++++++++++++++++++++++++++++\r\n \r\n*** Procedure Started "));
  EXPECT_TRUE(twice.ends_with("*** Procedure Finished 2024-05-06 @ 07:08:09 ***\r\n \r\n"));
}

TEST_F(ConvertFilesRun, AnEmptyLogGetsNoSeparatorAndAMissingDataFolderIsMade) {
  Files files{{OldFile("v6_monthly.vnx", "a.vnx")}};
  ScriptedConverterUi ui;
  EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "/Data"));
  EXPECT_EQ(Run(files, ui).ran, 1);
  EXPECT_TRUE(ReadBytes(LogPath()).starts_with("*** Procedure Started"));

  WriteBytes(LogPath(), "");
  files[0].checked = true;
  ScriptedConverterUi again({mb::IdYes});
  Run(files, again);
  EXPECT_TRUE(ReadBytes(LogPath()).starts_with("*** Procedure Started"));
}

TEST_F(ConvertFilesRun, WithoutALogNothingIsTouched) {
  // A folder where the log should be cannot be opened as the log.
  std::filesystem::create_directories(LogPath());
  Files files{{OldFile("v6_monthly.vnx", "a.vnx")}};
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  EXPECT_EQ(result.ran, 0);
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "Aborting procedure");
  EXPECT_EQ(ui.asked[0].text, "Unable to create '" + LogPath() +
                                  "' file...\r\n\r\nPlease investigate and try again.");
  EXPECT_EQ(ui.status, std::vector<std::string>{""});
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "a.vnx"));
  EXPECT_TRUE(files[0].checked);
}

TEST_F(ConvertFilesRun, UnreadableAndUnwritableFilesAreLoggedAndTheRunGoesOn) {
  Files files{{OldFolder() + "missing.vnx"}, {OldFile("v6_monthly.vnx", "a.vnx")}};
  std::filesystem::create_directories(OldFolder() + "folder.vnx");
  files.push_back({OldFolder() + "folder.vnx"});
  ScriptedConverterUi ui;
  ConversionSetup setup = Setup();
  setup.targetFolder = TargetFolder() + "gone/";
  const ConversionResult result = ConvertFiles(setup, files, ui);
  EXPECT_EQ(result.ran, 1);
  EXPECT_TRUE(result.converted.empty());
  EXPECT_EQ(Checked(files), (std::vector<bool>{true, true, true}));
  ASSERT_EQ(ui.asked.size(), 3u);
  EXPECT_EQ(ui.asked[0].title, "File access error");
  EXPECT_EQ(ui.asked[0].text, "Unable to open '" + OldFolder() +
                                  "missing.vnx' and read it's data.\r\n\r\nClick OK to continue.");
  EXPECT_EQ(ui.asked[1].title, "File write error");
  EXPECT_EQ(ui.asked[2].title, "File access error");
  const std::string log = ReadBytes(LogPath());
  EXPECT_NE(log.find("--- CONVERSION FAILED for filename: missing.vnx [unable to open file for "
                     "reading]\r\n--- CONVERSION FAILED for filename: a.vnx [unable to create "
                     "target file in " + TargetFolder() + "gone/]\r\n"),
            std::string::npos)
      << log;
}

TEST_F(ConvertFilesRun, AFileWithBytesThatAreNotTextIsNotConverted) {
  std::string bytes = ReadBytes(Fixture("v9_interest_only.vnx"));
  bytes.replace(bytes.find("[grid]"), 6, std::string(6, '\0'));
  WriteBytes(OldFolder() + "zeros.vnx", bytes);
  Files files{{OldFolder() + "zeros.vnx"}};
  ScriptedConverterUi ui;
  Run(files, ui);
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].text,
            "The file 'zeros.vnx' is damaged or incomplete (it holds bytes that are not text) and "
            "was not converted.\r\n\r\nClick OK to continue.");
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "zeros.vnx"));
}

TEST_F(ConvertFilesRun, ARunInWhichEveryFileWasSkippedStillRan) {
  Files files{{OldFile("v6_monthly.expected.vnx", "new.vnx")}};
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  EXPECT_EQ(result.ran, 1);
  EXPECT_FALSE(files[0].checked);
}

TEST_F(ConvertFilesRun, TheStatusBarTellsWhichFileIsConverted) {
  Files files{{OldFile("v9_interest_only.vnx", "a.vnx")}};
  ScriptedConverterUi ui;
  Run(files, ui);
  EXPECT_EQ(ui.status, (std::vector<std::string>{"Checking a.vnx... please wait!", "Converting a.vnx... please wait!",
                                                 "Converting a.vnx... DONE!", ""}));
  EXPECT_EQ(ui.progress, (std::vector<int>{0, 16, 33, 50, 66, 83, 100}));
}

// Old files that lack keys of their terms are converted with what they hold,
// and the log's note for each names what was missing; one that lacks saved
// rows, or holds a row cut short, would open without its schedule: it is not
// converted, and the log names the first row the program could not read, its
// old line and what the file lacked.
TEST_F(ConvertFilesRun, TheLogNamesWhatEachIncompleteFileLacked) {
  const std::string v9 = ReadBytes(Fixture("v9_interest_only.vnx"));
  const std::string v8 = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  const auto without = [](std::string text, const std::string& line) {
    return textkit::ReplaceAll(text, line + "\r\n", "");
  };
  // Row 5 of the v8 file (its line 44) cut after the start of its fourth field.
  const std::string cutInRow = v8.substr(0, v8.find("23.90", AfterLines(v8, 43)) + 2);
  const std::string rows3 = textkit::ReplaceAll(
      v9, "gsave=0\r\ntotp=\r\n",
      "gsave=1\r\ntotp=50000000\r\n0=2024,2,1|60000|500|500|0|75|50|100000|10|0,0\r\n"
      "1=2024,3,1|60000|500|500|0|75|50|100000|10|0,0\r\n2=2024,4,1|60000|500|500|0|75|50|100000|10|0,0\r\n");
  const size_t rows3Lines = static_cast<size_t>(std::count(rows3.begin(), rows3.end(), '\n')) + 1;
  struct Case {
    const char* name;
    std::string content;
    std::string log;  // the file's lines in the log
  };
  const std::vector<Case> cases = {
      {"noname.vnx", without(without(v9, "name=E11 interest only"), "lndt=24,1,1"),
       "--- Converted filename: noname.vnx [from version: 9]\r\n[incomplete file: missing and read as empty: "
       "[input] name, lndt; 0 schedule rows written]\r\n"},
      {"cutreport.vnx", v9.substr(0, v9.find("ytot1=")),
       "--- Converted filename: cutreport.vnx [from version: 9]\r\n[incomplete file: missing and read as empty: "
       "[report] ytot1, ytot2; the whole sections [comments], [coupons], [header], [grid]; "
       "0 schedule rows written]\r\n"},
      {"cutrow.vnx", cutInRow,
       "--- CONVERSION SKIPPED for filename: cutrow.vnx [the version 10 file would not open: "
       "[grid] 5=2025-03-30|60000|51577|2300|||||| (from line 44) holds a saved schedule the program cannot read "
       "whole; incomplete file: file ended before line 45; missing and read as empty: [grid] rows 6 to 23; "
       "row 5 cut short (4 of its 10 fields, the rest read as empty); 5 of 24 schedule rows read whole]\r\n"},
      {"rows3.vnx", rows3,
       "--- CONVERSION SKIPPED for filename: rows3.vnx [the version 10 file would not open: [grid] 3=||||||||| "
       "(from line 73) holds a saved schedule the program cannot read whole; incomplete file: missing and read as empty: "
       "[grid] rows 3 to " + std::to_string(2 + rows3Lines) + "; 3 of 50000001 schedule rows read whole; rows " +
           std::to_string(3 + rows3Lines) + " to 50000000 left out]\r\n"},
  };
  Files files = OldFiles(cases);
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  EXPECT_EQ(result.converted, (std::vector<size_t>{0, 1}));
  EXPECT_EQ(result.incomplete, 2u);
  EXPECT_EQ(result.wouldNotOpen, 2u);
  EXPECT_EQ(result.failed, 0u);
  EXPECT_EQ(ui.asked.size(), 2u);
  const std::string log = ReadBytes(LogPath());
  for (const Case& c : cases) EXPECT_NE(log.find(c.log), std::string::npos) << c.name << "\n" << log;
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "cutrow.vnx"));
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "rows3.vnx"));
  // A date the old file lacked stays blank, as the program reads a blank date.
  const IniDocument noName = IniDocument::Parse(ReadBytes(TargetFolder() + "noname.vnx"));
  EXPECT_EQ(noName.Find("input", "name"), "");
  EXPECT_EQ(noName.Find("input", "lndt"), "");
}

// A version-8 file cut inside its saved rows would open without them: it is
// not converted, and the log names the first row the program could not read
// with its old line, the line the file ended before and the rows read whole.
TEST_F(ConvertFilesRun, AVersionEightFileCutInsideItsRowsIsNotConvertedAndTheLogNamesTheRow) {
  const std::string whole = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  const std::string cutAfterRow12 = whole.substr(0, AfterLines(whole, 51));  // rows 0 to 12 are lines 39 to 51
  struct Case {
    const char* name;
    std::string content;
    std::string reason;
  };
  const Case cases[] = {
      {"cut.vnx", cutAfterRow12,
       "[grid] 13=||||||||| (from line 52) holds a saved schedule the program cannot read whole; incomplete file: "
       "file ended before line 52; missing and read as empty: [grid] rows 13 to 23; 13 of 24 schedule rows read "
       "whole"},
      // A count no file of 51 lines can hold: no more empty rows than it has lines.
      {"huge.vnx", textkit::ReplaceAll(cutAfterRow12, "\r\n-1\r\n23\r\n", "\r\n-1\r\n2000000000\r\n"),
       "[grid] 13=||||||||| (from line 52) holds a saved schedule the program cannot read whole; incomplete file: "
       "file ended before line 52; missing and read as empty: [grid] rows 13 to 63; 13 of 2000000001 schedule "
       "rows read whole; rows 64 to 2000000000 left out"},
      // Cut inside the date of row 13: what is left of it is no value in another form.
      {"cutdate.vnx", cutAfterRow12 + "\"07/3",
       "[grid] 13=07/3||||||||| (from line 52) holds a saved schedule the program cannot read whole; incomplete "
       "file: file ended before line 53; missing and read as empty: [grid] rows 14 to 23; row 13 cut short (1 of "
       "its 10 fields, the rest read as empty); 13 of 24 schedule rows read whole"},
      // Cut inside the grouped balance of row 13 ("5,087.60"): "5,0" is no number in another form either.
      {"cutamount.vnx", whole.substr(0, whole.find("\"5,087.60\"", cutAfterRow12.size()) + 4),
       "(from line 52) holds a saved schedule the program cannot read whole; incomplete file: file ended before "
       "line 53; missing and read as empty: [grid] rows 14 to 23; row 13 cut short (8 of its 10 fields, the rest "
       "read as empty); 13 of 24 schedule rows read whole"},
  };
  Files files = OldFiles(cases);
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  EXPECT_EQ(result.converted, (std::vector<size_t>{}));
  EXPECT_EQ(result.wouldNotOpen, 4u);
  EXPECT_EQ(result.notInUsFormat, 0u);
  const std::string log = ReadBytes(LogPath());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = "--- CONVERSION SKIPPED for filename: " + std::string(c.name) +
                             " [the version 10 file would not open: ";
    const size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find(c.reason + "]\r\n", at), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(TargetFolder() + c.name));
  }
}

TEST_F(ConvertFilesRun, AFullDiskNamesTheWriteThatFailedAndTheRunCountsTheFailure) {
  Files files{{OldFile("v8_semi_monthly_saved.vnx", "big.vnx")}, {OldFile("v6_monthly.vnx", "a.vnx")}};
  // The v6 file's new file fits, the v8 file's saved schedule does not.
  const size_t fits = ReadBytes(Fixture("v6_monthly.expected.vnx")).size() + 64;
  ASSERT_GT(ReadBytes(Fixture("v8_semi_monthly_saved.expected.vnx")).size(), fits);
  ScriptedConverterUi ui;
  ConversionResult result;
  {
    FileSizeLimit full(fits);
    result = Run(files, ui);
  }
  EXPECT_EQ(result.converted, std::vector<size_t>{1});
  EXPECT_EQ(result.failed, 1u);
  EXPECT_EQ(Checked(files), (std::vector<bool>{true, false}));
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "File write error");
  const std::string cause = std::strerror(EFBIG);
  EXPECT_EQ(ui.asked[0].text,
            "Unable to write '" + TargetFolder() + "big.vnx' (" + cause + ")\r\n\r\nClick OK to continue.");
  EXPECT_NE(ReadBytes(LogPath()).find("--- CONVERSION FAILED for filename: big.vnx [unable to write target file in " +
                                      TargetFolder() + ": " + cause + "]\r\n"),
            std::string::npos);
  // Nothing of the failed file is left behind.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(TargetFolder()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"a.vnx"});
}

}  // namespace
