// Reading versions 6 to 8: the layout of each version and its value rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "conversion_fixture.h"
#include "convert_line_file.h"
#include "converted_file.h"
#include "date64.h"
#include "ini_document.h"
#include "locale_settings.h"
#include "non_us_values.h"
#include "test_locales.h"

namespace {

// The lines from line 2 up to the late-fee line (line 32) of a loan.
std::vector<std::string> LoanLines() {
  return {"Loan", "125,000.00", "7.2500", "360", "2", "1", "02/01/2011", "0.00", "0", "0", "0",
          "01/01/2011", "0", "0", "0", "0", "0", "1", "10.00", "20.00", "5.00", "0",
          "\"1\",\"0\",\"1\",\"0\",\"12.5000\",\"2.0000\",\"1\"", "1,0", "Note1", "0", "0", "0", "0",
          "\"A\",\"B\",\"C\",\"D\"", "\"1\",\"10\",\"25.00\",\"5.0000\""};
}

// Version line, then the lines given; each line ends in CR LF.
std::string OldLineFileText(const std::string& version, const std::vector<std::string>& lines) {
  std::string text = version + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

Translation ConvertLines(float version, const std::string& content) {
  ConvertedFile file("x", Date64Make(2011, 1, 1, 0, 0, 0));
  NonUsValues nonUs;
  TranslationProblem problem = ConvertLineFile(content, version, file, nullptr, nonUs);
  return {IniDocument::Parse(file.Bytes()), std::move(problem), nonUs.Note()};
}

class LineFile : public testing::Test {
 protected:
  void SetUp() override { LocaleSetup(DotLocale()); }

  // A loan of that version with the tail lines given after line 32.
  static Translation Convert(float version, const std::string& versionLine,
                                const std::vector<std::string>& tail,
                                std::vector<std::string> lines = LoanLines()) {
    lines.insert(lines.end(), tail.begin(), tail.end());
    return ConvertLines(version, OldLineFileText(versionLine, lines));
  }
};

TEST_F(LineFile, VersionSixHasNoHeaderYearTotalsOrEqualPayments) {
  const Translation c = Convert(6.0f, "6.0", {"0"});
  EXPECT_EQ(c.problem, "");
  EXPECT_EQ(c.Value("header", "hdr"), "-99");
  EXPECT_EQ(c.Value("report", "ytot"), "1");
  EXPECT_EQ(c.Value("input", "eqpmt"), "0");
  EXPECT_EQ(c.Value("grid", "gsave"), "0");
  EXPECT_EQ(c.Value("grid", "totp"), "0");
  for (const char* key : {"ytot0", "ytot1", "ytot2"}) EXPECT_EQ(c.Value("report", key), "0");
}

TEST_F(LineFile, OnlyVersionSevenPointOneAndLaterHaveTheYearTotalsLine) {
  // hdr, no header lines, then the next line is year totals only from 7.1 on.
  const std::string row = "\"02/01/2011\",\"7.2500\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"0,0\"";
  const Translation seven = Convert(7.0f, "7", {"0", "0", "1", "0", row});
  EXPECT_EQ(seven.Value("report", "ytot"), "1");
  EXPECT_EQ(seven.Value("grid", "gsave"), "1");
  EXPECT_EQ(seven.Value("grid", "totp"), "0");

  const Translation sevenOne = Convert(7.1f, "7.1", {"0", "0", "0", "0"});
  EXPECT_EQ(sevenOne.problem, "");
  EXPECT_EQ(sevenOne.Value("report", "ytot"), "0");
  EXPECT_EQ(sevenOne.Value("grid", "gsave"), "0");

  const Translation eight = Convert(8.0f, "8", {"0", "0", "1", "1", "0"});
  EXPECT_EQ(eight.Value("input", "eqpmt"), "1");
  EXPECT_EQ(eight.problem, "");
}

TEST_F(LineFile, AmountsRatesAndDatesTakeTheVersionTenForm) {
  const Translation c = Convert(6.0f, "6", {"0"});
  EXPECT_EQ(c.notUs, "");
  EXPECT_EQ(c.Value("input", "name"), "Loan");
  EXPECT_EQ(c.Value("input", "prin"), "12500000");
  EXPECT_EQ(c.Value("input", "lnrt"), "72500");
  EXPECT_EQ(c.Value("input", "pmt1"), "2011-02-01");
  EXPECT_EQ(c.Value("input", "lndt"), "2011-01-01");
  EXPECT_EQ(c.Value("input", "ppmt"), "0");
  EXPECT_EQ(c.Value("input", "clcpmt"), "1");
  EXPECT_EQ(c.Value("input", "insesc"), "1000");
  EXPECT_EQ(c.Value("input", "taxesc"), "2000");
  EXPECT_EQ(c.Value("input", "othesc"), "500");
  const char* options[] = {"1", "0", "1", "0", "125000", "20000", "1"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(c.Value("input", ("vrt" + std::to_string(i)).c_str()), options[i]) << i;
  EXPECT_EQ(c.Value("comments", "cmt0"), "1");
  EXPECT_EQ(c.Value("comments", "cmt1"), "0");
  EXPECT_EQ(c.Value("comments", "cmnt0"), "Note1");
  EXPECT_EQ(c.Value("coupons", "lf2"), "2500");
  EXPECT_EQ(c.Value("coupons", "lf3"), "50000");
  EXPECT_EQ(c.Value("coupons", "bor4"), "");
}

TEST_F(LineFile, BlankNegativeAndInvalidValuesGiveZeroOrNoDate) {
  std::vector<std::string> lines = LoanLines();
  lines[1] = "";            // principal
  lines[2] = "-7.25";       // rate
  lines[6] = "13/45/2011";  // first payment date
  lines[7] = "-100.00";     // payment
  lines[11] = " 01/01/2011";  // loan date: blanks around it aside, as the loader reads it
  const Translation c = Convert(6.0f, "6", {"0"}, lines);
  EXPECT_EQ(c.Value("input", "prin"), "0");
  EXPECT_EQ(c.Value("input", "lnrt"), "0");
  // No date: kept for the file's check, which refuses the file naming it.
  EXPECT_EQ(c.Value("input", "pmt1"), "13/45/2011");
  EXPECT_EQ(c.Value("input", "ppmt"), "0");
  EXPECT_EQ(c.Value("input", "lndt"), "2011-01-01");
}

TEST_F(LineFile, NumbersAreReadInTheUsFormWhateverTheLocale) {
  const Translation us = Convert(6.0f, "6", {"0"});
  LocaleSetup(CommaLocale());
  const Translation comma = Convert(6.0f, "6", {"0"});
  EXPECT_EQ(comma.file.Bytes(), us.file.Bytes());
  EXPECT_EQ(comma.Value("input", "prin"), "12500000");
  EXPECT_EQ(comma.Value("input", "lnrt"), "72500");
  EXPECT_EQ(comma.notUs, "");

  // Saved under German settings: read in the U.S. form these would be
  // 12,500,050.00 and 725 %; they are named instead, and read as nothing.
  std::vector<std::string> lines = LoanLines();
  lines[1] = "125.000,50";
  lines[2] = "7,25";
  const Translation german = Convert(6.0f, "6", {"0"}, lines);
  EXPECT_EQ(german.notUs, "line 3 holds '125.000,50', not a number in the U.S. format (9,999.99); "
                          "1 more value not in the U.S. format");
  EXPECT_EQ(german.Value("input", "prin"), "0");
  EXPECT_EQ(german.Value("input", "lnrt"), "0");
}

TEST_F(LineFile, ABorrowerNameKeepsItsComma) {
  std::vector<std::string> lines = LoanLines();
  lines[29] = "\"Smith, John\", \"x\",\" 12 Elm St \",\"\",\"Austin, TX\"";
  const Translation c = Convert(6.0f, "6", {"0"}, lines);
  EXPECT_EQ(c.Value("coupons", "bor0"), "Smith, John\", \"x");
  EXPECT_EQ(c.Value("coupons", "bor1"), "12 Elm St");
  EXPECT_EQ(c.Value("coupons", "bor2"), "");
  EXPECT_EQ(c.Value("coupons", "bor3"), "Austin, TX");
}

TEST_F(LineFile, CommentsAreCopiedAsReadExceptAnEmptyOne) {
  std::vector<std::string> lines = LoanLines();
  lines[24] = "  0 ";
  lines[25] = "Bold text1";
  lines[26] = "0";
  const Translation c = Convert(6.0f, "6", {"0"}, lines);
  const std::string bytes = c.file.Bytes();
  EXPECT_NE(bytes.find("cmnt0= 0\r\ncmnt1=Bold text1\r\ncmnt2= 0\r\n"), std::string::npos) << bytes;
}

TEST_F(LineFile, HeaderLinesAreJoinedIntoTheFirstHeaderLine) {
  const Translation c =
      Convert(7.1f, "7.1", {"1", "3", "\"ABC\"", " Loan ", "\"~x\"", "1", "0"});
  EXPECT_EQ(c.problem, "");
  EXPECT_EQ(c.Value("header", "hdr"), "1");
  EXPECT_EQ(c.Value("header", "h1"), "ABCLoan-x~Arial~11~0~0~0~1");
  EXPECT_EQ(c.Value("header", "h4"), "~Arial~11~0~0~0~1");

  const Translation none = Convert(7.1f, "7.1", {"1", "0", "1", "0"});
  EXPECT_EQ(none.Value("header", "hdr"), "-99");
  EXPECT_EQ(none.Value("header", "h1"), "<missing>");
}

TEST_F(LineFile, SavedRowsTakeStoredDatesAmountsAndColumnNumbers) {
  const Translation c = Convert(
      6.0f, "6",
      {"1", " 1 ",
       "\"02/01/2011\",\"7.2500\",\"1,234,567.89\",\"0.00\",\"-5.00\",\"0\",\"1.5\",\"100\",\"0\",\"3,2,7\"",
       "\"13/01/2011\",\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"0,0\""});
  EXPECT_EQ(c.problem, "");
  EXPECT_EQ(c.Value("grid", "gsave"), "1");
  EXPECT_EQ(c.Value("grid", "totp"), "1");
  EXPECT_EQ(c.Value("grid", "0"), "2011-02-01|72500|123456789|0|-500|0|150|10000|0|4,2");
  EXPECT_EQ(c.Value("grid", "1"), "13/01/2011|0|100|200|300|400|500|600|700|0,0");
}

// A flag of -1 is a set flag. One set without rows saves no schedule: the
// file is written with none, and the note says so.
TEST_F(LineFile, ANegativeSavedFlagCountsAsSavedAndNoRowsFollowALastIndexOfZero) {
  const std::string row = "\"02/01/2011\",\"7.2500\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"0,0\"";
  const Translation saved = Convert(6.0f, "6", {"-1", "0", row});
  EXPECT_EQ(saved.problem, "");
  EXPECT_EQ(saved.Value("grid", "gsave"), "1");
  EXPECT_EQ(saved.Value("grid", "totp"), "0");
  EXPECT_EQ(saved.Value("grid", "0"), "2011-02-01|72500|100|200|300|400|500|600|700|0,0");
  for (const char* count : {"0", "-3", ""}) {
    SCOPED_TRACE(count);
    const Translation c = Convert(6.0f, "6", {"-1", count, "", " "});
    EXPECT_EQ(c.problem, "incomplete file: saved-schedule flag set, but no rows saved; 0 schedule rows written");
    EXPECT_EQ(c.Value("grid", "gsave"), "0");
    EXPECT_EQ(c.Value("grid", "totp"), "0");
    EXPECT_EQ(c.Value("grid", "0"), "<missing>");
  }
}

// The rows are the file's last lines: each is written, also past the last
// index the count names, so that the count that disagrees with them is seen.
TEST_F(LineFile, EveryRowTheFileHoldsIsWrittenWhateverItsCountSays) {
  const std::string row = "\"02/01/2011\",\"7.2500\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"0,0\"";
  const std::string record = "2011-02-01|72500|100|200|300|400|500|600|700|0,0";
  // A schedule of one row: its last index is 0.
  const Translation one = Convert(6.0f, "6", {"1", "0", row, ""});
  EXPECT_EQ(one.problem, "");
  EXPECT_EQ(one.Value("grid", "totp"), "0");
  EXPECT_EQ(one.Value("grid", "0"), record);
  const Translation noneCounted = Convert(6.0f, "6", {"1", "-1", row, row});
  EXPECT_EQ(noneCounted.Value("grid", "totp"), "-1");
  EXPECT_EQ(noneCounted.Value("grid", "1"), record);
  const Translation shortCount = Convert(6.0f, "6", {"1", "1", row, row, row});
  EXPECT_EQ(shortCount.Value("grid", "totp"), "1");
  EXPECT_EQ(shortCount.Value("grid", "2"), record);
}

TEST_F(LineFile, AFileThatEndsEarlyReadsTheMissingLinesAsEmpty) {
  struct Case {
    float version;
    const char* versionLine;
    std::vector<std::string> tail;
    size_t endedBefore;
    // The saved-schedule keys: flag, last row, and row 2 (the last row claimed).
    std::vector<std::string> grid;
    // What the note names, and the rows it counts.
    std::string missing;
  };
  const std::string noRow = "<missing>";
  const Case cases[] = {
      {6.0f, "6", {}, 33, {"0", "0", noRow}, "the whole section [grid]; 0 schedule rows written"},
      {7.1f, "7.1", {"1", "2", "a"}, 36, {"0", "0", noRow},
       "[report] ytot; [header] header line 2; the whole section [grid]; 0 schedule rows written"},
      {7.1f, "7.1", {"1", "99999999", "a"}, 36, {"0", "0", noRow},
       "[report] ytot; [header] header lines 2 to 99999999; the whole section [grid]; 0 schedule rows written"},
      {6.0f, "6", {"1", "2", "\"02/01/2011\""}, 36, {"1", "2", "|||||||||"},
       "[grid] rows 1 to 2; row 0 cut short (1 of its 10 fields, the rest read as empty); "
       "0 of 3 schedule rows read whole"},
      {6.0f, "6", {"1"}, 34, {"0", "0", noRow},
       "[grid] totp; saved-schedule flag set, but no rows saved; 0 schedule rows written"},
  };
  for (const Case& c : cases) {
    const Translation t = Convert(c.version, c.versionLine, c.tail);
    EXPECT_EQ(t.problem, "incomplete file: file ended before line " + std::to_string(c.endedBefore) +
                             "; missing and read as empty: " + c.missing)
        << c.versionLine;
    EXPECT_EQ((std::vector<std::string>{t.Value("grid", "gsave"), t.Value("grid", "totp"), t.Value("grid", "2")}),
              c.grid)
        << c.versionLine << " ended before " << c.endedBefore;
    // Whatever lies past the end is written by its rules all the same.
    EXPECT_EQ(t.Value("input", "eqpmt"), c.version >= 8.0f ? "" : "0") << c.versionLine;
    EXPECT_EQ(t.Value("report", "ytot"), c.version >= 7.1f ? "" : "1") << c.versionLine;
  }
  const Translation early = ConvertLines(6.0f, "6\r\nLoan");
  EXPECT_EQ(early.problem,
            "incomplete file: file ended before line 3; missing and read as empty: [input] prin, lnrt, term, freq, "
            "smdt, pmt1, ppmt, fixd, bldu, oddy, lndt, calc, noint, intonly, xtnd, insesc, taxesc, othesc, fixvar, "
            "vrt0, vrt1, vrt2, vrt3, vrt4, vrt5, vrt6; the whole sections [report], [comments], [coupons], [grid]; "
            "0 schedule rows written");
  EXPECT_EQ(early.Value("input", "name"), "Loan");
  for (const char* key : {"prin", "lnrt", "ppmt", "insesc"}) EXPECT_EQ(early.Value("input", key), "0") << key;
  for (const char* key : {"term", "pmt1", "lndt", "fixvar", "vrt0", "vrt6"})
    EXPECT_EQ(early.Value("input", key), "") << key;
  EXPECT_EQ(early.Value("comments", "cmnt4"), "");
  EXPECT_EQ(early.Value("coupons", "lf2"), "0");
  EXPECT_EQ(early.Value("grid", "gsave"), "0");
}

TEST_F(LineFile, ACutOffScheduleWritesNoMoreMissingRowsThanTheFileHasLines) {
  const Translation t = Convert(6.0f, "6", {"1", "2000000000", "\"02/01/2011\""});
  EXPECT_EQ(t.problem,
            "incomplete file: file ended before line 36; missing and read as empty: [grid] rows 1 to 35; "
            "row 0 cut short (1 of its 10 fields, the rest read as empty); 0 of 2000000001 schedule rows read whole; "
            "rows 36 to 2000000000 left out");
  // The last row index names the last row written.
  EXPECT_EQ(t.Value("grid", "totp"), "35");
  EXPECT_EQ(t.Value("grid", "1"), "|||||||||");
  EXPECT_EQ(t.Value("grid", "35"), "|||||||||");
  EXPECT_EQ(t.Value("grid", "36"), "<missing>");
}

TEST_F(LineFile, LinesEndAtCrLfLfOrALoneCr) {
  std::string content = OldLineFileText("6", LoanLines()) + "0";
  content.replace(content.find("Loan\r\n"), 6, "Loan\r");
  content.replace(content.find("360\r\n"), 5, "360\n");
  const Translation c = ConvertLines(6.0f, content);
  EXPECT_EQ(c.problem, "");
  EXPECT_EQ(c.Value("input", "name"), "Loan");
  EXPECT_EQ(c.Value("input", "prin"), "12500000");
  EXPECT_EQ(c.Value("input", "freq"), "2");
}

TEST_F(LineFile, ProgressFollowsTheReadPosition) {
  const std::string content = OldLineFileText("6", LoanLines()) + "0";
  std::vector<int> progress;
  ConvertedFile file("6", Date64Make(2011, 1, 1, 0, 0, 0));
  NonUsValues nonUs;
  ConvertLineFile(content, 6.0f, file, [&progress](int percent) { progress.push_back(percent); }, nonUs);
  ASSERT_EQ(progress.size(), 32u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 100);
  // After "6" and "Loan" with their line ends.
  EXPECT_EQ(progress.front(), 100 * 9 / static_cast<int>(content.size()));
}

}  // namespace
