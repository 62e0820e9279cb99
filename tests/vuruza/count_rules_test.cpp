// The interest-free and interest-only counts and the two options that follow them.
#include <gtest/gtest.h>

#include "count_rules.h"

namespace {

const EqualizeTerms kCalc{0, true, true};  // payment 0, "Calc pymt if zero?" Yes, fixed rate

TEST(CountRulesTest, EqualizeNeedsAllFour) {
  EXPECT_TRUE(EqualizeApplies(3, kCalc));
  EXPECT_FALSE(EqualizeApplies(0, kCalc));
  EXPECT_FALSE(EqualizeApplies(3, {850, true, true}));
  EXPECT_FALSE(EqualizeApplies(3, {0, false, true}));
  EXPECT_FALSE(EqualizeApplies(3, {0, true, false}));
}

struct Expect {
  bool zeroOther, otherEnabled, equalizeEnabled, equalizeToNo, extendEnabled, extendToNo;
};

void Check(const CountFollowUp& up, const Expect& e, const char* what) {
  EXPECT_EQ(up.zeroOtherCount, e.zeroOther) << what;
  EXPECT_EQ(up.otherCountEnabled, e.otherEnabled) << what;
  EXPECT_EQ(up.equalizeEnabled, e.equalizeEnabled) << what;
  EXPECT_EQ(up.equalizeToNo, e.equalizeToNo) << what;
  EXPECT_EQ(up.extendEnabled, e.extendEnabled) << what;
  EXPECT_EQ(up.extendToNo, e.extendToNo) << what;
}

TEST(CountRulesTest, InterestFree) {
  Check(InterestFreeFollowUp(2, 0, kCalc, false), {true, false, true, false, false, false}, "typed 2");
  Check(InterestFreeFollowUp(2, 0, {850, true, true}, false), {true, false, false, false, false, false}, "payment, typed");
  Check(InterestFreeFollowUp(2, 0, {850, true, true}, true), {true, false, false, true, false, false}, "payment, left");
  Check(InterestFreeFollowUp(0, 3, kCalc, true), {false, true, false, true, true, false}, "0 beside 3 only");
  Check(InterestFreeFollowUp(0, 0, kCalc, false), {false, true, false, false, false, false}, "0 beside 0");
}

TEST(CountRulesTest, InterestOnly) {
  Check(InterestOnlyFollowUp(3, 0, kCalc, false), {true, false, false, false, true, false}, "typed 3");
  Check(InterestOnlyFollowUp(3, 2, kCalc, true), {true, false, false, true, true, false}, "3 over 2 free");
  Check(InterestOnlyFollowUp(0, 0, kCalc, false), {false, true, false, false, false, false}, "deleted");
  Check(InterestOnlyFollowUp(0, 0, kCalc, true), {false, true, false, true, false, true}, "left at 0");
  Check(InterestOnlyFollowUp(0, 2, kCalc, true), {false, true, true, false, false, true}, "0 beside 2 free");
}

TEST(CountRulesTest, CountsByRate) {
  struct Case {
    double rate;
    int only;
    bool freeEnabled, onlyEnabled;
  };
  const Case cases[] = {{0, 0, false, false}, {0, 2, false, false}, {8.5, 2, false, true}, {8.5, 0, true, true}};
  for (const Case& c : cases) {
    const CountFieldStates states = CountFieldsForRate(c.rate, c.only);
    EXPECT_EQ(states.interestFreeEnabled, c.freeEnabled) << c.rate << " " << c.only;
    EXPECT_EQ(states.interestOnlyEnabled, c.onlyEnabled) << c.rate << " " << c.only;
  }
}

}  // namespace
