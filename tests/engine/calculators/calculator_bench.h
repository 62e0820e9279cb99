#pragma once
// The calculators tab in memory: both frequency lists filled, a scripted user,
// and the shell's tab switch and Save As recorded, in the "." test locale.
#include <string>
#include <vector>

#include "file_dialog_doubles.h"
#include "ids.h"
#include "loan_calculator.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_workbench.h"
#include "message_box_codes.h"
#include "scripted_ui.h"
#include "test_locales.h"

// The calculator's frequency items used by the tests: list and item.
struct CalcKind {
  bool canadian;
  int item;
};
namespace calc_kind {
inline constexpr CalcKind Monthly{false, 2};
inline constexpr CalcKind BiWeekly{false, 1};
inline constexpr CalcKind Weekly{false, 6};
inline constexpr CalcKind Annual{false, 0};
inline constexpr CalcKind Quarterly{false, 3};
inline constexpr CalcKind SemiMonthly{false, 5};
inline constexpr CalcKind MonthlyCdn{true, 2};
inline constexpr CalcKind AnnualCdn{true, 0};
inline constexpr CalcKind AccelBiWeeklyCdn{true, 5};
inline constexpr CalcKind AccelWeeklyCdn{true, 6};
}  // namespace calc_kind

class CalculatorBench : public MemoryWorkbench<ScriptedUi, ScriptedFileDialogs> {
 public:
  std::vector<int> tabsShown;
  int saveAsRuns = 0;
  CalculatorShell shell{[this](int tab) {
                          tabsShown.push_back(tab);
                          session.CurrentTab = tab;
                          session.PendingTab = tab;
                        },
                        [this] { ++saveAsRuns; }};

  CalculatorBench() {
    LocaleSetup(DotLocale());
    AddCalculatorItems(form);
    AddLoanFormItems(form);
    session.CurrentTab = 2;
    Choose(calc_kind::Monthly, 0);
  }

  // The option, its list's item, the enabled term fields and the accrual option.
  void Choose(CalcKind kind, int basis) {
    form.SetState(GadgetCalcCdn, kind.canadian);
    form.SetState(GadgetCalcNonCdn, !kind.canadian);
    form.SetEnabled(GadgetCalcFrequencyCdn, kind.canadian);
    form.SetEnabled(GadgetCalcFrequency, !kind.canadian);
    form.SetState(kind.canadian ? GadgetCalcFrequencyCdn : GadgetCalcFrequency, kind.item);
    form.SetState(kind.canadian ? GadgetCalcFrequency : GadgetCalcFrequencyCdn, 2);
    const bool weekly = CalculatorCode(form) > 24;
    form.SetEnabled(GadgetCalcYears, !weekly);
    form.SetEnabled(GadgetCalcMonths, !weekly);
    form.SetEnabled(GadgetCalcWeeks, weekly);
    ChooseCalculatorBasis(form, basis);
  }

  // Field texts as the user left them.
  void Enter(const std::string& amount, const std::string& rate, const std::string& payment,
             const std::string& years, const std::string& months, const std::string& weeks) {
    form.SetText(GadgetCalcAmount, amount);
    form.SetText(GadgetCalcRate, rate);
    form.SetText(GadgetCalcPayment, payment);
    form.SetText(GadgetCalcYears, years);
    form.SetText(GadgetCalcMonths, months);
    form.SetText(GadgetCalcWeeks, weeks);
  }

  int Calculate() { return RunLoanCalculator(bench, shell); }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& box : ui.Asked()) titles.push_back(box.title);
    return titles;
  }
  // "years/months" or the weeks, by the enabled term fields.
  std::string Term() const {
    if (form.Enabled(GadgetCalcWeeks)) return form.Text(GadgetCalcWeeks);
    return form.Text(GadgetCalcYears) + "/" + form.Text(GadgetCalcMonths);
  }
};
