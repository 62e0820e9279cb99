// The coupon design in the preferences file: the seven keys, written together
// or not at all, the preferences in memory following the file, and the next
// start reading the design back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "coupon_design_keys.h"
#include "data_file_workbench.h"
#include "ini_file.h"
#include "load_preferences.h"
#include "pdf_test_support.h"
#include "preferences.h"

using namespace pdftest;

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

class CouponDesignKeysTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    CouponOptions = {0, 1, 1};
    CouponFields = {{{5, 3, 2, 7}, {4, 3, 5, 2}}};
  }
};

TEST_F(CouponDesignKeysTest, FactoryAndChangedDesigns) {
  EXPECT_EQ(CouponDesignKeys({}), (Keys{{"dccomp0", "0"}, {"dccomp1", "1"}, {"dccomp2", "1"}, {"dcdesc0", "5,4"},
                                        {"dcdesc1", "3,3"}, {"dcdesc2", "2,5"}, {"dcdesc3", "7,2"}}));
  EXPECT_EQ(CouponDesignKeys({{1, 0, 0}, {7, 0, 1, 6}}),
            (Keys{{"dccomp0", "1"}, {"dccomp1", "0"}, {"dccomp2", "0"}, {"dcdesc0", "7,2"}, {"dcdesc1", "0,-99"},
                  {"dcdesc2", "1,-1"}, {"dcdesc3", "6,7"}}));
}

TEST_F(CouponDesignKeysTest, SavedKeysKeepTheRestOfTheFile) {
  const std::string ini = Path("Deviru.daz");
  WriteFile(ini, "; lender's file\r\n[Prefs]\r\nName=First Bank\r\ndcdesc0=1,-1\r\n[Other]\r\nx=1\r\n");
  ASSERT_TRUE(SaveCouponDesign({{1, 0, 1}, {7, 4, 0, 6}}, ini).ok());
  EXPECT_EQ(ReadPref("Prefs", "Name", ini), "First Bank");
  EXPECT_EQ(ReadPref("Other", "x", ini), "1");
  EXPECT_EQ(ReadPref("Prefs", "dccomp0", ini), "1");
  EXPECT_EQ(ReadPref("Prefs", "dccomp1", ini), "0");
  EXPECT_EQ(ReadPref("Prefs", "dcdesc0", ini), "7,2");
  EXPECT_EQ(ReadPref("Prefs", "dcdesc1", ini), "4,1");
  EXPECT_EQ(ReadPref("Prefs", "dcdesc2", ini), "0,-99");
  EXPECT_EQ(ReadPref("Prefs", "dcdesc3", ini), "6,7");
  EXPECT_EQ(Count(ReadFile(ini), "dcdesc0"), 1);
  EXPECT_EQ(CouponOptions, (std::array<int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{7, 4, 0, 6}));
  EXPECT_EQ(CouponFields[1], (std::array<int32_t, 4>{2, 1, -99, 7}));
}

TEST_F(CouponDesignKeysTest, ASavedDesignIsTheOneTheNextStartLoads) {
  TestBench bench;
  bench.program.ProgramFolder = Path("program");
  const std::string ini = Path("Deviru.daz");
  WriteFile(ini, ReadFile(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz"));
  ASSERT_TRUE(SaveCouponDesign({{1, 0, 1}, {7, 4, 0, 6}}, ini).ok());
  CouponOptions = {};
  CouponFields = {};
  ASSERT_EQ(LoadPreferences(bench.bench, {ini, true}), 1);
  EXPECT_EQ(CouponOptions, (std::array<int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{7, 4, 0, 6}));
  EXPECT_EQ(CouponFields[1], (std::array<int32_t, 4>{2, 1, -99, 7}));
}

TEST_F(CouponDesignKeysTest, ReadOnlyFileChangesNothing) {
  const std::string ini = Path("Deviru.daz");
  const std::string before = "[Prefs]\r\ndccomp0=0\r\n";
  WriteFile(ini, before);
  chmod(ini.c_str(), 0444);
  EXPECT_FALSE(SaveCouponDesign({{1, 1, 1}, {1, 1, 1, 1}}, ini).ok());
  EXPECT_EQ(ReadFile(ini), before);
  EXPECT_EQ(CouponOptions, (std::array<int32_t, 3>{0, 1, 1}));
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{5, 3, 2, 7}));
}

}  // namespace
