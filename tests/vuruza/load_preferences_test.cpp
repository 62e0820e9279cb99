// Loading the section Prefs: the shipped file, blank keys and the correction rules.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "ini_file.h"
#include "load_preferences.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "test_locales.h"

namespace {

class LoadPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    bench_.program.ProgramFolder = folder_.path().toStdString();
    std::filesystem::create_directories(bench_.program.ProgramFolder + "/Data");
    path_ = bench_.program.ProgramFolder + "/Data/Deviru.daz";
  }
  // A Prefs section holding only these keys.
  void Write(const std::map<std::string, std::string>& keys) {
    WriteBytes(path_, "[Prefs]\r\n");
    for (const auto& [key, value] : keys) WritePref("Prefs", key, value, path_);
  }
  void Load(bool gadgetFontIsDialogFont = true) {
    EXPECT_EQ(LoadPreferences(bench_.bench, {path_, gadgetFontIsDialogFont}), 1);
  }
  std::string Stored(const std::string& key) { return ReadPref("Prefs", key, path_); }

  QTemporaryDir folder_;
  TestBench bench_;
  std::string path_;
};

TEST_F(LoadPreferencesTest, ShippedFileGivesTheFactorySettingsAndWritesNothing) {
  std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz", path_);
  const std::string before = ReadBytes(path_);
  Load();
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(PrefDefaultRate, "0.0000");
  EXPECT_EQ(PrefFrequency, 2);
  EXPECT_EQ(PrefSemiMonthly, 0);
  EXPECT_EQ(PrefInterestBasis, 0);
  EXPECT_EQ(PrefFixedPrincipal, 0);
  EXPECT_EQ(PrefFullPayLast, 1);
  EXPECT_EQ(PrefToolTips, 1);
  EXPECT_EQ(PrefNameFooter, 0);
  EXPECT_EQ(PrefReportFont, "Arial");
  EXPECT_EQ(PrefReportSize, 11);
  EXPECT_EQ(PrefReportWeight, "Normal");
  EXPECT_EQ(PrefPdfFont, "Arial");
  EXPECT_EQ(PrefPdfSize, 11);
  EXPECT_EQ(PrefPdfWeight, "Normal");
  EXPECT_EQ(PrefUseColor, 1);
  EXPECT_EQ(PrefYearTotals, 1);
  EXPECT_EQ(PrefCommentOptions, (std::array<int16_t, 2>{1, 0}));
  EXPECT_EQ(DefaultComments[0][0], "This schedule assumes that all payments are made ON the due date shown.");
  EXPECT_EQ(DefaultComments[0][1], "0");
  EXPECT_EQ(DefaultComments[4][0], "");
  EXPECT_EQ(bench_.session.ScheduleComments, DefaultComments);
  EXPECT_EQ(CouponOptions, (std::array<int32_t, 3>{0, 1, 1}));
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{5, 3, 2, 7}));
  EXPECT_EQ(CouponFields[1], (std::array<int32_t, 4>{4, 3, 5, 2}));
  EXPECT_EQ(SavedReportFont, (std::array<std::string, 3>{"Arial", "11.000", "Normal"}));
  EXPECT_EQ(DataFolder, bench_.program.ProgramFolder + "/Data");
  EXPECT_TRUE(bench_.ui.Asked().empty());
}

TEST_F(LoadPreferencesTest, EmptySectionLoadsTheBlankRules) {
  Write({});
  Load();
  EXPECT_EQ(PrefDefaultRate, "0.0000");
  EXPECT_EQ(PrefFrequency, 2);
  EXPECT_EQ(PrefFixedPrincipal, 1);  // blank reads as on
  EXPECT_EQ(PrefFullPayLast, 1);
  EXPECT_EQ(PrefNameFooter, 1);
  EXPECT_EQ(PrefToolTips, 1);
  EXPECT_EQ(PrefUseColor, 0);
  EXPECT_EQ(PrefYearTotals, 0);
  EXPECT_EQ(PrefCommentOptions, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(DefaultComments[0][0], "");
  EXPECT_EQ(DefaultComments[0][1], "");
  EXPECT_EQ(PrefPdfFont, "");
  EXPECT_EQ(PrefPdfSize, 0);
  EXPECT_EQ(CouponOptions, (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{5, 3, 2, 7}));
  EXPECT_EQ(SavedReportFont, (std::array<std::string, 3>{"Arial", "11.000", "Normal"}));
  EXPECT_EQ(DataFolder, bench_.program.ProgramFolder + "/Data");
  EXPECT_EQ(ReadBytes(path_), "[Prefs]\r\n");
}

TEST_F(LoadPreferencesTest, ValuesAreCorrectedByTheirRules) {
  struct Case {
    std::map<std::string, std::string> keys;
    std::function<void()> check;
  };
  const Case cases[] = {
      {{{"dsize", "799"}, {"dfont", "Tahoma"}}, [] { EXPECT_EQ(PrefReportSize, 11); }},
      {{{"dsize", "800"}}, [] { EXPECT_EQ(PrefReportSize, 8); }},
      {{{"dsize", "1050"}}, [] { EXPECT_EQ(SavedReportFont[1], "10.500"); }},
      // The size a PDF report can print at most, however large the number stored.
      {{{"dsize", "43000"}}, [] { EXPECT_EQ(PrefReportSize, 429); }},
      {{{"dsize", "100000000000000000000000000"}},
       [] {
         EXPECT_EQ(PrefReportSize, 429);
         EXPECT_EQ(SavedReportFont[1], "429.000");
       }},
      // The face goes into the HTML style sheet: a font name or the factory face.
      {{{"dsize", "1100"}, {"dfont", "Arial;} TD, TH, span, b {display:none} x {"}},
       [] { EXPECT_EQ(PrefReportFont, "Arial"); }},
      {{{"dsize", "1100"}, {"dfont", "Tahoma; color:#FFFFFF; background-image:url(x)"}},
       [] { EXPECT_EQ(PrefReportFont, "Arial"); }},
      {{{"dsize", "1100"}, {"dfont", "Times New Roman"}}, [] { EXPECT_EQ(PrefReportFont, "Times New Roman"); }},
      {{{"dsize", "1100"}, {"dfont", "Segoe UI-Light_2.0"}}, [] { EXPECT_EQ(PrefReportFont, "Segoe UI-Light_2.0"); }},
      {{{"dfont", "Tahoma"}, {"dbold", "Bold"}},
       [] { EXPECT_EQ(SavedReportFont, (std::array<std::string, 3>{"Arial", "11.000", "Normal"})); }},
      {{{"drate", "62500"}}, [] { EXPECT_EQ(PrefDefaultRate, "6.2500"); }},
      {{{"drate", "0"}}, [] { EXPECT_EQ(PrefDefaultRate, "0.0000"); }},
      {{{"drate", "-5"}}, [] { EXPECT_EQ(PrefDefaultRate, "0.0000"); }},
      {{{"drate", "abc"}}, [] { EXPECT_EQ(PrefDefaultRate, "0.0000"); }},
      {{{"dstyl", "3"}, {"drclr", "2"}}, [] { EXPECT_EQ(PrefReportStyle, 3); EXPECT_EQ(PrefRowColor, 2); }},
      {{{"dstyl", "4"}, {"drclr", "3"}}, [] { EXPECT_EQ(PrefReportStyle, 0); EXPECT_EQ(PrefRowColor, 0); }},
      {{{"dstyl", "-1"}}, [] { EXPECT_EQ(PrefReportStyle, 0); }},
      {{{"dcmt0", "Paid early1"}, {"dcmt1", " 0"}, {"dcmt2", "1"}},
       [] {
         EXPECT_EQ(DefaultComments[0], (std::array<std::string, 2>{"Paid early", "1"}));
         EXPECT_EQ(DefaultComments[1], (std::array<std::string, 2>{"", "0"}));
         EXPECT_EQ(DefaultComments[2], (std::array<std::string, 2>{"", "1"}));
       }},
      // A line longer than a text value is cut to keeps its text and its bold flag.
      {{{"dcmt3", std::string(1279, 'x') + "1"}},
       [] { EXPECT_EQ(DefaultComments[3], (std::array<std::string, 2>{std::string(1279, 'x'), "1"})); }},
      {{{"dcdesc1", "7"}, {"dcdesc2", "6,1,9"}},
       [] {
         EXPECT_EQ(CouponFields[0][1], 3);
         EXPECT_EQ(CouponFields[1][1], 3);
         EXPECT_EQ(CouponFields[0][2], 6);
         EXPECT_EQ(CouponFields[1][2], 1);
       }},
      {{{"dyrfisc0", "-3"}, {"dyrfisc1", "30"}}, [] { EXPECT_EQ(PrefFiscalYearEnd, (std::array<int32_t, 2>{0, 30})); }},
      {{{"dpdfopt", "1"}, {"dpdfpth", "  "}}, [] { EXPECT_EQ(PrefPdfViewerMode, 0); }},
      {{{"dpdfopt", "0"}, {"dpdfpth", "/usr/bin/viewer"}}, [] { EXPECT_EQ(PrefPdfViewerPath, ""); }},
      {{{"dpdfopt", "1"}, {"dpdfpth", " /usr/bin/viewer "}},
       [] { EXPECT_EQ(PrefPdfViewerMode, 1); EXPECT_EQ(PrefPdfViewerPath, "/usr/bin/viewer"); }},
      {{{"dltfee", "0"}, {"dlfdys", "15"}, {"dlfamt", "2500"}, {"dlfpct", "15000"}},
       [] {
         EXPECT_EQ(PrefLateFeeDays, 0);
         EXPECT_EQ(PrefLateFeeAmount, 0);
         EXPECT_EQ(PrefLateFeePercent, 0);
       }},
      {{{"dltfee", "1"}, {"dlfdys", "15"}, {"dlfamt", "2500"}, {"dlfpct", "15000"}},
       [] {
         EXPECT_EQ(PrefLateFeeDays, 15);
         EXPECT_DOUBLE_EQ(PrefLateFeeAmount, 25.0);
         EXPECT_DOUBLE_EQ(PrefLateFeePercent, 1.5);
       }},
      {{{"dltfee", "1"}, {"dlfamt", "-250"}}, [] { EXPECT_EQ(PrefLateFeeAmount, -250); }},
      {{{"dsmdt", "3"}}, [this] { EXPECT_EQ(bench_.engine.state.SemiMonthlyDays[0], 3); }},
      // A choice its list does not hold reads as the list's default, as a blank one does.
      {{{"dcalc", "-5"}}, [] { EXPECT_EQ(PrefInterestBasis, 0); }},
      {{{"dcalc", "3"}}, [] { EXPECT_EQ(PrefInterestBasis, 0); }},
      {{{"dcalc", "2"}}, [] { EXPECT_EQ(PrefInterestBasis, 2); }},
      {{{"dfreq", "99"}}, [] { EXPECT_EQ(PrefFrequency, 2); }},
      {{{"dfreq", "10"}}, [] { EXPECT_EQ(PrefFrequency, 2); }},
      {{{"dfreq", "-1"}}, [] { EXPECT_EQ(PrefFrequency, 2); }},
      {{{"dfreq", "17"}}, [] { EXPECT_EQ(PrefFrequency, 17); }},
      {{{"dsmdt", "5"}}, [this] {
         EXPECT_EQ(PrefSemiMonthly, 0);
         EXPECT_EQ(bench_.engine.state.SemiMonthlyDays[0], 0);
       }},
      {{{"dsmdt", "-2"}}, [] { EXPECT_EQ(PrefSemiMonthly, 0); }},
      {{{"dgfnt", "5"}}, [] { EXPECT_EQ(PrefGridFont, 0); }},
      {{{"dgfnt", "4"}}, [] { EXPECT_EQ(PrefGridFont, 4); }},
      {{{"dpfmt", "-1"}}, [] { EXPECT_EQ(PrefPdfFormat, 0); }},
      {{{"dpfmt", "2"}}, [] { EXPECT_EQ(PrefPdfFormat, 0); }},
      {{{"dyrtype", "2"}}, [] { EXPECT_EQ(PrefYearType, 0); }},
      {{{"dyrtype", "-1"}}, [] { EXPECT_EQ(PrefYearType, 0); }},
      {{{"dyrfisc0", "13"}, {"dyrfisc1", "31"}}, [] { EXPECT_EQ(PrefFiscalYearEnd, (std::array<int32_t, 2>{0, 31})); }},
      {{{"dyrfisc0", "12"}, {"dyrfisc1", "32"}}, [] { EXPECT_EQ(PrefFiscalYearEnd, (std::array<int32_t, 2>{12, 0})); }},
      // The day list of the month holds that month's days only.
      {{{"dyrfisc0", "6"}, {"dyrfisc1", "31"}}, [] { EXPECT_EQ(PrefFiscalYearEnd, (std::array<int32_t, 2>{6, 0})); }},
      {{{"dyrfisc0", "2"}, {"dyrfisc1", "28"}}, [] { EXPECT_EQ(PrefFiscalYearEnd, (std::array<int32_t, 2>{2, 28})); }},
      {{{"dpdfopt", "2"}, {"dpdfpth", "/usr/bin/viewer"}},
       [] {
         EXPECT_EQ(PrefPdfViewerMode, 0);
         EXPECT_EQ(PrefPdfViewerPath, "");
       }},
      {{{"dpdfopt", "-1"}}, [] { EXPECT_EQ(PrefPdfViewerMode, 0); }},
      // A number that is not wholly a whole number reads as a blank one does,
      // not as the digits it begins with or as 0.
      {{{"dfreq", "x"}}, [] { EXPECT_EQ(PrefFrequency, 2); }},
      {{{"dfreq", "9.5"}}, [] { EXPECT_EQ(PrefFrequency, 2); }},
      {{{"dfreq", "1e1"}}, [] { EXPECT_EQ(PrefFrequency, 2); }},
      {{{"dcalc", "2abc"}}, [] { EXPECT_EQ(PrefInterestBasis, 0); }},
      {{{"dsmdt", "3x"}}, [this] { EXPECT_EQ(bench_.engine.state.SemiMonthlyDays[0], 0); }},
      {{{"dfix", "0x"}, {"dfull", "0.0"}}, [] {
         EXPECT_EQ(PrefFixedPrincipal, 1);
         EXPECT_EQ(PrefFullPayLast, 1);
       }},
      {{{"dfix", " 0 "}, {"dfull", "+0"}}, [] {
         EXPECT_EQ(PrefFixedPrincipal, 0);
         EXPECT_EQ(PrefFullPayLast, 0);
       }},
      {{{"dstyl", "2abc"}, {"dyrtype", "1x"}}, [] {
         EXPECT_EQ(PrefReportStyle, 0);
         EXPECT_EQ(PrefYearType, 0);
       }},
      {{{"dltfee", "1"}, {"dlfdys", "15days"}, {"dlfamt", "2500x"}, {"dlfpct", "1.5e4"}},
       [] {
         EXPECT_EQ(PrefLateFeeDays, 0);
         EXPECT_EQ(PrefLateFeeAmount, 0);
         EXPECT_EQ(PrefLateFeePercent, 0);
       }},
      {{{"dltfee", "1x"}, {"dlfdys", "15"}}, [] {
         EXPECT_EQ(PrefLateFee, 0);
         EXPECT_EQ(PrefLateFeeDays, 0);
       }},
      {{{"dgfnt", "3x"}, {"dpdfsz", "12pt"}}, [] {
         EXPECT_EQ(PrefGridFont, 0);
         EXPECT_EQ(PrefPdfSize, 0);
       }},
      {{{"dsize", "1200x"}}, [] { EXPECT_EQ(PrefReportSize, 11); }},
      // A coupon row of other than two whole numbers is the factory's row.
      {{{"dcdesc1", "6x,1"}, {"dcdesc2", "6,1.5"}, {"dcdesc3", " 4 , 1 ,9"}},
       [] {
         EXPECT_EQ(CouponFields[0][1], 3);
         EXPECT_EQ(CouponFields[1][1], 3);
         EXPECT_EQ(CouponFields[0][2], 2);
         EXPECT_EQ(CouponFields[1][2], 5);
         EXPECT_EQ(CouponFields[0][3], 4);
         EXPECT_EQ(CouponFields[1][3], 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.begin()->first + "=" + c.keys.begin()->second);
    Write(c.keys);
    Load();
    c.check();
  }
}

TEST_F(LoadPreferencesTest, RateFollowsTheLocaleSeparators) {
  LocaleSetup(CommaLocale());
  Write({{"drate", "62500"}});
  Load();
  EXPECT_EQ(PrefDefaultRate, "6,2500");
}

TEST_F(LoadPreferencesTest, NegativeGridFontIsCorrectedByTheControlsFontAndStored) {
  for (const bool dialogFont : {true, false}) {
    Write({{"dgfnt", "-1"}});
    Load(dialogFont);
    EXPECT_EQ(PrefGridFont, dialogFont ? 0 : 1);
    EXPECT_EQ(Stored("dgfnt"), dialogFont ? "0" : "1");
  }
}

TEST_F(LoadPreferencesTest, VanishedDataFolderIsResetOnceWithAMessage) {
  const std::string gone = bench_.program.ProgramFolder + "/gone";
  std::filesystem::remove_all(bench_.program.ProgramFolder + "/Data");
  std::filesystem::create_directories(bench_.program.ProgramFolder + "/prefs");
  path_ = bench_.program.ProgramFolder + "/prefs/Deviru.daz";
  Write({{"ddir", gone}});
  bench_.ui.Answer(mb::IdOk);
  Load();
  const std::string own = bench_.program.ProgramFolder + "/Data";
  ASSERT_EQ(bench_.ui.Asked().size(), 1u);
  EXPECT_EQ(bench_.ui.Asked()[0].title, "Illegal path...");
  EXPECT_EQ(bench_.ui.Asked()[0].flags, mb::Ok | mb::IconExclamation);
  EXPECT_EQ(bench_.ui.Asked()[0].text,
            "Unable to locate your 'default' data folder [ " + gone + " ]...\r\n\r\n" +
                "Resetting your default data path to the application's original location [ " + own +
                " ] to prevent unexpected file access errors.  You should select File > Preferences... from the "
                "main menu to reset your default data path to a valid location containing your saved data files.");
  EXPECT_TRUE(std::filesystem::is_directory(own));
  EXPECT_EQ(DataFolder, own);
  EXPECT_EQ(Stored("ddir"), own);
  EXPECT_EQ(Stored("ddrv"), own.substr(0, 2));

  Load();
  EXPECT_EQ(bench_.ui.Asked().size(), 1u);
}

}  // namespace
