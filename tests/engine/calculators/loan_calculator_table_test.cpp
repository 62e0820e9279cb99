// The loan calculator solves each of amount, rate, term and payment for every
// kind of frequency on every accrual basis, with the questions and notes that
// the kind and the basis bring.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calculator_bench.h"
#include "ids.h"
#include "message_box_codes.h"

namespace {

enum class Kind { Monthly, BiWeekly, Weekly, SemiMonthly, MonthlyCdn, AccelBiWeeklyCdn, AccelWeeklyCdn };
enum class Unknown { Payment, Rate, Term, Amount };

struct Row {
  Kind kind;
  int basis;
  Unknown unknown;
  const char* amount;
  const char* rate;
  const char* term;  // "years/months" or weeks
  const char* payment;
  std::vector<std::string> titles;
};

// 100,000.00 at 6 % over 30 years (Canadian: 25), the payment solved first and
// then given to find each other value.
const Row kRows[] = {
    {Kind::Monthly, 0, Unknown::Payment, "100,000.00", "6.0000", "30/0", "599.55", {}},
    {Kind::Monthly, 0, Unknown::Rate, "100,000.00", "6.0000", "30/0", "599.55", {}},
    {Kind::Monthly, 0, Unknown::Term, "100,000.00", "6.0000", "30/0", "599.55", {}},
    {Kind::Monthly, 0, Unknown::Amount, "99,999.91", "6.0000", "30/0", "599.55", {}},
    {Kind::Monthly, 1, Unknown::Payment, "100,000.00", "6.0000", "30/0", "599.69", {}},
    {Kind::Monthly, 1, Unknown::Rate, "100,000.00", "6.0022", "30/0", "599.69", {}},
    {Kind::Monthly, 1, Unknown::Term, "100,000.00", "6.0000", "30/0", "599.69", {}},
    {Kind::Monthly, 1, Unknown::Amount, "100,000.79", "6.0000", "30/0", "599.69", {}},
    {Kind::Monthly, 2, Unknown::Payment, "100,000.00", "6.0000", "30/0", "604.92", {}},
    {Kind::Monthly, 2, Unknown::Rate, "100,000.00", "6.0000", "30/0", "604.92", {}},
    {Kind::Monthly, 2, Unknown::Term, "100,000.00", "6.0000", "30/0", "604.92", {}},
    {Kind::Monthly, 2, Unknown::Amount, "100,000.22", "6.0000", "30/0", "604.92", {}},
    {Kind::BiWeekly, 0, Unknown::Payment, "100,000.00", "6.0000", "1560", "276.08", {"Conflicting Options..."}},
    {Kind::BiWeekly, 0, Unknown::Rate, "100,000.00", "5.9830", "1560", "276.08", {"Conflicting Options..."}},
    {Kind::BiWeekly, 0, Unknown::Term, "100,000.00", "6.0000", "1568", "276.08", {"Conflicting Options..."}},
    {Kind::BiWeekly, 0, Unknown::Amount, "99,807.78", "6.0000", "1560", "276.08", {"Conflicting Options..."}},
    {Kind::BiWeekly, 1, Unknown::Payment, "100,000.00", "6.0000", "1560", "276.08", {}},
    {Kind::BiWeekly, 1, Unknown::Rate, "100,000.00", "5.9830", "1560", "276.08", {}},
    {Kind::BiWeekly, 1, Unknown::Term, "100,000.00", "6.0000", "1568", "276.08", {}},
    {Kind::BiWeekly, 1, Unknown::Amount, "99,807.78", "6.0000", "1560", "276.08", {}},
    {Kind::BiWeekly, 2, Unknown::Payment, "100,000.00", "6.0000", "1560", "279.06", {}},
    {Kind::BiWeekly, 2, Unknown::Rate, "100,000.00", "6.0000", "1560", "279.06", {}},
    {Kind::BiWeekly, 2, Unknown::Term, "100,000.00", "6.0000", "1560", "279.06", {}},
    {Kind::BiWeekly, 2, Unknown::Amount, "100,000.10", "6.0000", "1560", "279.06", {}},
    {Kind::Weekly, 0, Unknown::Payment, "100,000.00", "6.0000", "1560", "138.02", {"Conflicting Options..."}},
    {Kind::Weekly, 0, Unknown::Rate, "100,000.00", "5.9836", "1560", "138.02", {"Conflicting Options..."}},
    {Kind::Weekly, 0, Unknown::Term, "100,000.00", "6.0000", "1568", "138.02", {"Conflicting Options..."}},
    {Kind::Weekly, 0, Unknown::Amount, "99,819.02", "6.0000", "1560", "138.02", {"Conflicting Options..."}},
    {Kind::Weekly, 1, Unknown::Payment, "100,000.00", "6.0000", "1560", "138.02", {}},
    {Kind::Weekly, 1, Unknown::Rate, "100,000.00", "5.9836", "1560", "138.02", {}},
    {Kind::Weekly, 1, Unknown::Term, "100,000.00", "6.0000", "1568", "138.02", {}},
    {Kind::Weekly, 1, Unknown::Amount, "99,819.02", "6.0000", "1560", "138.02", {}},
    {Kind::Weekly, 2, Unknown::Payment, "100,000.00", "6.0000", "1560", "139.50", {}},
    {Kind::Weekly, 2, Unknown::Rate, "100,000.00", "5.9999", "1560", "139.50", {}},
    {Kind::Weekly, 2, Unknown::Term, "100,000.00", "6.0000", "1560", "139.50", {}},
    {Kind::Weekly, 2, Unknown::Amount, "99,999.11", "6.0000", "1560", "139.50", {}},
    {Kind::SemiMonthly, 0, Unknown::Payment, "100,000.00", "6.0000", "30/0", "299.64", {}},
    {Kind::SemiMonthly, 0, Unknown::Rate, "100,000.00", "5.9999", "30/0", "299.64", {}},
    {Kind::SemiMonthly, 0, Unknown::Term, "100,000.00", "6.0000", "30/0", "299.64", {}},
    {Kind::SemiMonthly, 0, Unknown::Amount, "99,999.38", "6.0000", "30/0", "299.64", {}},
    {Kind::SemiMonthly, 1, Unknown::Payment, "100,000.00", "6.0000", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 1, Unknown::Rate, "100,000.00", "5.9999", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 1, Unknown::Term, "100,000.00", "6.0000", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 1, Unknown::Amount, "99,999.38", "6.0000", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 2, Unknown::Payment, "100,000.00", "6.0000", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 2, Unknown::Rate, "100,000.00", "5.9999", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 2, Unknown::Term, "100,000.00", "6.0000", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::SemiMonthly, 2, Unknown::Amount, "99,999.38", "6.0000", "30/0", "299.64", {"Conflicting Options..."}},
    {Kind::MonthlyCdn, 0, Unknown::Payment, "100,000.00", "6.0000", "25/0", "639.81", {}},
    {Kind::MonthlyCdn, 0, Unknown::Rate, "100,000.00", "6.0001", "25/0", "639.81", {}},
    {Kind::MonthlyCdn, 0, Unknown::Term, "100,000.00", "6.0000", "25/0", "639.81", {}},
    {Kind::MonthlyCdn, 0, Unknown::Amount, "100,000.53", "6.0000", "25/0", "639.81", {}},
    {Kind::MonthlyCdn, 1, Unknown::Payment, "100,000.00", "6.0000", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 1, Unknown::Rate, "100,000.00", "6.0001", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 1, Unknown::Term, "100,000.00", "6.0000", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 1, Unknown::Amount, "100,000.53", "6.0000", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 2, Unknown::Payment, "100,000.00", "6.0000", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 2, Unknown::Rate, "100,000.00", "6.0001", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 2, Unknown::Term, "100,000.00", "6.0000", "25/0", "639.81", {"Please note..."}},
    {Kind::MonthlyCdn, 2, Unknown::Amount, "100,000.53", "6.0000", "25/0", "639.81", {"Please note..."}},
    {Kind::AccelBiWeeklyCdn, 0, Unknown::Payment, "100,000.00", "6.0000", "1300", "319.90", {}},
    {Kind::AccelBiWeeklyCdn, 0, Unknown::Rate, "100,000.00", "5.9999", "1300", "319.90", {"Important notice..."}},
    {Kind::AccelBiWeeklyCdn, 0, Unknown::Term, "100,000.00", "6.0000", "1094", "319.90", {"Important notice..."}},
    {Kind::AccelBiWeeklyCdn, 0, Unknown::Amount, "99,998.96", "6.0000", "1300", "319.90", {}},
    {Kind::AccelBiWeeklyCdn, 1, Unknown::Payment, "100,000.00", "6.0000", "1300", "319.90", {"Please note..."}},
    {Kind::AccelBiWeeklyCdn, 1, Unknown::Rate, "100,000.00", "5.9999", "1300", "319.90", {"Please note...", "Important notice..."}},
    {Kind::AccelBiWeeklyCdn, 1, Unknown::Term, "100,000.00", "6.0000", "1094", "319.90", {"Please note...", "Important notice..."}},
    {Kind::AccelBiWeeklyCdn, 1, Unknown::Amount, "99,998.96", "6.0000", "1300", "319.90", {"Please note..."}},
    {Kind::AccelBiWeeklyCdn, 2, Unknown::Payment, "100,000.00", "6.0000", "1300", "319.90", {"Please note..."}},
    {Kind::AccelBiWeeklyCdn, 2, Unknown::Rate, "100,000.00", "5.9999", "1300", "319.90", {"Please note...", "Important notice..."}},
    {Kind::AccelBiWeeklyCdn, 2, Unknown::Term, "100,000.00", "6.0000", "1094", "319.90", {"Please note...", "Important notice..."}},
    {Kind::AccelBiWeeklyCdn, 2, Unknown::Amount, "99,998.96", "6.0000", "1300", "319.90", {"Please note..."}},
    {Kind::AccelWeeklyCdn, 0, Unknown::Payment, "100,000.00", "6.0000", "1300", "159.95", {}},
    {Kind::AccelWeeklyCdn, 0, Unknown::Rate, "100,000.00", "5.9999", "1300", "159.95", {"Important notice..."}},
    {Kind::AccelWeeklyCdn, 0, Unknown::Term, "100,000.00", "6.0000", "1093", "159.95", {"Important notice..."}},
    {Kind::AccelWeeklyCdn, 0, Unknown::Amount, "99,998.96", "6.0000", "1300", "159.95", {}},
    {Kind::AccelWeeklyCdn, 1, Unknown::Payment, "100,000.00", "6.0000", "1300", "159.95", {"Please note..."}},
    {Kind::AccelWeeklyCdn, 1, Unknown::Rate, "100,000.00", "5.9999", "1300", "159.95", {"Please note...", "Important notice..."}},
    {Kind::AccelWeeklyCdn, 1, Unknown::Term, "100,000.00", "6.0000", "1093", "159.95", {"Please note...", "Important notice..."}},
    {Kind::AccelWeeklyCdn, 1, Unknown::Amount, "99,998.96", "6.0000", "1300", "159.95", {"Please note..."}},
    {Kind::AccelWeeklyCdn, 2, Unknown::Payment, "100,000.00", "6.0000", "1300", "159.95", {"Please note..."}},
    {Kind::AccelWeeklyCdn, 2, Unknown::Rate, "100,000.00", "5.9999", "1300", "159.95", {"Please note...", "Important notice..."}},
    {Kind::AccelWeeklyCdn, 2, Unknown::Term, "100,000.00", "6.0000", "1093", "159.95", {"Please note...", "Important notice..."}},
    {Kind::AccelWeeklyCdn, 2, Unknown::Amount, "99,998.96", "6.0000", "1300", "159.95", {"Please note..."}},
};

CalcKind KindOf(Kind kind) {
  switch (kind) {
    case Kind::Monthly: return calc_kind::Monthly;
    case Kind::BiWeekly: return calc_kind::BiWeekly;
    case Kind::Weekly: return calc_kind::Weekly;
    case Kind::SemiMonthly: return calc_kind::SemiMonthly;
    case Kind::MonthlyCdn: return calc_kind::MonthlyCdn;
    case Kind::AccelBiWeeklyCdn: return calc_kind::AccelBiWeeklyCdn;
    case Kind::AccelWeeklyCdn: return calc_kind::AccelWeeklyCdn;
  }
  return calc_kind::Monthly;
}

// The entered term of a row: what it shows when the term is not sought.
std::string GivenTerm(const Row& row) {
  for (const Row& other : kRows)
    if (other.kind == row.kind && other.unknown == Unknown::Payment) return other.term;
  return "";
}

TEST(LoanCalculatorTable, EveryUnknownOfEveryKindOnEveryBasis) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(row.kind) << " basis " << row.basis
                                    << " unknown " << static_cast<int>(row.unknown));
    CalculatorBench calc;
    calc.Choose(KindOf(row.kind), row.basis);
    const std::string term = GivenTerm(row);
    const bool weekly = calc.form.Enabled(GadgetCalcWeeks);
    const size_t slash = term.find('/');
    std::string years = weekly ? "0" : term.substr(0, slash);
    std::string months = weekly ? "0" : term.substr(slash + 1);
    std::string weeks = weekly ? term : "0";
    std::string amount = "100,000.00", rate = "6.0000", payment = row.payment;
    switch (row.unknown) {
      case Unknown::Payment: payment = "0.00"; break;
      case Unknown::Rate: rate = "0.0000"; break;
      case Unknown::Term: years = months = weeks = "0"; break;
      case Unknown::Amount: amount = "0.00"; break;
    }
    calc.Enter(amount, rate, payment, years, months, weeks);
    for (const std::string& title : row.titles)
      calc.ui.Answer(title == "Please note..." ? mb::IdOk : mb::IdYes);

    EXPECT_EQ(calc.Calculate(), 0);
    EXPECT_EQ(calc.Titles(), row.titles);
    EXPECT_EQ(calc.form.Text(GadgetCalcAmount), row.amount);
    EXPECT_EQ(calc.form.Text(GadgetCalcRate), row.rate);
    EXPECT_EQ(calc.Term(), row.term);
    EXPECT_EQ(calc.form.Text(GadgetCalcPayment), row.payment);
    EXPECT_EQ(calc.form.FocusedGadget(), GadgetCalcAmount);
  }
}

}  // namespace
