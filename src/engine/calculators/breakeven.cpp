#include "breakeven.h"

#include <cstdint>

#include "locale_settings.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "text_scan.h"
#include "ui.h"

namespace {

constexpr GadgetId kCosts[] = {GadgetBreakevenCost1, GadgetBreakevenCost2, GadgetBreakevenCost3,
                               GadgetBreakevenCost4, GadgetBreakevenCost5};

double Amount(const Form& form, GadgetId field) { return ValLocale(StripThousands(form.Text(field))); }

// Five costs of up to 999,999,999.99 each: every whole digit of the total is kept.
std::string Standard(double value) { return MoneyText(value); }

bool IsCost(GadgetId field) { return field >= GadgetBreakevenCost1 && field <= GadgetBreakevenCost5; }

// A text that is no well-formed number becomes zero.
void RepairAmount(Form& form, GadgetId field) {
  if (ValidateNumberText(form.Text(field), DecimalSeparator, ThousandsSeparator, nullptr) == 0)
    form.SetText(field, Standard(0));
}

}  // namespace

double BreakevenMonths(double totalCosts, double monthlySavings) {
  return static_cast<double>(static_cast<int64_t>(totalCosts / monthlySavings * 100 + 0.5)) / 100;
}

void BreakevenFieldLeft(Form& form, GadgetId field, const std::string& snapshot) {
  // Stale months are not printed.
  if (StripThousands(form.Text(field)) != snapshot) {
    form.SetText(GadgetBreakevenMonths, BreakevenStale);
    form.SetEnabled(GadgetBreakevenPrint, false);
  }
  if (IsCost(field)) {
    double total = 0;
    for (GadgetId cost : kCosts) {
      RepairAmount(form, cost);
      total += Amount(form, cost);
    }
    form.SetText(GadgetBreakevenTotal, Standard(total));
  } else {
    RepairAmount(form, GadgetBreakevenPaymentNow);
    RepairAmount(form, GadgetBreakevenPaymentNew);
    form.SetText(GadgetBreakevenSavings,
                 Standard(Amount(form, GadgetBreakevenPaymentNow) - Amount(form, GadgetBreakevenPaymentNew)));
  }
  for (GadgetId result : {GadgetBreakevenTotal, GadgetBreakevenSavings})
    if (textkit::Trim(form.Text(result)).empty()) form.SetText(result, Standard(0));

  const bool complete = BreakevenStepsComplete(form);
  form.SetEnabled(GadgetBreakevenCalc, complete);
  if (!complete) form.SetEnabled(GadgetBreakevenPrint, false);
  if (Amount(form, GadgetBreakevenTotal) + Amount(form, GadgetBreakevenSavings) == 0)
    form.SetText(GadgetBreakevenMonths, Standard(0));
}

bool BreakevenStepsComplete(const Form& form) {
  return Amount(form, GadgetBreakevenTotal) > 0 && Amount(form, GadgetBreakevenSavings) > 0;
}

int BreakevenMissingPayment(const Form& form) {
  for (GadgetId payment : {GadgetBreakevenPaymentNow, GadgetBreakevenPaymentNew})
    if (!(Amount(form, payment) > 0)) return payment;
  return 0;
}

bool CalculateBreakeven(Form& form) {
  if (!BreakevenStepsComplete(form)) return false;
  form.SetText(GadgetBreakevenMonths, "");
  const double months =
      BreakevenMonths(Amount(form, GadgetBreakevenTotal), Amount(form, GadgetBreakevenSavings));
  form.SetText(GadgetBreakevenMonths, FormatNumber(months, BreakevenMonthsMask, true));
  form.SetEnabled(GadgetBreakevenPrint, months > 0);
  return true;
}

std::string BreakevenReportParam(const std::string& name) { return "99~Refinancing Breakeven Report~" + name; }

void PrintBreakevenReport(Workbench& bench, const BreakevenPrinting& printing) {
  const std::string name = printing.askName(std::string(textkit::Trim(bench.form.Text(GadgetLoanName))));
  Ui& ui = bench.ui;
  if (!ui.PleaseWaitOpen()) ui.ShowPleaseWait();
  ui.SetPleaseWaitText("...Please wait...");
  ui.SetPleaseWaitProgress(0);
  bench.session.FormParam = BreakevenReportParam(name);
  printing.preview();
  ui.ActivateMainWindow();
  if (ui.PleaseWaitOpen()) ui.ClosePleaseWait();
  bench.session.FormParam.clear();
  bench.program.SuppressEvents = false;
  ui.SetCursorShape(CursorShape::Normal);
  ui.ActivateMainWindow();
}
