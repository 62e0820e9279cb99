// The loan calculator's weekly payment on the 365/365 basis: from 15 whole
// years (780 weeks) on it is one cent more than the corrected annuity.
#include <gtest/gtest.h>

#include "calculator_bench.h"
#include "ids.h"

namespace {

TEST(WeeklyPayment, IsRaisedByACentFrom780WeeksOn) {
  struct Case {
    const char* weeks;
    const char* payment;
  };
  // The annuity at the corrected rate is 194.4477 over 779 weeks and 194.2936 over 780.
  for (const Case& c : {Case{"779", "194.45"}, Case{"780", "194.30"}}) {
    SCOPED_TRACE(c.weeks);
    CalculatorBench calc;
    calc.Choose(calc_kind::Weekly, 1);
    calc.Enter("100,000.00", "6.0000", "0.00", "0", "0", c.weeks);
    EXPECT_EQ(calc.Calculate(), 0);
    EXPECT_EQ(calc.form.Text(GadgetCalcPayment), c.payment);
  }
}

}  // namespace
