#pragma once
// The loan calculator on the calculators tab: its lists, its reading of the
// fields and options, and its Calculate command. It keeps nothing of its own:
// the fields are the values.
#include <array>
#include <cstddef>
#include <functional>

#include "date64.h"
#include "engine_state.h"
#include "form.h"
#include "ids.h"
#include "loan_calculator_solve.h"
#include "loan_terms.h"
#include "ui.h"
#include "workbench.h"

struct CalculatorFrequency {
  const char* text;
  int code;  // item data: payments per year, 260 and 520 for the accelerated kinds
};

inline constexpr std::array<CalculatorFrequency, 7> CalculatorFrequencies{{
    {"Annual", 1},
    {"Bi-Weekly", 26},
    {"Monthly", 12},
    {"Quarterly", 4},
    {"Semi-Annual", 2},
    {"Semi-Mthly (2 pymts per month)", 24},
    {"Weekly", 52},
}};
// The Canadian items are the loan form's, in its order.
inline constexpr std::array<CalculatorFrequency, 7> CalculatorFrequenciesCdn = [] {
  std::array<CalculatorFrequency, 7> items{};
  for (size_t item = 0; item < items.size(); ++item)
    items[item] = {FrequencyItems[FreqAnnualCdn + item].text, FrequencyItems[FreqAnnualCdn + item].periodsCode};
  return items;
}();

// Fills the two frequency lists with their items and item data.
void AddCalculatorItems(Form& form);

// What the calculator needs of the shell beyond the ports.
struct CalculatorShell {
  // Brings a tab of the main window to the front; CurrentTab and PendingTab follow.
  std::function<void(int tab)> showTab;
  // The Save As command of the File menu.
  std::function<void()> saveAs;
};

bool CalculatorIsCanadian(const Form& form);
// The item data of the selected item of the enabled list.
int CalculatorCode(const Form& form);
// 0, 1 or 2 by the chosen accrual option.
int CalculatorBasis(const Form& form);
// Chooses an accrual option; the rate's label names the nominal rate on 365/360.
void ChooseCalculatorBasis(Form& form, int basis);
// The label that goes with the accrual option that `focused` names (346-348).
void ShowCalculatorRateLabel(Form& form, GadgetId focused);
// A term field's whole number, bounded so that years x 12 cannot overflow.
int CalculatorTermValue(const Form& form, GadgetId field);
// Amount, rate, payment, code, options and term, as Calculate reads them.
CalculatorTerms ReadCalculator(const Form& form);

// The term fields follow the kind of frequency: weeks for bi-weekly and weekly
// codes, years and months for the others. When the kind changes, a term
// already entered moves to the other kind's fields with a request to verify it.
//
// "All EXCEPT Canadian" or "Canadian ONLY" chosen: its list is enabled, the
// other one disabled, and the term fields follow the enabled list's code.
void ChooseCalculatorKind(Form& form, Ui& ui, bool canadian);
// A new item was selected in the enabled frequency list; the fields of the
// term kind it leaves are set to "0".
void CalculatorFrequencyChanged(Form& form, Ui& ui);

// "Calculate": checks the entries, asks where the options conflict, solves the
// value left at zero and writes the result. Always 0; the focus ends on the
// field to look at.
int RunLoanCalculator(Workbench& bench, const CalculatorShell& shell);

// "Copy Values": a new loan on the first tab from the calculator's amount,
// rate, term, payment, frequency and accrual basis, dated `today` with its
// first payment one period later; unsaved and without a file name, so Save
// asks for one.
//
// The first tab's frequency index for the calculator's chosen list item, and
// its payments per year.
struct CopiedFrequency {
  int index;
  int periodsPerYear;
};
CopiedFrequency CopiedFrequencyOf(const Form& form);

// Semi-monthly: the first due date of the pair in SemiMonthlyDays that lies
// more than six days after `today`, starting from `firstGuess`. Also sets
// SemiMonthlyDays[3] to the due day (1 or 2) it falls on.
Date64 FitSemiMonthlyFirstPayment(EngineState& state, Date64 firstGuess, Date64 today);

// Asks for a missing payment and for unsaved changes first; either question can
// end the copy. Always 0.
int CopyCalculatorValues(Workbench& bench, const CalculatorShell& shell, Date64 today);
