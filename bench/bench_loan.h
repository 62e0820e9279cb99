#pragma once
// What the engine benchmarks share: the test locale, a file-dialog port that is
// never asked, the engine on a form in memory, and the long weekly loan they measure.
#include "date64.h"
#include "date_text.h"
#include "file_dialog_doubles.h"
#include "form.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "memory_form.h"
#include "memory_workbench.h"
#include "test_locales.h"

// 250,000.00 at 6.5 % on the 365/365 basis, paid weekly for 40 years (2,080 rows),
// with the payment left for the engine to derive; the form's lists already
// filled. Every list has its item selected, as on the window: a loan saved with
// a list left without one is a file the loader refuses.
inline void FillWeeklyFortyYearsTerms(Form& form) {
  form.SetText(GadgetLoanAmount, "250,000.00");
  form.SetText(GadgetInterestRate, "6.5000");
  form.SetState(GadgetInterestBasis, Basis365x365);
  form.SetState(GadgetRateType, RateFixed);
  form.SetState(GadgetFrequency, FreqWeekly);
  form.SetText(GadgetTermWeeks, "2080");
  form.SetText(GadgetPeriodicPayment, "0.00");
  form.SetState(GadgetCalcIfZero, 1);
  form.SetState(GadgetFixedPrincipal, 0);
  form.SetState(GadgetFullPayLast, 1);
  form.SetState(GadgetEqualize, 0);
  form.SetState(GadgetExtend, 0);
  form.SetText(GadgetContractDate, FormatDate64Locale(Date64Make(2024, 1, 1, 0, 0, 0)));
  form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(Date64Make(2024, 1, 8, 0, 0, 0)));
}

inline void FillWeeklyFortyYears(MemoryForm& form) {
  AddLoanFormItems(form);
  FillWeeklyFortyYearsTerms(form);
}
