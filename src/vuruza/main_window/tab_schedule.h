#pragma once
#include <QString>
class QWidget;

// Tab 0, "Amortization Data/Schedule": the name and file-name fields, the input
// column with its scroll area, the schedule list and the buttons under both.
void BuildScheduleTab(QWidget* page);

// Money fields start as zero with two decimals, rate fields with four, in the
// user's decimal separator.
QString ZeroMoneyText();
QString ZeroRateText();
