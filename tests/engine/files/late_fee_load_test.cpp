// The late-fee terms come back from a data file in their fields' own masks, so
// a term the field holds loses no digit on the way.
#include "data_file_load.h"

#include <gtest/gtest.h>

#include <string>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "locale_settings.h"
#include "preferences.h"
#include "test_locales.h"

namespace {

TEST(LateFeeLoad, WideTermsKeepEveryDigit) {
  LocaleSetup(DotLocale());
  ScratchFolder folder;
  TestBench t;
  t.program.ProgramFolder = folder.Path();
  const struct {
    const char* lines;
    const char* days;
    const char* percent;
  } cases[] = {
      {"lf0=1\r\nlf1=15\r\nlf3=52500\r\n", "15", "5.2500"},
      {"lf0=1\r\nlf1=1500\r\nlf3=1500000\r\n", "1500", "150.0000"},
      {"lf0=1\r\nlf1=99999\r\nlf3=9999999\r\n", "99999", "999.9999"},
  };
  for (const auto& c : cases) {
    const std::string path = folder.File("late.vnx");
    WriteBytes(path, std::string("[version]\r\nver=10.0\r\n[coupons]\r\n") + c.lines);
    ASSERT_EQ(LoadDataFile(t.bench, path), 1);
    EXPECT_EQ(t.form.Text(GadgetLateFeeDays), c.days);
    EXPECT_EQ(t.form.Text(GadgetLateFeePercent), c.percent);
  }
}

// A loan that stored no late-fee terms takes the preference defaults, but
// none that its fields cannot show whole.
TEST(LateFeeLoad, DefaultsWiderThanTheFieldsAreNotTaken) {
  LocaleSetup(DotLocale());
  ScratchFolder folder;
  TestBench t;
  t.program.ProgramFolder = folder.Path();
  PrefLateFeeDays = 123456;
  PrefLateFeeAmount = 0;
  PrefLateFeePercent = 1234.5678;
  const std::string path = folder.DataFile("[coupons]\r\nlf0=1\r\nlf1=0\r\nlf2=0\r\nlf3=0\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  EXPECT_EQ(t.form.Text(GadgetLateFeeDays), "0");
  EXPECT_EQ(t.form.Text(GadgetLateFeePercent), "0.0000");
  PrefLateFeeAmount = 1234567890.15;
  PrefLateFeePercent = 0;
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  EXPECT_EQ(t.form.Text(GadgetLateFeeAmount), "0.00");
  PrefLateFeeDays = 0;
  PrefLateFeeAmount = 0;
}

}  // namespace
