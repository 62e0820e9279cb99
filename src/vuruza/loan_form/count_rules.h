#pragma once
// The interest-free and interest-only counts exclude each other, and the
// equalize-payments and extend-schedule options apply only while their count does.

// What else the equalize option needs besides a positive interest-free count.
struct EqualizeTerms {
  double payment = 0;       // the periodic payment's value
  bool calcIfZero = false;  // "Calc pymt if zero?" on "Yes"
  bool fixedRate = false;   // rate type "Fixed Rate"
};

bool EqualizeApplies(int interestFree, const EqualizeTerms& terms);

// What a count's handler does to the other count and to the two options.
// While the user types (`leaving` false) the options keep their values.
struct CountFollowUp {
  bool zeroOtherCount = false;  // the other count is set to "0"
  bool otherCountEnabled = true;
  bool equalizeEnabled = false;
  bool equalizeToNo = false;
  bool extendEnabled = false;
  bool extendToNo = false;
};

CountFollowUp InterestFreeFollowUp(int interestFree, int interestOnly, const EqualizeTerms& terms, bool leaving);
CountFollowUp InterestOnlyFollowUp(int interestOnly, int interestFree, const EqualizeTerms& terms, bool leaving);

// A rate of zero leaves no interest to free or to pay alone: both counts are
// disabled; otherwise the interest-free count yields to an interest-only one.
struct CountFieldStates {
  bool interestFreeEnabled = false;
  bool interestOnlyEnabled = false;
};
CountFieldStates CountFieldsForRate(double rate, int interestOnly);
