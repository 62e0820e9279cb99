#pragma once
class QWidget;

// Tab 3, "Borrower Info": the notes on coupon printing, the borrower's name,
// address and account number, and the late-fee terms.
void BuildBorrowerTab(QWidget* page);
