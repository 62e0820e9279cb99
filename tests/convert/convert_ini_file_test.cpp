// Reading version 9: what is copied and what changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "conversion_fixture.h"
#include "convert_ini_file.h"
#include "converted_file.h"
#include "date64.h"
#include "ini_document.h"

namespace {

Translation Convert(const std::string& content, std::vector<int>* progress = nullptr) {
  ConvertedFile file("9", Date64Make(2011, 1, 1, 0, 0, 0));
  ProgressReport report;
  if (progress != nullptr) report = [progress](int percent) { progress->push_back(percent); };
  Translation conversion{{}, ConvertIniFile(content, file, report), ""};
  conversion.file = IniDocument::Parse(file.Bytes());
  return conversion;
}

// What the note says of the sections Version9 leaves empty: their keys, as
// the sections are there; and of those it leaves out, which are missing whole.
const std::string kEmptySections =
    "[input] name, prin, lnrt, term, freq, smdt, pmt1, ppmt, clcpmt, fixd, bldu, oddy, lndt, calc, noint, intonly, "
    "xtnd, insesc, taxesc, othesc, fixvar, vrt0, vrt1, vrt2, vrt3, vrt4, vrt5, vrt6; [header] hdr, thdr0";
const std::string kAbsentSections = "the whole sections [report], [comments], [coupons]";

// A version-9 file with the given [input], [header] and [grid] lines.
std::string Version9(const std::string& input, const std::string& header, const std::string& grid) {
  return "[version]\r\nver=9.0\r\n[input]\r\n" + input + "[header]\r\n" + header + "[grid]\r\n" + grid;
}

TEST(IniFile, DatesAreReformattedAndAMissingKeyIsWrittenEmpty) {
  const Translation c =
      Convert(Version9("name=Loan\r\npmt1=2011,3,5\r\nlndt=11,2,28\r\nprin=1500\r\n", "",
                       "gsave=0\r\n"));
  EXPECT_EQ(c.problem,
            "incomplete file: missing and read as empty: [input] lnrt, term, freq, smdt, ppmt, clcpmt, fixd, bldu, "
            "oddy, calc, noint, intonly, xtnd, insesc, taxesc, othesc, fixvar, vrt0, vrt1, vrt2, vrt3, vrt4, vrt5, "
            "vrt6; [header] hdr, thdr0; the whole sections [report], [comments], [coupons]; 0 schedule rows written");
  EXPECT_EQ(c.Value("input", "name"), "Loan");
  EXPECT_EQ(c.Value("input", "prin"), "1500");
  EXPECT_EQ(c.Value("input", "pmt1"), "2011-03-05");
  EXPECT_EQ(c.Value("input", "lndt"), "2011-02-28");
  EXPECT_EQ(c.Value("input", "eqpmt"), "");
  EXPECT_EQ(c.Value("coupons", "bor4"), "");
  EXPECT_EQ(c.Value("report", "ytot2"), "");
  EXPECT_EQ(c.Value("grid", "gsave"), "0");
  EXPECT_EQ(c.Value("grid", "totp"), "0");
}

TEST(IniFile, TheKeysArriveInTheVersionTenOrder) {
  const Translation c = Convert(Version9("eqpmt=1\r\nname=Loan\r\n", "", "gsave=0\r\n"));
  const std::string bytes = c.file.Bytes();
  const size_t input = bytes.find("[input]\r\nname=Loan\r\nprin=\r\nlnrt=\r\nterm=\r\nfreq=\r\n"
                                  "smdt=\r\npmt1=\r\nppmt=\r\nclcpmt=\r\nfixd=\r\n");
  EXPECT_NE(input, std::string::npos) << bytes;
  EXPECT_NE(bytes.find("vrt6=\r\neqpmt=1\r\n \r\n[report]\r\npmt#=\r\nstyl=\r\nytot=\r\n"
                       "ytot0=\r\nytot1=\r\nytot2=\r\n"),
            std::string::npos)
      << bytes;
}

// A date an earlier converter already wrote in the stored form, a month or
// day of one digit too, is written with two of each as the comma form is.
TEST(IniFile, ADateAlreadyInTheStoredFormGetsTwoDigitsOfMonthAndDay) {
  const Translation c = Convert(Version9("pmt1=2025-1-15\r\nlndt= 2024-12-1 \r\n", "",
                                         "gsave=1\r\ntotp=0\r\n0=2025-1-5|72500|100|50|50|0|0|900|0|0,0\r\n"));
  EXPECT_EQ(c.Value("input", "pmt1"), "2025-01-15");
  EXPECT_EQ(c.Value("input", "lndt"), "2024-12-01");
  EXPECT_EQ(c.Value("grid", "0"), "2025-01-05|72500|100|50|50|0|0|900|0|0,0");
}

TEST(IniFile, EmptyCommentsGetTheirBlank) {
  const Translation c = Convert(
      "[comments]\r\ncmnt0=0\r\ncmnt1= 0 \r\ncmnt2=Text1\r\ncmnt3=\r\n[grid]\r\ngsave=0\r\n");
  EXPECT_EQ(c.file.Bytes().find("cmnt0= 0\r\ncmnt1= 0\r\ncmnt2=Text1\r\ncmnt3=\r\ncmnt4=\r\n") !=
                std::string::npos,
            true)
      << c.file.Bytes();
}

// The version-10 file is read with its values whole: a long comment line of
// the old file reaches it whole too.
TEST(IniFile, ALongValueIsCopiedWhole) {
  const std::string line(1279, 'x');
  const Translation c = Convert("[comments]\r\ncmnt3=" + line + "\r\n[grid]\r\ngsave=0\r\n");
  EXPECT_NE(c.file.Bytes().find("cmnt3=" + line + "\r\n"), std::string::npos);
}

// What the old file's reader gives, quotes around it included, is what the
// version-10 file reads back.
TEST(IniFile, AValueInQuotesKeepsThem) {
  const Translation c = Convert(Version9("name=\"'Bud'\"\r\n", "", "gsave=0\r\n"));
  EXPECT_EQ(c.Value("input", "name"), "'Bud'");
}

TEST(IniFile, HeaderLinesFromTheOldCountedKeys) {
  const Translation two =
      Convert(Version9("", "hdr=1\r\nthdr0=2\r\nthdr1= First ~ \r\nthdr2=Second\r\n", "gsave=0\r\n"));
  EXPECT_EQ(two.Value("header", "hdr"), "1");
  EXPECT_EQ(two.Value("header", "h1"), "First -Second~Arial~11~0~0~0~1");
  for (const char* key : {"h2", "h3", "h4"})
    EXPECT_EQ(two.Value("header", key), "~Arial~11~0~0~0~1");
  EXPECT_EQ(two.Value("header", "thdr1"), "<missing>");

  const Translation none = Convert(Version9("", "hdr=1\r\nthdr0=0\r\n", "gsave=0\r\n"));
  EXPECT_EQ(none.Value("header", "hdr"), "-99");
  EXPECT_EQ(none.Value("header", "h1"), "<missing>");

  // A count far beyond the lines there are reads the missing lines as empty.
  const Translation huge =
      Convert(Version9("", "hdr=1\r\nthdr0=2000000000\r\nthdr1=Only\r\n", "gsave=0\r\n"));
  EXPECT_EQ(huge.Value("header", "h1"), "Only~Arial~11~0~0~0~1");
}

TEST(IniFile, SavedRowsGetVersionTenDatesAndColumnNumbers) {
  const Translation c = Convert(Version9(
      "", "", "gsave=-1\r\ntotp=1\r\n0=2011,12,1|72500|100|50|50|0|0|900|0|3,2\r\n1=11,1,1|1|2\r\n"));
  EXPECT_EQ(c.problem, "incomplete file: missing and read as empty: " + kEmptySections + "; " + kAbsentSections +
                           "; row 1 cut short (3 of its 10 fields, the rest read as empty); "
                           "1 of 2 schedule rows read whole");
  EXPECT_EQ(c.Value("grid", "gsave"), "1");
  EXPECT_EQ(c.Value("grid", "totp"), "1");
  EXPECT_EQ(c.Value("grid", "0"), "2011-12-01|72500|100|50|50|0|0|900|0|4,2");
  EXPECT_EQ(c.Value("grid", "1"), "2011-01-01|1|2|||||||");
}

// A row beside a last row index that names none is written all the same,
// with the index as the file holds it, so that the check of the new file
// names the index rather than the row be dropped without a word; without a
// row the index is 0. A schedule of one row has the index 0.
TEST(IniFile, EveryRowTheFileHoldsIsWrittenWhateverItsLastRowIndexSays) {
  const struct {
    const char* line;
    const char* kept;  // the index written beside the row
  } cases[] = {{"totp=\r\n", ""}, {"totp=-3\r\n", "-3"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Translation none = Convert(Version9("", "", std::string("gsave=1\r\n") + c.line));
    EXPECT_EQ(none.Value("grid", "gsave"), "0");
    EXPECT_EQ(none.Value("grid", "totp"), "0");
    EXPECT_EQ(none.Value("grid", "0"), "<missing>");
    const Translation row = Convert(Version9("", "", std::string("gsave=1\r\n") + c.line + "1=1|2\r\n"));
    EXPECT_EQ(row.Value("grid", "gsave"), "1");
    EXPECT_EQ(row.Value("grid", "totp"), c.kept);
    EXPECT_EQ(row.Value("grid", "1"), "1|2||||||||");
  }
  const Translation one =
      Convert(Version9("", "", "gsave=1\r\ntotp=0\r\n0=2011,12,1|72500|100|50|50|0|0|900|0|0,0\r\n"));
  EXPECT_EQ(one.problem, "incomplete file: missing and read as empty: " + kEmptySections + "; " + kAbsentSections +
                             "; 1 schedule row written");
  EXPECT_EQ(one.Value("grid", "totp"), "0");
  EXPECT_EQ(one.Value("grid", "0"), "2011-12-01|72500|100|50|50|0|0|900|0|0,0");
}

TEST(IniFile, ACutOffFileIsConvertedWithItsMissingKeysEmpty) {
  const Translation cut = Convert("[version]\r\nver=9.0\r\n[input]\r\nname=Lo");
  EXPECT_EQ(cut.problem,
            "incomplete file: missing and read as empty: [input] prin, lnrt, term, freq, smdt, pmt1, ppmt, clcpmt, "
            "fixd, bldu, oddy, lndt, calc, noint, intonly, xtnd, insesc, taxesc, othesc, fixvar, vrt0, vrt1, vrt2, "
            "vrt3, vrt4, vrt5, vrt6; the whole sections [report], [comments], [coupons], [header], [grid]; "
            "0 schedule rows written");
  EXPECT_EQ(cut.Value("input", "name"), "Lo");
  EXPECT_EQ(cut.Value("input", "prin"), "");
  EXPECT_EQ(cut.Value("input", "pmt1"), "");
  EXPECT_EQ(cut.Value("comments", "cmnt0"), "");
  EXPECT_EQ(cut.Value("header", "hdr"), "-99");
  EXPECT_EQ(cut.Value("grid", "gsave"), "0");
  EXPECT_EQ(cut.Value("grid", "totp"), "0");

  const Translation lacking = Convert(Version9("", "", "gsave=1\r\ntotp=2\r\n0=1|2\r\n1=1|2\r\n"));
  EXPECT_EQ(lacking.problem, "incomplete file: missing and read as empty: " + kEmptySections + "; [grid] row 2; " + kAbsentSections +
                                 "; row 0 cut short (2 of its 10 fields, the rest read as empty); "
                                 "row 1 cut short (2 of its 10 fields, the rest read as empty); "
                                 "0 of 3 schedule rows read whole");
  EXPECT_EQ(lacking.Value("grid", "1"), "1|2||||||||");
  EXPECT_EQ(lacking.Value("grid", "2"), "|||||||||");

  // A count far past what the file holds: no more missing rows than it has lines.
  const std::string file = Version9("", "", "gsave=1\r\ntotp=999999999\r\n0=1|2\r\n");
  const Translation huge = Convert(file);
  const auto lines = static_cast<size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
  EXPECT_EQ(huge.problem, "incomplete file: missing and read as empty: " + kEmptySections + "; [grid] rows 1 to " +
                              std::to_string(lines) + "; " + kAbsentSections + "; row 0 cut short (2 of its 10 fields, the rest read as "
                              "empty); 0 of 1000000000 schedule rows read whole; rows " + std::to_string(lines + 1) +
                              " to 999999999 left out");
  EXPECT_EQ(huge.Value("grid", "totp"), std::to_string(lines));
  EXPECT_EQ(huge.Value("grid", std::to_string(lines).c_str()), "|||||||||");
  EXPECT_EQ(huge.Value("grid", std::to_string(lines + 1).c_str()), "<missing>");
}

TEST(IniFile, ProgressMovesInSixSteps) {
  std::vector<int> progress;
  Convert(Version9("", "", "gsave=0\r\n"), &progress);
  EXPECT_EQ(progress, (std::vector<int>{16, 33, 50, 66, 83, 100}));
}

}  // namespace
