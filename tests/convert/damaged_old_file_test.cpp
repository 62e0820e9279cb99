// Old files damaged the ways files met in the field are: each is either
// converted into the very file its undamaged form gives, which opens with its
// dates and every saved row, or not converted, the log naming the file, the
// old line and the value that could not be converted whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion_fixture.h"
#include "convert_files.h"
#include "data_file_keys.h"
#include "file_dialog_doubles.h"
#include "ini_document.h"
#include "mixed_line_ends.h"
#include "text_scan.h"

namespace {

struct Damage {
  const char* name;
  std::string content;
  std::string expected;  // the fixture whose conversion it gives, or the log's reason for skipping it
};

class DamagedOldFile : public ConversionTest {
 protected:
  ConversionResult RunOne(const Damage& damage, ScriptedConverterUi& ui) {
    WriteBytes(OldFolder() + damage.name, damage.content);
    std::vector<AvailableFile> files{{OldFolder() + damage.name}};
    return Run(files, ui);
  }
};

TEST_F(DamagedOldFile, BlanksLineEndsAndAByteOrderMarkConvertAsTheUndamagedFile) {
  const std::string v8 = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  const std::string v9 = ReadBytes(Fixture("v9_interest_only.vnx"));
  const std::string v6 = ReadBytes(Fixture("v6_monthly.vnx"));
  const Damage cases[] = {
      {"blank_before_pmt1.vnx", WithLine("v6_monthly.vnx", 8, " " + std::string(textkit::SplitAt(v6, "\r\n")[7])),
       "v6_monthly.expected.vnx"},
      {"blank_in_row_date.vnx", textkit::ReplaceAll(v8, "\"03/30/2025\"", "\" 03/30/2025 \""),
       "v8_semi_monthly_saved.expected.vnx"},
      {"bom_v8.vnx", "\xEF\xBB\xBF" + v8, "v8_semi_monthly_saved.expected.vnx"},
      {"cr_only_v9.vnx", textkit::ReplaceAll(v9, "\r\n", "\r"), "v9_interest_only.expected.vnx"},
      {"cr_only_v8.vnx", textkit::ReplaceAll(v8, "\r\n", "\r"), "v8_semi_monthly_saved.expected.vnx"},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    ASSERT_NE(damage.content, ReadBytes(Fixture(damage.expected.substr(0, damage.expected.find('.')) + ".vnx")));
    ScriptedConverterUi ui;
    const ConversionResult result = RunOne(damage, ui);
    EXPECT_EQ(result.converted, std::vector<size_t>{0}) << ReadBytes(LogPath());
    EXPECT_EQ(ReadBytes(TargetFolder() + damage.name), ReadBytes(Fixture(damage.expected)));
  }
}

// The file a conversion wrote as the main program reads it: every key of
// every section with its value, blanks around a value aside.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& bytes) {
  const IniDocument file = IniDocument::Parse(bytes);
  std::vector<std::pair<std::string, std::string>> keys;
  for (const char* section : datafile::Sections)
    for (const auto& [name, value] : file.Entries(section))
      keys.emplace_back(std::string(section) + "/" + std::string(name), std::string(value));
  return keys;
}

// Version 7 is version 7.1 without the annual-totals line (37).
std::string AsVersion7(const std::string& v71) {
  const std::vector<std::string_view> lines = textkit::SplitAt(v71, "\r\n");
  std::string v7;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 36) continue;
    v7.append(i == 0 ? std::string_view("7") : lines[i]).append(i + 1 < lines.size() ? "\r\n" : "");
  }
  return v7;
}

// What the old programs read as the undamaged file reads converts whole, into
// the keys and values the undamaged file gives, with no note: lines that
// gained blanks at their ends (after a closing quote too), a file ended by
// the Ctrl-Z end-of-file mark, a count after a saved-schedule flag of 0
// with no row after it.
TEST_F(DamagedOldFile, WhatTheOldProgramsReadAsTheWholeFileConvertsAsIt) {
  const std::string v6 = ReadBytes(Fixture("v6_monthly.vnx"));
  const std::string v71 = ReadBytes(Fixture("v71_odd_days.vnx"));
  const std::string v8 = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  const std::string v9 = ReadBytes(Fixture("v9_interest_only.vnx"));
  // Version 8 without its saved rows: its flag 0 the last line.
  const std::string v8Lines = WithLine("v8_semi_monthly_saved.vnx", 37, "0");
  const std::string v8NoRows = v8Lines.substr(0, v8Lines.find("\r\n23\r\n") + 2);
  struct Case {
    const char* name;
    std::string damaged;
    std::string whole;
  };
  const Case cases[] = {
      {"blanks_v8.vnx", textkit::ReplaceAll(v8, "\r\n", "  \r\n"), v8},
      {"blanks_v71.vnx", textkit::ReplaceAll(v71, "\r\n", " \t\r\n"), v71},
      {"blanks_v6.vnx", textkit::ReplaceAll(v6, "\r\n", "  \r\n"), v6},
      {"ctrl_z_v8.vnx", v8 + "\x1A", v8},
      {"ctrl_z_for_line_end_v8.vnx", v8.substr(0, v8.size() - 2) + "\x1A", v8.substr(0, v8.size() - 2)},
      {"ctrl_z_v71.vnx", v71 + "\x1A\x1A", v71},
      {"ctrl_z_v6.vnx", v6 + "\x1A", v6},
      {"ctrl_z_v9.vnx", v9 + "\x1A", v9},
      // A line end or blanks after the mark, as an editor or a copy may add them.
      {"ctrl_z_line_end_v8.vnx", v8 + "\x1A\r\n", v8},
      {"ctrl_z_blanks_v8.vnx", v8 + "\x1A \r\n\t\x1A\r\n\r\n", v8},
      {"ctrl_z_line_end_v71.vnx", v71 + "\x1A\r\n", v71},
      {"ctrl_z_line_end_v7.vnx", AsVersion7(v71) + "\r\n\x1A\r\n", AsVersion7(v71)},
      {"ctrl_z_line_end_v6.vnx", v6 + "\x1A\n", v6},
      {"ctrl_z_line_end_v9.vnx", v9 + "\x1A\r\n", v9},
      {"count_after_flag_zero_v8.vnx", v8NoRows + "23\r\n", v8NoRows},
      {"count_after_flag_zero_v71.vnx", WithLine("v71_odd_days.vnx", 38, "0\r\n23"), v71},
      {"count_after_flag_zero_v7.vnx", AsVersion7(WithLine("v71_odd_days.vnx", 38, "0\r\n23")), AsVersion7(v71)},
      {"count_after_flag_zero_v6.vnx", WithLine("v6_monthly.vnx", 33, "0\r\n1"), v6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string wholeName = std::string("whole_") + c.name;
    ScriptedConverterUi ui;
    ASSERT_EQ(RunOne({wholeName.c_str(), c.whole, ""}, ui).converted, std::vector<size_t>{0});
    const ConversionResult result = RunOne({c.name, c.damaged, ""}, ui);
    EXPECT_TRUE(ui.asked.empty()) << ui.asked[0].text;
    EXPECT_EQ(result.converted, std::vector<size_t>{0});
    const std::string log = ReadBytes(LogPath());
    const std::string converted = "--- Converted filename: " + std::string(c.name);
    if (log.find(converted) == std::string::npos) {
      ADD_FAILURE() << log;
      continue;
    }
    // No note of anything the file lacked follows.
    const size_t next = log.find("\r\n", log.find(converted)) + 2;
    EXPECT_NE(log.compare(next, 1, "["), 0) << log;
    EXPECT_EQ(KeysOf(ReadBytes(TargetFolder() + c.name)), KeysOf(ReadBytes(TargetFolder() + wholeName)));
  }
}

// A saved-schedule flag of 0, or one left empty or missing, above a count and
// rows reads as no saved schedule in every version, as the program would
// show it: the rows are left out, and the log says how many and why; it
// calls a section missing as a whole only when the file lacks it. Nothing is
// noted where no row is left out.
TEST_F(DamagedOldFile, RowsUnderAFlagOfZeroEmptyOrMissingAreLeftOutSaying) {
  const std::string v9 = ReadBytes(Fixture("v9_interest_only.vnx"));
  const std::string noGrid = v9.substr(0, v9.find("[grid]"));
  const std::string rows = "0=2024,2,1|60000|500|500|0|75|50|100000|10|0,0\r\n"
                           "1=2024,3,1|60000|500|500|0|75|50|100000|10|0,0\r\n";
  const std::string why = " saved schedule rows left out: the saved-schedule flag [grid] gsave ";
  const std::string noSchedule = ", which the program reads as no saved schedule; 0 schedule rows written]";
  const std::string v8 = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  const std::vector<std::string_view> v8Lines = textkit::SplitAt(v8, "\r\n");
  const std::string v8Row0(v8Lines[38]);
  const std::string v8Row1(v8Lines[39]);
  const std::string v71RowsAfterFlagZero =
      WithLine("v71_odd_days.vnx", 38, "0\r\n1\r\n" + v8Row0 + "\r\n\r\n" + v8Row1);
  struct Case {
    const char* name;
    std::string content;
    const char* version;
    std::string note;  // "" for none
  };
  const Case cases[] = {
      {"flag_empty.vnx", noGrid + "[grid]\r\ngsave=\r\ntotp=1\r\n" + rows, "9", "[incomplete file: 2" + why + "is empty" + noSchedule},
      {"flag_blank.vnx", noGrid + "[grid]\r\ngsave= \r\ntotp=0\r\n" + rows.substr(0, rows.find("1=")), "9",
       "[incomplete file: 1 saved schedule row left out: the saved-schedule flag [grid] gsave is empty" + noSchedule},
      {"flag_missing.vnx", noGrid + "[grid]\r\ntotp=1\r\n" + rows, "9",
       "[incomplete file: missing and read as empty: [grid] gsave; 2" + why + "is missing" + noSchedule},
      {"flag_missing_no_rows.vnx", noGrid + "[grid]\r\ntotp=\r\n", "9",
       "[incomplete file: missing and read as empty: [grid] gsave; 0 schedule rows written]"},
      {"no_grid.vnx", noGrid, "9", "[incomplete file: missing and read as empty: the whole section [grid]; "
                                   "0 schedule rows written]"},
      {"flag_zero.vnx", noGrid + "[grid]\r\ngsave=0\r\ntotp=1\r\n" + rows, "9", "[incomplete file: 2" + why + "is 0" + noSchedule},
      {"flag_zero_no_rows.vnx", noGrid + "[grid]\r\ngsave=0\r\ntotp=1\r\n", "9", ""},
      {"flag_zero_v8.vnx", WithLine("v8_semi_monthly_saved.vnx", 37, "0"), "8",
       "[incomplete file: 24" + why + "(from line 37) is 0" + noSchedule},
      {"flag_minus_zero_v8.vnx", WithLine("v8_semi_monthly_saved.vnx", 37, "-0"), "8",
       "[incomplete file: 24" + why + "(from line 37) is 0" + noSchedule},
      {"flag_zero_v71.vnx", v71RowsAfterFlagZero, "7", "[incomplete file: 2" + why + "(from line 38) is 0" + noSchedule},
      {"flag_zero_v7.vnx", AsVersion7(v71RowsAfterFlagZero), "7",
       "[incomplete file: 2" + why + "(from line 37) is 0" + noSchedule},
      {"flag_zero_v6.vnx", WithLine("v6_monthly.vnx", 33, "0\r\n0\r\n" + v8Row0), "6",
       "[incomplete file: 1 saved schedule row left out: the saved-schedule flag [grid] gsave (from line 33) is 0" +
           noSchedule},
      // No count: what follows the flag is left out all the same.
      {"flag_zero_no_count_v6.vnx", WithLine("v6_monthly.vnx", 33, "0\r\n" + v8Row0 + "\r\n" + v8Row1), "6",
       "[incomplete file: 1 saved schedule row left out: the saved-schedule flag [grid] gsave (from line 33) is 0" +
           noSchedule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConverterUi ui;
    const ConversionResult result = RunOne({c.name, c.content, ""}, ui);
    EXPECT_EQ(result.converted, std::vector<size_t>{0});
    EXPECT_TRUE(ui.asked.empty());
    const std::string log = ReadBytes(LogPath());
    EXPECT_NE(log.find("--- Converted filename: " + std::string(c.name) + " [from version: " + c.version + "]\r\n" +
                       (c.note.empty() ? "*** Procedure Finished" : c.note + "\r\n")),
              std::string::npos)
        << log;
    const std::string converted = ReadBytes(TargetFolder() + c.name);
    EXPECT_NE(converted.find("[grid]\r\ngsave=0\r\ntotp=0\r\n"), std::string::npos) << converted;
    EXPECT_EQ(converted.find("\r\n0="), std::string::npos) << converted;
  }
}

// A version-9 saved-schedule flag set beside no row, or beside row keys
// that hold nothing, loses no row: the file is converted with no saved
// schedule, which the main program opens and saves as it is, whatever the
// order and letter case of its sections and keys, and the log says so.
TEST_F(DamagedOldFile, AFlagSetWithoutRowsConvertsWithoutThemAndTheLogSaysSo) {
  const std::string v9 = ReadBytes(Fixture("v9_interest_only.vnx"));
  const std::string noGrid = v9.substr(0, v9.find("[grid]"));
  const std::string comments = "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n";
  const Damage cases[] = {
      {"empty_count.vnx", noGrid + "[GRID]\r\nGSAVE=1\r\nTOTP=\r\n", ""},
      {"empty_row.vnx", noGrid + "[GRID]\r\nGSAVE=1\r\nTOTP=\r\n0=\r\n", ""},
      {"grid_first.vnx", comments + "[Grid]\r\nTotp=\r\n0= \r\nGsave=-1\r\n" + noGrid.substr(comments.size()), ""},
      {"count_zero_empty_row.vnx", noGrid + "[grid]\r\ngsave=1\r\ntotp=0\r\n0=\r\n", ""},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    ScriptedConverterUi ui;
    const ConversionResult result = RunOne(damage, ui);
    EXPECT_EQ(result.converted, std::vector<size_t>{0});
    EXPECT_TRUE(ui.asked.empty());
    const std::string log = ReadBytes(LogPath());
    EXPECT_NE(log.find("--- Converted filename: " + std::string(damage.name) +
                       " [from version: 9]\r\n[incomplete file: saved-schedule flag set, but no rows saved; "
                       "0 schedule rows written]\r\n"),
              std::string::npos)
        << log;
    const std::string converted = ReadBytes(TargetFolder() + damage.name);
    EXPECT_NE(converted.find("[grid]\r\ngsave=0\r\ntotp=0\r\n"), std::string::npos) << converted;
    EXPECT_EQ(converted.find("\r\n0="), std::string::npos) << converted;
  }
}

TEST_F(DamagedOldFile, WhatCannotBeConvertedWholeIsSkippedNamingLineAndValue) {
  const std::string kDate = "holds a date no date field can show";
  const std::string kChoice = "holds a choice its list does not have";
  const std::string kRows = "holds a saved schedule the program cannot read whole";
  const std::string row0 = "\"01/15/2025\",\"6.0000\",\"515.77\",\"30.00\"";
  const std::string v9Rows = "0=2024,2,1|60000|500|500|0|75|50|100000|10|0,0\r\n"
                             "1=2024,3,1|60000|500|500|0|75|50|100000|10|0,0\r\n"
                             "2=2024,4,1|60000|500|500|0|75|50|100000|10|0,0\r\n";
  const std::string v8 = ReadBytes(Fixture("v8_semi_monthly_saved.vnx"));
  const std::string v10 = ReadBytes(Fixture("v6_monthly.expected.vnx"));
  const std::string lineEnds = "this is already a version 10 file, but its line ends are mixed: ";
  const Damage cases[] = {
      {"pmt1_text.vnx", WithKey("v9_interest_only.vnx", "input", "pmt1", "abc"),
       "the version 10 file would not open: [input] pmt1=abc (from line 14) " + kDate},
      {"pmt1_number.vnx", WithKey("v9_interest_only.vnx", "input", "pmt1", "99"),
       "the version 10 file would not open: [input] pmt1=99 (from line 14) " + kDate},
      {"pmt1_month.vnx", WithKey("v9_interest_only.vnx", "input", "pmt1", "2024,13,1"),
       "the version 10 file would not open: [input] pmt1=2024,13,1 (from line 14) " + kDate},
      // Nothing may follow the day.
      {"pmt1_junk.vnx", WithKey("v9_interest_only.vnx", "input", "pmt1", "2024,2,1x"),
       "the version 10 file would not open: [input] pmt1=2024,2,1x (from line 14) " + kDate},
      {"lndt_junk.vnx", WithKey("v9_interest_only.vnx", "input", "lndt", "24,1,1x"),
       "the version 10 file would not open: [input] lndt=24,1,1x (from line 20) " + kDate},
      {"row_date_junk_v9.vnx",
       textkit::ReplaceAll(ReadBytes(Fixture("v9_interest_only.vnx")), "gsave=0\r\ntotp=\r\n",
                           "gsave=1\r\ntotp=0\r\n0=2024,2,1x|60000|500|500|0|75|50|100000|10|0,0\r\n"),
       "the version 10 file would not open: [grid] 0=2024,2,1x|60000|500|500|0|75|50|100000|10|0,0 (from line 74) " +
           kRows},
      {"pmt1_v8.vnx", WithLine("v8_semi_monthly_saved.vnx", 8, "02/30/2025"),
       "the version 10 file would not open: [input] pmt1=02/30/2025 (from line 8) " + kDate},
      {"flag_two.vnx", WithLine("v8_semi_monthly_saved.vnx", 37, "2"),
       "the version 10 file would not open: [grid] gsave=2 (from line 37) " + kChoice},
      {"flag_text.vnx", WithLine("v8_semi_monthly_saved.vnx", 37, "abc"),
       "the version 10 file would not open: [grid] gsave=abc (from line 37) " + kChoice},
      {"flag_text_v9.vnx",
       textkit::ReplaceAll(ReadBytes(Fixture("v9_interest_only.vnx")), "gsave=0\r\ntotp=\r\n",
                           "gsave=abc\r\ntotp=0\r\n0=2024,2,1|60000|500|500|0|75|50|100000|10|0,0\r\n"),
       "the version 10 file would not open: [grid] gsave=abc (from line 72) " + kChoice},
      {"row_date.vnx",
       textkit::ReplaceAll(ReadBytes(Fixture("v8_semi_monthly_saved.vnx")), row0,
                           "\"02/30/2025\",\"6.0000\",\"515.77\",\"30.00\""),
       "the version 10 file would not open: [grid] 0=02/30/2025|60000|51577|3000|48577|0|0|1151423|0|0,0 "
       "(from line 39) " + kRows},
      // A last row number that disagrees with the rows the file holds: which is right cannot be told.
      {"count_zero.vnx", WithLine("v8_semi_monthly_saved.vnx", 38, "0"),
       "the version 10 file would not open: [grid] totp=0 (from line 38) " + kRows},
      {"count_negative.vnx", WithLine("v8_semi_monthly_saved.vnx", 38, "-1"),
       "the version 10 file would not open: [grid] totp=-1 (from line 38) " + kRows},
      {"count_short.vnx", WithLine("v8_semi_monthly_saved.vnx", 38, "22"),
       "the version 10 file would not open: [grid] totp=22 (from line 38) " + kRows},
      {"count_short_v9.vnx", textkit::ReplaceAll(ReadBytes(Fixture("v9_interest_only.vnx")), "gsave=0\r\ntotp=\r\n",
                                                 "gsave=1\r\ntotp=1\r\n" + v9Rows),
       "the version 10 file would not open: [grid] totp=1 (from line 73) " + kRows},
      {"count_none_v9.vnx", textkit::ReplaceAll(ReadBytes(Fixture("v9_interest_only.vnx")), "gsave=0\r\ntotp=\r\n",
                                                "gsave=1\r\ntotp=\r\n" + v9Rows),
       "the version 10 file would not open: [grid] totp= (from line 73) " + kRows},
      // Row keys that hold nothing beside a count of rows: the rows are lost.
      {"rows_empty_v9.vnx",
       textkit::ReplaceAll(ReadBytes(Fixture("v9_interest_only.vnx")), "gsave=0\r\ntotp=\r\n",
                           "gsave=1\r\ntotp=1\r\n0=\r\n1=\r\n"),
       "the version 10 file would not open: [grid] 0=||||||||| (from line 74) " + kRows},
      // A row the file lacks is named by the count that announced it.
      {"row_missing_v9.vnx",
       textkit::ReplaceAll(ReadBytes(Fixture("v9_interest_only.vnx")), "gsave=0\r\ntotp=\r\n",
                           "gsave=1\r\ntotp=2\r\n" + v9Rows.substr(0, v9Rows.find("1=")) +
                               v9Rows.substr(v9Rows.find("2="))),
       "the version 10 file would not open: [grid] 1=||||||||| (from line 73) " + kRows},
      // A version-10 file the main program would refuse, its lines ended by a CR alone: it says so.
      {"cr_only_v10.vnx", textkit::ReplaceAll(v10, "\r\n", "\r"),
       "this is already a version 10 file, but its lines end in a carriage return (CR) alone, not in CR LF: "
       "Vantorel v10 cannot read it as it is]"},
      // One such line among lines ended in CR LF would hide the key after it.
      {"cr_before_prin_v10.vnx", textkit::ReplaceAll(v10, "\r\nprin=", "\rprin="),
       lineEnds + "line 10 ends in a carriage return (CR) alone, not in CR LF: Vantorel v10 cannot read it as it is]"},
      {"cr_before_version_v10.vnx", textkit::ReplaceAll(v10, "[version]\r\n", "[version]\r"),
       lineEnds + "line 6 ends in a carriage return (CR) alone"},
      {"cr_before_cr_lf_v10.vnx", textkit::ReplaceAll(v10, "\r\nlndt=", "\r\r\nlndt="), lineEnds + "line 21 ends"},
      {"cr_at_the_end_v10.vnx", v10.substr(0, v10.size() - 1), lineEnds + "line 73 ends"},
      {"mixed_v10.vnx", MixedLineEnds(v10), lineEnds + "line 2 ends"},
      // A character that does not print is named, not shown as nothing.
      {"ctrl_z_before_text_v8.vnx", v8 + "\x1A\r\nx\r\n",
       "line 63 holds '<code 26>', not a date in the U.S. format (mm/dd/yyyy)"},
      {"lndt_control_v9.vnx", WithKey("v9_interest_only.vnx", "input", "lndt", "24,1,1\x01"),
       "the version 10 file would not open: [input] lndt=24,1,1<code 1> (from line 20) " + kDate},
      // A header count that is no number leaves the lines after it in doubt: it is named itself.
      {"header_count.vnx", WithLine("v8_semi_monthly_saved.vnx", 34, "abc"), "line 34 holds 'abc'"},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    ScriptedConverterUi ui;
    const ConversionResult result = RunOne(damage, ui);
    EXPECT_TRUE(result.converted.empty());
    EXPECT_FALSE(std::filesystem::exists(TargetFolder() + damage.name));
    const std::string log = ReadBytes(LogPath());
    EXPECT_NE(log.find("--- CONVERSION SKIPPED for filename: " + std::string(damage.name) + " [" + damage.expected),
              std::string::npos)
        << log;
  }
}

}  // namespace
