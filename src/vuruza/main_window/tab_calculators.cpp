#include "tab_calculators.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

#include "colours.h"
#include "design_geometry.h"
#include "gadget_builder.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_calculator.h"
#include "program_fonts.h"
#include "tab_schedule.h"

namespace {

template <size_t N>
ComboItems Items(const std::array<CalculatorFrequency, N>& frequencies) {
  ComboItems items;
  for (const CalculatorFrequency& f : frequencies) items.emplace_back(f.text, f.code);
  return items;
}

ColorRef HighlightColour() { return FromQColor(QApplication::palette().color(QPalette::Highlight)); }

void StepLabel(GadgetBuilder& make, int id, const QString& text, Design at) {
  make.Label(id, text, at);
  GadgetBuilder::SetFont(id, FontArial7Bold);
  GadgetBuilder::SetColours(id, palette::DarkRed, ColorTransparent);
}

void BuildLoanCalculator(GadgetBuilder& make, QWidget* page) {
  make.GroupBox(318, QString(), {16, 14, 379, 422, KeepX});
  make.Label(321, "Loan Calculator (for standard P&&I payments):", {20, 0, 300, 14, KeepX | KeepY | KeepSize});
  StepLabel(make, 323, "Enter 0 (zero) for the Value to be Calculated:", {28, 26, 350, 14});

  const QString money = ZeroMoneyText();
  make.Label(328, "Loan Amount:", {28, 46, 150, 20});
  make.Field(GadgetCalcAmount, money, {186, 46, 100, 20}, Qt::AlignRight);
  make.Label(GadgetCalcRateLabel, "Annual Interest Rate:", {28, 70, 150, 20});
  make.Field(GadgetCalcRate, ZeroRateText(), {186, 70, 100, 20}, Qt::AlignRight);
  make.Label(341, "Years:", {186, 92, 40, 12}, Qt::AlignCenter);
  make.Label(342, "Mths:", {232, 92, 40, 12}, Qt::AlignCenter);
  make.Label(343, "Weeks:", {278, 92, 48, 12}, Qt::AlignCenter);
  make.Label(330, "Loan Term:", {28, 104, 150, 20});
  make.Field(GadgetCalcYears, "0", {186, 104, 40, 20}, Qt::AlignRight);
  make.Field(GadgetCalcMonths, "0", {232, 104, 40, 20}, Qt::AlignRight);
  make.Field(GadgetCalcWeeks, "0", {278, 104, 48, 20}, Qt::AlignRight);
  make.Label(331, "Periodic Payment:", {28, 128, 150, 20});
  make.Field(GadgetCalcPayment, money, {186, 128, 100, 20}, Qt::AlignRight);

  StepLabel(make, 324, "Calculate payment using interest accruals based on:", {28, 156, 350, 14});
  auto* basis = new QButtonGroup(page);
  make.Option(GadgetCalcBasis360x360, "Equal 30 day months (360/360)  [a 'typical' mortgage type loan accrual]",
              {22, 172, 372, 17}, basis, true);
  make.Option(GadgetCalcBasis365x365, "Exact number of days (365/365)   [normally used for a 'bank' type loan]",
              {22, 190, 372, 17}, basis, false);
  make.Option(GadgetCalcBasis365x360, "Exact number of days (365/360)   [should not be used for loans that",
              {22, 208, 372, 17}, basis, false);
  make.Label(349, "require Truth-In-Lending disclosures]", {42, 225, 320, 14});

  QLabel* note = make.Label(
      344,
      "NOTE: Weekly and Bi-Weekly payment options must use an 'Exact number of days' interest accrual method;  "
      "Semi-monthly payment option must use the 'Equal 30 day months' interest accrual method.  ALL Canadian "
      "Mortgages use 'Equal 30 day months' interest accrual method with semi-annual compounding.",
      {28, 244, 354, 68}, Qt::AlignCenter);
  note->setFrameShape(QFrame::Box);
  GadgetBuilder::SetFont(344, FontArial7);
  GadgetBuilder::SetColours(344, palette::Black, palette::LightYellow);

  StepLabel(make, 345, "Frequency of Payments:", {28, 320, 200, 14});
  auto* kind = new QButtonGroup(page);
  make.Option(GadgetCalcNonCdn, "All EXCEPT Canadian Mortgages:", {36, 338, 190, 18}, kind, true);
  make.Combo(GadgetCalcFrequency, {230, 337, 150, 20}, Items(CalculatorFrequencies), 2);
  make.Option(GadgetCalcCdn, "Canadian Mortgages ONLY:", {36, 362, 190, 18}, kind, false);
  make.Combo(GadgetCalcFrequencyCdn, {230, 361, 150, 20}, Items(CalculatorFrequenciesCdn), 2);

  make.Button(GadgetCalcButtonCalc, "Calculate", {36, 402, 100, 24});
  make.Button(GadgetCalcButtonClear, "Clear Values", {146, 402, 100, 24});
  make.Button(GadgetCalcButtonCopy, "Copy Values", {256, 402, 100, 24});

  for (int id = 328; id <= 331; ++id) GadgetBuilder::SetFont(id, FontArial8);
  for (int id = 341; id <= 343; ++id) {
    GadgetBuilder::SetFont(id, FontArial7);
    GadgetBuilder::SetColours(id, palette::Blue, ColorTransparent);
  }
  for (int id : {346, 347, 348, 349, 350, 351, 352, 353}) GadgetBuilder::SetFont(id, FontGadget);
  for (int id : {352, 353}) GadgetBuilder::SetColours(id, palette::Black, palette::White);
}

void BuildBreakevenCalculator(GadgetBuilder& make) {
  make.GroupBox(320, QString(), {430, 14, 323, 422});
  make.Label(322, "Refinancing Breakeven Calculator:", {434, 0, 300, 14, KeepY | KeepSize});
  StepLabel(make, GadgetBreakevenStep1, "STEP 1 - Enter your actual/estimated refinancing closing costs:",
            {440, 24, 305, 26});
  const char* costs[] = {"Loan fees and points:", "Credit reports:", "Title searches:", "Appraisal fees:", "Other:"};
  const QString money = ZeroMoneyText();
  for (int k = 0; k < 5; ++k) {
    make.Label(BreakevenLabelOf(k), costs[k], {440, 54 + 22 * k, 180, 20});
    make.Field(GadgetBreakevenCost1 + k, money, {630, 54 + 22 * k, 110, 20}, Qt::AlignRight);
  }
  make.Label(339, "Total costs:", {440, 166, 180, 20});
  make.Field(GadgetBreakevenTotal, money, {630, 166, 110, 20}, Qt::AlignRight)->setReadOnly(true);

  StepLabel(make, GadgetBreakevenStep2, "STEP 2 - Compute your monthly savings:", {440, 196, 305, 14});
  make.Label(BreakevenLabelOf(5), "Current monthly payment:", {440, 214, 180, 20});
  make.Field(GadgetBreakevenPaymentNow, money, {630, 214, 110, 20}, Qt::AlignRight);
  make.Label(BreakevenLabelOf(6), "Estimated monthly payment after refinancing:", {440, 236, 185, 30});
  make.Field(GadgetBreakevenPaymentNew, money, {630, 241, 110, 20}, Qt::AlignRight);
  make.Label(340, "Total monthly savings:", {440, 272, 180, 20});
  make.Field(GadgetBreakevenSavings, money, {630, 272, 110, 20}, Qt::AlignRight)->setReadOnly(true);

  StepLabel(make, 327,
            "STEP 3 - Click button below to calculate the number of months it will take to break even on the "
            "costs of refinancing:",
            {440, 302, 305, 40});
  make.Button(GadgetBreakevenCalc, "Calculate Breakeven Period", {440, 352, 196, 26})->setEnabled(false);
  make.Field(GadgetBreakevenMonths, "0", {640, 355, 56, 20}, Qt::AlignRight)->setReadOnly(true);
  QPushButton* print = make.Button(GadgetBreakevenPrint, QString(), {704, 350, 30, 30});
  print->setIcon(QIcon(":/vuruza/breakeven_report.png"));
  print->setEnabled(false);

  for (int k = 0; k < 7; ++k) GadgetBuilder::SetFont(BreakevenLabelOf(k), FontArial8);
  for (int id : {339, 340}) GadgetBuilder::SetFont(id, FontArial8Bold);
}

}  // namespace

void BuildCalculatorsTab(QWidget* page) {
  GadgetBuilder make(page);
  BuildLoanCalculator(make, page);
  BuildBreakevenCalculator(make);
  for (int id : {321, 322}) {
    GadgetBuilder::SetFont(id, FontArial8Bold);
    GadgetBuilder::SetColours(id, HighlightColour(), ColorTransparent);
  }
  for (int id = GadgetCalcAmount; id <= GadgetBreakevenPaymentNew; ++id) {
    GadgetBuilder::SetFont(id, FontGadget);
    GadgetBuilder::SetColours(id, palette::Black, palette::White);
  }
  for (int id = GadgetBreakevenTotal; id <= GadgetBreakevenMonths; ++id) {
    GadgetBuilder::SetFont(id, FontGadgetBold);
    GadgetBuilder::SetColours(id, palette::Black, palette::LightGrey);
  }
  // Tab and Shift+Tab pass over the sums, which only show results; a click on
  // one passes the focus on (breakeven_fields.cpp).
  for (int id : {GadgetBreakevenTotal, GadgetBreakevenSavings}) GadgetWidget(id)->setFocusPolicy(Qt::ClickFocus);
}
