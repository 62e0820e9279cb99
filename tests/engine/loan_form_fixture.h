#pragma once
// A loan form in memory, filled the way a data file describes a loan, and a
// scripted user, in the "." or the "," test locale.
#include <gtest/gtest.h>

#include <string>

#include "currency64.h"
#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "number_masks.h"
#include "number_text.h"
#include "schedule_grid.h"
#include "scripted_ui.h"
#include "test_locales.h"
#include "whole_number.h"

// Loan terms in the data file's units: money in cents, the rate in
// ten-thousandths of a percent, dates as year, month, day.
struct LoanTerms {
  long long prin = 10000000;
  long long lnrt = 60000;
  int calc = 0;
  int fixvar = 0;
  int freq = FreqMonthly;
  int term = 360;  // months, or weeks for the weekly kinds
  int clcpmt = 1;
  long long ppmt = 0;
  int oddy = 0;
  int fixd = 0;
  int bldu = 0;
  int noint = 0;
  int intonly = 0;
  int xtnd = 1;
  int eqpmt = 0;
  long long insesc = 0, taxesc = 0, othesc = 0;
  int lndt[3] = {2024, 1, 1};
  int pmt1[3] = {2024, 2, 1};
};

enum class TestLocale { Dot, Comma };

inline std::string LocaleName(const testing::TestParamInfo<TestLocale>& info) {
  return info.param == TestLocale::Dot ? "DotLocale" : "CommaLocale";
}

inline void UseLocale(TestLocale locale) {
  LocaleSetup(locale == TestLocale::Dot ? DotLocale() : CommaLocale());
}

inline std::string DateText(int y, int m, int d) {
  return FormatDate64Locale(Date64Make(y, m, d, 0, 0, 0));
}

// Cents as an amount field shows them, every digit kept however large.
inline std::string CentsText(long long cents) { return FormatCurrencyAmount(cents * 100, 2, 0); }

class LoanForm {
 public:
  MemoryForm form;
  ProgramState program;
  ScriptedUi ui;
  LoanEngine engine{form, ui, program};

  LoanForm() {
    AddLoanFormItems(form);
    form.SetState(GadgetPrintNumbers, 0);
  }

  void Fill(const LoanTerms& t) {
    form.SetText(GadgetLoanAmount, CentsText(t.prin));
    form.SetText(GadgetInterestRate, FormatNumber(t.lnrt / 10000.0, "##0.0000", true));
    form.SetState(GadgetInterestBasis, t.calc);
    form.SetState(GadgetRateType, t.fixvar);
    form.SetText(GadgetContractDate, DateText(t.lndt[0], t.lndt[1], t.lndt[2]));
    SetFrequency(t.freq);
    const bool weekly = IsWeeklyType(FrequencyItems[t.freq].periodsCode);
    form.SetText(GadgetTermYears, weekly ? "0" : FormatNumber(t.term / 12, "##0", false));
    form.SetText(GadgetTermMonths, weekly ? "0" : FormatNumber(t.term % 12, "##0", false));
    form.SetText(GadgetTermWeeks, weekly ? FormatNumber(t.term, "#########0", false) : "0");
    form.SetText(GadgetPeriodicPayment, CentsText(t.ppmt));
    form.SetState(GadgetCalcIfZero, t.clcpmt);
    form.SetText(GadgetFirstPaymentDate, DateText(t.pmt1[0], t.pmt1[1], t.pmt1[2]));
    // As a data file holds them: the mask has no room for the sign of -100 or less.
    form.SetText(GadgetOddDays, WholeNumberText(t.oddy));
    form.SetState(GadgetFixedPrincipal, t.fixd);
    form.SetState(GadgetFullPayLast, t.bldu);
    form.SetText(GadgetInsuranceEscrow, CentsText(t.insesc));
    form.SetText(GadgetTaxEscrow, CentsText(t.taxesc));
    form.SetText(GadgetOtherPayment, CentsText(t.othesc));
    // The counts as their fields show them once left: 1,040 with its thousands grouped.
    form.SetText(GadgetInterestFreeCount, FormatNumber(t.noint, PaymentCountMask, false));
    form.SetState(GadgetEqualize, t.eqpmt);
    form.SetEnabled(GadgetEqualize, t.noint > 0);
    form.SetText(GadgetInterestOnlyCount, FormatNumber(t.intonly, PaymentCountMask, false));
    form.SetState(GadgetExtend, t.xtnd);
    form.SetEnabled(GadgetExtend, t.intonly > 0);
  }

  // As the frequency list's handler leaves the form: the term fields of the
  // frequency's kind are shown.
  void SetFrequency(int index) {
    form.SetState(GadgetFrequency, index);
    const bool weekly = IsWeeklyType(FrequencyItems[index].periodsCode);
    form.SetVisible(GadgetTermWeeks, weekly);
    form.SetVisible(GadgetTermYears, !weekly);
    form.SetVisible(GadgetTermMonths, !weekly);
  }

  int Rows() const { return form.ListRowCount(GadgetScheduleGrid); }
  const AmortizationGrid::Row& Row(int number) const {
    return engine.state.ScheduleGrid[number - 1];
  }
};

// Money cells without the blank a currency pattern may leave where its (empty)
// symbol would stand.
inline std::string Amount(const std::string& cell) {
  return cell.substr(0, cell.find_last_not_of(' ') + 1);
}

// Row `number` (from 1) against date, payment, interest, principal and
// balance as the "." locale writes them.
inline void ExpectRow(const LoanForm& loan, int number, const std::string& date,
                      const std::string& payment, const std::string& interest,
                      const std::string& principal, const std::string& balance) {
  SCOPED_TRACE("row " + std::to_string(number));
  ASSERT_LE(number, loan.Rows());
  const auto& row = loan.Row(number);
  if (!date.empty()) {
    const int y = std::stoi(date.substr(0, 4)), m = std::stoi(date.substr(5, 2)),
        d = std::stoi(date.substr(8, 2));
    EXPECT_EQ(row[ColDate], DateText(y, m, d));
  }
  if (!payment.empty()) {
    EXPECT_EQ(Amount(row[ColPayment]), InLocale(payment));
  }
  if (!interest.empty()) {
    EXPECT_EQ(Amount(row[ColInterest]), InLocale(interest));
  }
  if (!principal.empty()) {
    EXPECT_EQ(Amount(row[ColPrincipal]), InLocale(principal));
  }
  if (!balance.empty()) {
    EXPECT_EQ(Amount(row[ColBalance]), InLocale(balance));
  }
  // The list shows the grid row in its columns 1 to 8.
  for (int column = ColDate; column <= ColBalance; ++column)
    EXPECT_EQ(loan.form.ListCell(GadgetScheduleGrid, number - 1, column + 1), row[column]);
}
