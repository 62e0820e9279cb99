#pragma once
class QWidget;

// Tab 2, "Loan Calculators": the loan calculator and the refinancing breakeven
// calculator side by side.
void BuildCalculatorsTab(QWidget* page);
