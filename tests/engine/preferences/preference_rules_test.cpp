// The preferences window's rules that need no window: frequency against interest
// basis, the font labels, the PDF lists and the two paths.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "basis_conflict.h"
#include "data_file_workbench.h"
#include "preference_rules.h"

namespace {

TEST(PreferenceRulesTest, FrequencyDecidesTheInterestBases) {
  struct Case {
    bool canadian;
    int item;
    int selected;
    int stored;
    AccrualChoice expected;
  } cases[] = {
      // Canadian and semi-monthly: 360/360 only, whatever was selected.
      {true, 0, 2, 1, {{true, false, false}, 0}},
      {true, 6, -1, 0, {{true, false, false}, 0}},
      {false, 5, 1, 1, {{true, false, false}, 0}},
      {false, 8, 2, 2, {{true, false, false}, 0}},
      // Weekly and bi-weekly leave 360/360 for the saved exact-day basis, else 365/365.
      {false, 9, 0, 2, {{false, true, true}, 2}},
      {false, 9, 0, 1, {{false, true, true}, 1}},
      {false, 9, 0, 0, {{false, true, true}, 1}},
      {false, 1, 2, 2, {{false, true, true}, 1}},  // 365/360 selected already: 365/365
      {false, 1, 1, 2, {{false, true, true}, 1}},
      // The others allow all three and keep the selection.
      {false, 0, 2, 0, {{true, true, true}, 2}},
      {false, 2, 0, 1, {{true, true, true}, 0}},
      {false, 3, -1, 1, {{true, true, true}, -1}},
      {false, 4, 1, 0, {{true, true, true}, 1}},
  };
  for (const Case& c : cases) {
    const AccrualChoice got = AccrualForFrequency(c.canadian, c.item, c.selected, c.stored);
    EXPECT_EQ(got.enabled, c.expected.enabled) << c.canadian << " item " << c.item << " from " << c.selected;
    EXPECT_EQ(got.selected, c.expected.selected) << c.canadian << " item " << c.item << " from " << c.selected;
  }
}

// Which frequency needs which basis is the loan terms' rule (its table test
// covers every pair); Save tells each conflict in its own words.
TEST(PreferenceRulesTest, SaveTellsEachConflictInItsOwnWords) {
  EXPECT_EQ(FrequencyConflictText(BasisConflict::NeedsExactDays),
            "Bi-weekly and Weekly payment schedules REQUIRE that interest be calculated using exact number of "
            "days.\r\n\r\nDo you want to reset the calculation method to 'Exact Days' (365/365) now?");
  EXPECT_EQ(FrequencyConflictText(BasisConflict::NeedsEqualMonths),
            "Semi-monthly payment schedules REQUIRE that interest be calculated using 360/360 interest calculations "
            "(equal 30 day months).\r\n\r\nDo you want to reset the calculation method to 'Equal 30 Day Months' now?");
  EXPECT_EQ(FrequencyConflictText(BasisConflict::CanadianNeedsEqualMonths),
            "ALL Canadian Mortgage loans are computed using 360/360 interest calculations (equal 30 day months)."
            "\r\n\r\nThe interest accrual option will be changed to an 'Equal 30 Day Months' basis.");
  EXPECT_EQ(FrequencyConflictText(BasisConflict::None), "");
}

TEST(PreferenceRulesTest, SavedFrequencyOutsideTheListsShowsMonthly) {
  const std::pair<int, int> cases[] = {{-1, 2}, {0, 0}, {9, 9}, {10, 2}, {11, 11}, {17, 17}, {18, 2}, {25, 2}};
  for (auto [stored, shown] : cases) EXPECT_EQ(ShownPrefFrequency(stored), shown) << stored;
}

TEST(PreferenceRulesTest, FontLabelsHaveTheirTwoForms) {
  EXPECT_EQ(ReportFontLabel("Arial", 11, "Normal"), "Arial - 11 pt. - Normal");
  EXPECT_EQ(ReportFontLabel("Times New Roman", 10.5, "Bold"), "Times New Roman - 10 pt. - Bold");
  EXPECT_EQ(ChosenFontLabel("Arial", 11, "normal"), "Arial - 11pt. - normal weight");
  EXPECT_EQ(ChosenFontLabel("Tahoma", 10.5, "Bold"), "Tahoma - 11pt. - Bold weight");
}

TEST(PreferenceRulesTest, PdfListsFromTheSavedFont) {
  EXPECT_EQ(PdfFontItem("Arial"), 0);
  EXPECT_EQ(PdfFontItem("times new roman"), 1);
  EXPECT_EQ(PdfFontItem("Courier (not recommended)"), 2);
  EXPECT_EQ(PdfFontItem("Cour"), 0);
  EXPECT_EQ(PdfFontItem(""), 0);
  const std::pair<double, int> sizes[] = {{8, 0}, {9, 1}, {11, 3}, {12, 4}, {14, 3}, {0, 3}, {7.6, 0}, {12.4, 4}};
  for (auto [points, item] : sizes) EXPECT_EQ(PdfSizeItem(points), item) << points;
  EXPECT_EQ(PdfWeightItem("Bold"), 1);
  EXPECT_EQ(PdfWeightItem("bold"), 0);
  EXPECT_EQ(PdfWeightItem("Normal"), 0);
}

TEST(PreferenceRulesTest, AcceptedFolderLosesOneFinalSeparatorButNeverTheRoot) {
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/"},          {"/home/loans/", "/home/loans"}, {"/home/loans", "/home/loans"},
      {"C:\\", "C:"},      {"//", "/"},                     {"", ""},
  };
  for (auto [selected, accepted] : cases) EXPECT_EQ(AcceptedDataFolder(selected), accepted) << selected;
}

TEST(PreferenceRulesTest, ViewerMustBeARunnableFile) {
  ScratchFolder folder;
  const std::string program = folder.File("viewer"), text = folder.File("viewer.EXE");
  std::ofstream(program) << "#!/bin/sh\n";
  std::ofstream(text) << "not a program\n";
  namespace fs = std::filesystem;
  fs::permissions(program, fs::perms::owner_all);
  fs::permissions(text, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(IsExecutableFile(program));
  EXPECT_FALSE(IsExecutableFile(text));  // the name is no help
  EXPECT_FALSE(IsExecutableFile(folder.Path()));
  EXPECT_FALSE(IsExecutableFile(folder.File("missing")));
  EXPECT_FALSE(IsExecutableFile(""));
}

}  // namespace
