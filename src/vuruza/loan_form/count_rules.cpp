#include "count_rules.h"

bool EqualizeApplies(int interestFree, const EqualizeTerms& terms) {
  return interestFree > 0 && terms.payment == 0 && terms.calcIfZero && terms.fixedRate;
}

CountFollowUp InterestFreeFollowUp(int interestFree, int interestOnly, const EqualizeTerms& terms, bool leaving) {
  CountFollowUp up;
  up.equalizeEnabled = EqualizeApplies(interestFree, terms);
  up.equalizeToNo = leaving && !up.equalizeEnabled;
  up.zeroOtherCount = interestFree > 0;
  up.otherCountEnabled = interestFree <= 0;
  const int onlyAfter = up.zeroOtherCount ? 0 : interestOnly;
  up.extendEnabled = interestFree <= 0 && onlyAfter >= 1;
  return up;
}

CountFollowUp InterestOnlyFollowUp(int interestOnly, int interestFree, const EqualizeTerms& terms, bool leaving) {
  CountFollowUp up;
  up.extendEnabled = interestOnly > 0;
  up.extendToNo = leaving && !up.extendEnabled;
  up.zeroOtherCount = interestOnly > 0;
  up.otherCountEnabled = interestOnly <= 0;
  const int freeAfter = up.zeroOtherCount ? 0 : interestFree;
  up.equalizeEnabled = EqualizeApplies(freeAfter, terms);
  up.equalizeToNo = leaving && !up.equalizeEnabled;
  return up;
}

CountFieldStates CountFieldsForRate(double rate, int interestOnly) {
  if (rate == 0) return {false, false};
  return {interestOnly < 1, true};
}
