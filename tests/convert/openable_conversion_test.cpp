// A file a conversion run reports converted opens in the main program: an old
// file holding a value the loader refuses (a choice outside its list, a count
// too wide or not whole, text where a number goes) is not converted, the log
// and the box naming the file, the key and the value the new file would have
// held, the run counting it as not converted and the old file as it was; and
// the old fixtures with one number of theirs changed at a time are each either
// converted into a file the loader takes or not converted at all.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "answering_ui.h"
#include "conversion_fixture.h"
#include "convert_files.h"
#include "file_dialog_doubles.h"
#include "form_reset.h"
#include "ini_document.h"
#include "loan_engine.h"
#include "memory_workbench.h"
#include "open_loan.h"
#include "text_scan.h"

namespace {

// What the old files' numbers are changed to.
const char* const kChangedValues[] = {"3", "10", "1000", "1.5", "-1", "2abc", "1e2", "--5", "abc"};

struct Variant {
  std::string name;
  std::string content;
};

bool IsNumberText(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789.,+-") == std::string_view::npos &&
         text.find_first_of("0123456789") != std::string_view::npos;
}

// The line-by-line fixture with each of its lines that holds one number
// alone (the version line aside) changed to each value in turn.
std::vector<Variant> LineFileVariants(const std::string& fixture) {
  const std::string text = ReadBytes(Fixture(fixture));
  const std::vector<std::string_view> lines = textkit::SplitAt(text, "\r\n");
  std::vector<Variant> variants;
  for (size_t line = 1; line < lines.size(); ++line) {
    if (!IsNumberText(textkit::Trim(lines[line]))) continue;
    for (const char* value : kChangedValues) {
      std::string changed;
      for (size_t i = 0; i < lines.size(); ++i)
        changed.append(i == line ? std::string_view(value) : lines[i]).append(i + 1 < lines.size() ? "\r\n" : "");
      variants.push_back({"line" + std::to_string(line + 1) + "_" + std::to_string(variants.size()) + ".vnx",
                          changed});
    }
  }
  return variants;
}

// The version-9 fixture with each of its keys that holds a number (the version aside) changed likewise.
std::vector<Variant> IniFileVariants(const std::string& fixture) {
  const IniDocument old = IniDocument::Parse(ReadBytes(Fixture(fixture)));
  std::vector<Variant> variants;
  for (const char* section : {"input", "report", "comments", "coupons", "header", "grid"}) {
    for (const auto& [key, was] : old.Entries(section)) {
      if (!IsNumberText(textkit::Trim(was))) continue;
      for (const char* value : kChangedValues) {
        IniDocument changed = old;
        changed.Set(section, key, value);
        variants.push_back({std::string(key) + "_" + std::to_string(variants.size()) + ".vnx", changed.Bytes()});
      }
    }
  }
  return variants;
}

struct RefusedValue {
  const char* what;
  std::string content;
  std::string value;   // the key and value the log and the box name, with the old line
  std::string reason;  // why the main program would refuse it
};

void PrintTo(const RefusedValue& refused, std::ostream* out) { *out << refused.what; }

class ValueTheLoaderRefuses : public ConversionTest, public testing::WithParamInterface<RefusedValue> {};

TEST_P(ValueTheLoaderRefuses, IsNotConvertedAndTheLogNamesTheKeyAndTheValue) {
  const RefusedValue& refused = GetParam();
  WriteBytes(OldFolder() + "loan.vnx", refused.content);
  std::vector<AvailableFile> files{{OldFolder() + "loan.vnx"}, {OldFile("v6_monthly.vnx", "good.vnx")}};
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);

  EXPECT_EQ(result.converted, std::vector<size_t>{1});
  EXPECT_EQ(result.wouldNotOpen, 1u);
  EXPECT_EQ(result.NotConverted(), 1u);
  EXPECT_FALSE(files[0].checked);
  EXPECT_FALSE(std::filesystem::exists(TargetFolder() + "loan.vnx"));
  EXPECT_EQ(ReadBytes(OldFolder() + "loan.vnx"), refused.content);
  const std::string log = ReadBytes(LogPath());
  EXPECT_NE(log.find("--- CONVERSION SKIPPED for filename: loan.vnx [the version 10 file would not open: " +
                     refused.value + " holds " + refused.reason + "]\r\n"),
            std::string::npos)
      << log;
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "File can't be converted");
  EXPECT_EQ(ui.asked[0].text, "The file 'loan.vnx' was not converted: Vantorel v10 would not open the file made "
                              "from it, which would hold " +
                                  refused.reason + ":\r\n\t" + refused.value + "\r\n\r\nClick OK to continue.");
}

const std::string kChoice = "a choice its list does not have";
const std::string kTooLarge = "a value too large for its field";
const std::string kNoNumber = "a value its field cannot show";
const std::string kNegative = "a number below zero, which its field does not take";

INSTANTIATE_TEST_SUITE_P(
    OldFiles, ValueTheLoaderRefuses,
    testing::Values(
        RefusedValue{"full_pay_last", WithLine("v6_monthly.vnx", 11, "3"), "[input] bldu=3 (from line 11)", kChoice},
        RefusedValue{"fixed_principal", WithLine("v6_monthly.vnx", 10, "2abc"), "[input] fixd=2abc (from line 10)",
                     kChoice},
        RefusedValue{"odd_days_wide", WithLine("v71_odd_days.vnx", 12, "1000"), "[input] oddy=1000 (from line 12)",
                     kTooLarge},
        RefusedValue{"odd_days_part", WithLine("v71_odd_days.vnx", 12, "1.5"), "[input] oddy=1.5 (from line 12)",
                     kNoNumber},
        RefusedValue{"frequency_separator", WithLine("v8_semi_monthly_saved.vnx", 6, "10"),
                     "[input] freq=10 (from line 6)", kChoice},
        RefusedValue{"interest_free_part", WithLine("v8_semi_monthly_saved.vnx", 17, "1.5"),
                     "[input] noint=1.5 (from line 17)", kNoNumber},
        RefusedValue{"extend_part", WithLine("v8_semi_monthly_saved.vnx", 19, "1.7"), "[input] xtnd=1.7 (from line 19)",
                     kChoice},
        RefusedValue{"basis", WithKey("v9_interest_only.vnx", "input", "calc", "5"), "[input] calc=5 (from line 21)", kChoice},
        RefusedValue{"rate_type", WithKey("v9_interest_only.vnx", "input", "fixvar", "x"), "[input] fixvar=x (from line 28)",
                     kChoice},
        RefusedValue{"interest_only_part", WithKey("v9_interest_only.vnx", "input", "intonly", "1.5"),
                     "[input] intonly=1.5 (from line 23)", kNoNumber},
        RefusedValue{"rate_text", WithKey("v9_interest_only.vnx", "input", "lnrt", "abc"), "[input] lnrt=abc (from line 10)",
                     kNoNumber},
        RefusedValue{"calc_payment_digits", WithKey("v9_interest_only.vnx", "input", "clcpmt", "2abc"),
                     "[input] clcpmt=2abc (from line 16)", kChoice},
        RefusedValue{"term_negative_v6", WithLine("v6_monthly.vnx", 5, "-12"), "[input] term=-12 (from line 5)",
                     kNegative},
        RefusedValue{"term_negative_v71", WithLine("v71_odd_days.vnx", 5, "-1"), "[input] term=-1 (from line 5)",
                     kNegative},
        RefusedValue{"term_negative_v8", WithLine("v8_semi_monthly_saved.vnx", 5, "-12"),
                     "[input] term=-12 (from line 5)", kNegative},
        RefusedValue{"term_negative_v9", WithKey("v9_interest_only.vnx", "input", "term", "-1"),
                     "[input] term=-1 (from line 11)", kNegative}),
    [](const testing::TestParamInfo<RefusedValue>& info) { return std::string(info.param.what); });

using OptionsOutsideTheirLists = ConversionTest;

// No figure depends on a report or display option: one an old file holds
// outside its list is written as its default, which the main program reads it
// as, and the log names it with its old line and the default.
TEST_F(OptionsOutsideTheirLists, AreConvertedAsTheirDefaultsAndNamedInTheLog) {
  IniDocument v9 = IniDocument::Parse(ReadBytes(Fixture("v9_interest_only.vnx")));
  for (const auto& [section, key, value] : {std::tuple{"report", "styl", "4"}, {"report", "ytot0", "2"},
                                            {"comments", "cmt0", "2"}, {"header", "hdr", "-1"}})
    v9.Set(section, key, value);
  WriteBytes(OldFolder() + "options9.vnx", v9.Bytes());
  WriteBytes(OldFolder() + "options8.vnx", WithLine("v8_semi_monthly_saved.vnx", 16, "-1"));
  std::vector<AvailableFile> files{{OldFolder() + "options9.vnx"}, {OldFolder() + "options8.vnx"}};
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  EXPECT_EQ(result.converted, (std::vector<size_t>{0, 1}));
  EXPECT_EQ(result.incomplete, 0u);
  EXPECT_TRUE(ui.asked.empty());
  const std::string log = ReadBytes(LogPath());
  EXPECT_NE(log.find("--- Converted filename: options9.vnx [from version: 9]\r\n"
                     "[report or display options outside their lists written as their defaults: "
                     "[report] styl=4 (from line 39) as 0, [report] ytot0=2 (from line 41) as 0, "
                     "[comments] cmt0=2 (from line 46) as 0, [header] hdr=-1 (from line 66) as -99]\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("--- Converted filename: options8.vnx [from version: 8]\r\n"
                     "[report or display options outside their lists written as their defaults: "
                     "[report] styl=-1 (from line 16) as 0]\r\n"),
            std::string::npos)
      << log;
  const IniDocument converted = IniDocument::Parse(ReadBytes(TargetFolder() + "options9.vnx"));
  EXPECT_EQ(converted.Find("report", "styl"), "0");
  EXPECT_EQ(converted.Find("report", "ytot0"), "0");
  EXPECT_EQ(converted.Find("report", "ytot1"), "6");  // a calendar year's end is not read
  EXPECT_EQ(converted.Find("comments", "cmt0"), "0");
  EXPECT_EQ(converted.Find("header", "hdr"), "-99");
  EXPECT_EQ(IniDocument::Parse(ReadBytes(TargetFolder() + "options8.vnx")).Find("report", "styl"), "0");
}

// The fiscal year end's day list offers its month's days: a version-9 day
// the month lacks is written as "- day -", as the main program would read
// it, and named in the log; a day the month has stays.
TEST_F(OptionsOutsideTheirLists, AFiscalYearEndDayTheMonthLacksIsWrittenAsNoneAndNamed) {
  const struct {
    const char* name;
    const char* month;
    const char* day;
    bool defaulted;
  } cases[] = {{"feb29.vnx", "2", "29", true},
               {"feb30.vnx", "2", "30", true},
               {"jun31.vnx", "6", "31", true},
               {"feb28.vnx", "2", "28", false}};
  std::vector<AvailableFile> files;
  for (const auto& c : cases) {
    IniDocument v9 = IniDocument::Parse(ReadBytes(Fixture("v9_interest_only.vnx")));
    v9.Set("report", "ytot1", c.month);
    v9.Set("report", "ytot2", c.day);
    WriteBytes(OldFolder() + c.name, v9.Bytes());
    files.push_back({OldFolder() + c.name});
  }
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  EXPECT_EQ(result.converted, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_TRUE(ui.asked.empty());
  const std::string log = ReadBytes(LogPath());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string converted = "--- Converted filename: " + std::string(c.name) + " [from version: 9]\r\n";
    const std::string note = "[report or display options outside their lists written as their defaults: "
                             "[report] ytot2=" + std::string(c.day) + " (from line 43) as 0]\r\n";
    EXPECT_NE(log.find(converted + (c.defaulted ? note : "")), std::string::npos) << log;
    const IniDocument file = IniDocument::Parse(ReadBytes(TargetFolder() + c.name));
    EXPECT_EQ(file.Find("report", "ytot1"), c.month);
    EXPECT_EQ(file.Find("report", "ytot2"), c.defaulted ? "0" : c.day);
  }
}

class OpenableConversion : public ConversionTest, public testing::WithParamInterface<const char*> {};

TEST_P(OpenableConversion, AFileReportedConvertedOpensInTheMainProgram) {
  const std::string fixture = GetParam();
  const std::vector<Variant> variants =
      fixture.starts_with("v9") ? IniFileVariants(fixture) : LineFileVariants(fixture);
  ASSERT_GT(variants.size(), 20u);
  std::vector<AvailableFile> files;
  for (const Variant& variant : variants) {
    WriteBytes(OldFolder() + variant.name, variant.content);
    files.push_back({OldFolder() + variant.name});
  }
  ScriptedConverterUi ui;
  // Not Run(): a loan figured on a changed value need not save back as the converter wrote it.
  const ConversionResult result = ConvertFiles(Setup(), files, ui);
  ASSERT_EQ(result.ran, 1);

  const std::string log = ReadBytes(LogPath());
  const std::set<size_t> converted(result.converted.begin(), result.converted.end());
  std::vector<std::string> refused;  // converted, then refused: the file and the value the loader names
  for (size_t i = 0; i < variants.size(); ++i) {
    SCOPED_TRACE(variants[i].name);
    EXPECT_EQ(ReadBytes(files[i].path), variants[i].content);
    const std::string target = TargetFolder() + variants[i].name;
    if (!converted.count(i)) {
      EXPECT_FALSE(std::filesystem::exists(target));
      // A number the old file holds in other than the U.S. form ("2abc" for an amount) is refused before.
      EXPECT_NE(log.find("--- CONVERSION SKIPPED for filename: " + variants[i].name + " ["), std::string::npos);
      continue;
    }
    MemoryWorkbench<AnsweringUi, NoFileDialogs> loan;
    loan.program.ProgramFolder = (root_ / "engine").string();
    std::filesystem::create_directories(root_ / "engine" / "Data");
    AddLoanFormItems(loan.form);
    ResetLoanCalculator(loan.bench);
    if (OpenAsTheOpenCommand(loan.bench, target) == OpenedLoan::Refused) {
      const std::string& text = loan.ui.lastText;
      const size_t named = text.find("\r\n\t[");
      refused.push_back(variants[i].name + " " +
                        (named == std::string::npos ? text : text.substr(named + 3, text.find("\r\n", named + 3) - named - 3)));
    }
  }
  EXPECT_EQ(refused, std::vector<std::string>{}) << refused.size() << " of " << result.converted.size() << " converted";
  EXPECT_EQ(result.wouldNotOpen + result.notInUsFormat, variants.size() - result.converted.size());
  EXPECT_EQ(result.converted.size() + result.NotConverted(), variants.size());
}

INSTANTIATE_TEST_SUITE_P(OldFixtures, OpenableConversion,
                         testing::Values("v6_monthly.vnx", "v71_odd_days.vnx", "v8_semi_monthly_saved.vnx",
                                         "v9_interest_only.vnx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
