// Old line-by-line files saved under other regional settings: the fixtures with
// only their number and date formats changed. Read in the U.S. form their
// figures would come out wrong (a hundred times the principal, days and months
// swapped), so no such file is converted: the log and the box name the file,
// the line and the value, and the run counts the file as not converted.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "conversion_fixture.h"
#include "convert_files.h"
#include "file_dialog_doubles.h"

namespace {

// The file with its first `us` replaced by `other`.
std::string Changed(const std::string& fixture, const std::string& us, const std::string& other) {
  std::string text = ReadBytes(Fixture(fixture));
  const size_t at = text.find(us);
  EXPECT_NE(at, std::string::npos) << fixture << ": " << us;
  return at == std::string::npos ? text : text.replace(at, us.size(), other);
}

// Every U.S. number with decimals and every mm/dd/yyyy date of the file in the
// German form: 11,514.23 -> 11.514,23, 01/15/2025 -> 15.01.2025.
std::string AllGerman(const std::string& fixture) {
  std::string text = ReadBytes(Fixture(fixture));
  text = std::regex_replace(text, std::regex("(\\d\\d)/(\\d\\d)/(\\d{4})"), "$2.$1.$3");
  std::string german;
  const std::regex number("\\d{1,3}(,\\d{3})*\\.\\d+");
  std::sregex_iterator it(text.begin(), text.end(), number), end;
  size_t done = 0;
  for (; it != end; ++it) {
    german += text.substr(done, static_cast<size_t>(it->position()) - done);
    std::string value = it->str();
    for (char& c : value) c = c == ',' ? '.' : c == '.' ? ',' : c;
    german += value;
    done = static_cast<size_t>(it->position() + it->length());
  }
  return german + text.substr(done);
}

struct OtherFormat {
  const char* what;
  std::string content;
  std::string note;  // what the log says of it
};

void PrintTo(const OtherFormat& format, std::ostream* out) { *out << format.what; }

class NotInUsFormat : public ConversionTest, public testing::WithParamInterface<OtherFormat> {};

TEST_P(NotInUsFormat, IsNotConvertedAndTheLogNamesTheLineAndTheValue) {
  const OtherFormat& file = GetParam();
  WriteBytes(OldFolder() + "loan.vnx", file.content);
  std::vector<AvailableFile> files{{OldFolder() + "loan.vnx"}, {OldFile("v6_monthly.vnx", "us.vnx")}};
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);

  EXPECT_EQ(result.converted, std::vector<size_t>{1});
  EXPECT_EQ(result.notInUsFormat, 1u);
  EXPECT_EQ(result.failed, 0u);
  EXPECT_FALSE(files[0].checked);
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "loan.vnx"));
  const std::string log = ReadBytes(LogPath());
  EXPECT_NE(log.find("--- CONVERSION SKIPPED for filename: loan.vnx [" + file.note + "]\r\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find("--- Converted filename: us.vnx [from version: 6]\r\n"), std::string::npos) << log;
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "File can't be converted");
  std::string where = file.note;
  where[0] = 'L';
  EXPECT_EQ(ui.asked[0].text,
            "The file 'loan.vnx' was not converted: it was saved with numbers or dates that are not in the U.S. "
            "format (9,999.99 and mm/dd/yyyy), and its figures would come out wrong.\r\n\r\n" +
                where + ".\r\n\r\nClick OK to continue.");
}

const std::string kNumber = "not a number in the U.S. format (9,999.99)";
const std::string kDate = "not a date in the U.S. format (mm/dd/yyyy)";

INSTANTIATE_TEST_SUITE_P(
    GermanFormats, NotInUsFormat,
    testing::Values(
        OtherFormat{"principal", Changed("v6_monthly.vnx", "100,000.00", "100.000,00"),
                    "line 3 holds '100.000,00', " + kNumber},
        OtherFormat{"rate", Changed("v6_monthly.vnx", "\r\n6.0000\r\n", "\r\n6,0000\r\n"),
                    "line 4 holds '6,0000', " + kNumber},
        OtherFormat{"first_payment", Changed("v6_monthly.vnx", "02/01/2024", "01.02.2024"),
                    "line 8 holds '01.02.2024', " + kDate},
        OtherFormat{"day_above_twelve", Changed("v8_semi_monthly_saved.vnx", "01/15/2025\r\n", "15.01.2025\r\n"),
                    "line 8 holds '15.01.2025', " + kDate},
        OtherFormat{"rate_options", Changed("v6_monthly.vnx", "\"0.0000\",\"0.0000\"", "\"0,0000\",\"0,0000\""),
                    "line 24 holds '0,0000', " + kNumber + "; 1 more value not in the U.S. format"},
        OtherFormat{"late_fee", Changed("v71_odd_days.vnx", "\"1\",\"15\",\"35.50\",\"4.2500\"",
                                        "\"1\",\"15\",\"35,50\",\"4,2500\""),
                    "line 32 holds '35,50', " + kNumber + "; 1 more value not in the U.S. format"},
        OtherFormat{"version_line", "7,1" + Changed("v71_odd_days.vnx", "7.1", ""),
                    "line 1 holds '7,1', not a version number in the U.S. format (7.1)"},
        OtherFormat{"row_balance", Changed("v8_semi_monthly_saved.vnx", "\"11,514.23\"", "\"11.514,23\""),
                    "line 39 holds '11.514,23', " + kNumber},
        OtherFormat{"row_amount", Changed("v8_semi_monthly_saved.vnx", "\"515.77\",\"28.79\"", "\"515,77\",\"28.79\""),
                    "line 40 holds '515,77', " + kNumber},
        OtherFormat{"row", Changed("v8_semi_monthly_saved.vnx",
                                   "\"01/15/2025\",\"6.0000\",\"515.77\",\"30.00\",\"485.77\",\"0.00\",\"0.00\","
                                   "\"11,514.23\",\"0.00\"",
                                   "\"15.01.2025\",\"6,0000\",\"515,77\",\"30,00\",\"485,77\",\"0,00\",\"0,00\","
                                   "\"11.514,23\",\"0,00\""),
                    "line 39 holds '15.01.2025', " + kDate + "; 8 more values not in the U.S. format"},
        OtherFormat{"whole_file", AllGerman("v8_semi_monthly_saved.vnx"),
                    "line 3 holds '12.000,00', " + kNumber + "; 227 more values not in the U.S. format"}),
    [](const testing::TestParamInfo<OtherFormat>& info) { return std::string(info.param.what); });

}  // namespace
