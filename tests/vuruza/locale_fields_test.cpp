// Money and rate fields start as zero in the user's decimal separator.
#include <gtest/gtest.h>

#include "ids.h"
#include "qt_form.h"
#include "shell_test_env.h"

namespace {

class LocaleFieldsTest : public ShellTest {
 protected:
  void SetUp() override {
    UseLocale(",", ".");
    Build();
  }
};

TEST_F(LocaleFieldsTest, CommaSeparatorStartsMoneyAndRateFields) {
  QtForm form;
  const int money[] = {246, 252, 255, 256, 257, 354, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 405};
  const int rates[] = {247, 355, 406};
  for (int id : money) EXPECT_EQ(form.Text(static_cast<GadgetId>(id)), "0,00") << id;
  for (int id : rates) EXPECT_EQ(form.Text(static_cast<GadgetId>(id)), "0,0000") << id;
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "0");
}

}  // namespace
