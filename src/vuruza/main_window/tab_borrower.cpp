#include "tab_borrower.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "gadget_builder.h"
#include "ids.h"
#include "program_fonts.h"
#include "tab_schedule.h"

namespace {

void BuildInformationBoxes(GadgetBuilder& make, QWidget* page) {
  make.Container(375, {25, 17, 351, 220, KeepX | KeepY});
  make.Label(376,
             "Please Note:  The information contained on this tab will be used ONLY when (and if) you print "
             "Payment Coupons.\r\n\r\n"
             "The 'Name', 'Address 1', and 'City, State, Postal Code' fields should always be completed, but the "
             "'Address 2' and 'Account No.' fields can be left blank.\r\n\r\n"
             "Please verify that Late Fees (and the applicable 'terms') are correct for this borrower.  If you do "
             "not want Late Fees calculated and printed on these Payment Coupons unmark the 'Calculate/Print Late "
             "Fee payment dates/amount' option.\r\n\r\n"
             "Any information entered here will be saved with your Amortization Data for future access/reuse.",
             {8, 6, 335, 208}, Qt::AlignLeft | Qt::AlignTop);
  make.SetParent(page);
  GadgetBuilder::SetColours(375, palette::Black, palette::LightYellow);
  GadgetBuilder::SetFont(376, FontArial8);
  GadgetBuilder::SetColours(376, palette::Black, palette::LightYellow);

  make.Container(377, {25, 260, 351, 168, KeepX});
  make.Label(378, QString::fromUtf8("•••  Current Payment Coupon Layout  ••• "), {8, 6, 335, 18},
             Qt::AlignCenter);
  make.Label(379, QString::fromUtf8("Fields\u00A0to be displayed && printed:"), {16, 28, 320, 16});
  const char* lines[] = {"1 - Principal Paid",
                         "2 - Interest Paid",
                         "3 - Insur/Taxes/Other Paid",
                         "4 - Total Paid",
                         "Print lender's name on stub: NO",
                         "Print lender's name/address on coupon: YES",
                         "Print coupon outline (cut lines): YES"};
  const int lineY[] = {46, 62, 78, 94, 114, 130, 146};
  for (int k = 0; k < 7; ++k) make.Label(380 + k, lines[k], {k < 4 ? 32 : 16, lineY[k], 300, 16});
  make.SetParent(page);
  GadgetBuilder::SetColours(377, palette::Black, palette::LightGrey);
  GadgetBuilder::SetFont(378, FontArial8Bold);
  GadgetBuilder::SetColours(378, palette::Teal, ColorTransparent);
  for (int id = 379; id <= 386; ++id) GadgetBuilder::SetColours(id, palette::Black, ColorTransparent);
}

void BuildBorrowerFields(GadgetBuilder& make) {
  const char* captions[] = {"Borrower's Name:", "Address 1:", "Address 2:", "City, State, Postal Code:",
                            "Account No. (optional):"};
  for (int k = 0; k < 5; ++k) {
    make.Label(387 + k, captions[k], {390, 30 + 28 * k, 160, 22}, Qt::AlignRight);
    make.Field(GadgetBorrowerName + k, QString(), {556, 30 + 28 * k, 196, 22});
    GadgetBuilder::LimitToStoredValue(GadgetBorrowerName + k);
  }

  make.GroupBox(397, QString(), {410, 254, 343, 174});
  make.Check(GadgetLateFee, "Calculate/Print Late Fee payment dates/amounts", {420, 264, 320, 18}, false);
  make.Label(392, "Number of days when payment is delinquent:", {420, 290, 240, 20});
  make.Field(GadgetLateFeeDays, "0", {666, 290, 74, 20}, Qt::AlignRight);
  make.Label(393, "Fixed currency amount of Late Fee due:", {420, 314, 240, 20});
  make.Field(GadgetLateFeeAmount, ZeroMoneyText(), {666, 314, 74, 20}, Qt::AlignRight);
  make.Label(395, "- or -", {420, 335, 320, 14}, Qt::AlignCenter);
  make.Label(394, "Percent of scheduled payment for Late Fee:", {420, 350, 240, 20});
  make.Field(GadgetLateFeePercent, ZeroRateText(), {666, 350, 74, 20}, Qt::AlignRight);
  QLabel* note = make.Label(
      396, "( Note: Use the File > Preferences menu option to\r\nchange your Late Fee 'defaults' or coupon layout )",
      {420, 380, 323, 36}, Qt::AlignCenter);
  note->setFrameShape(QFrame::Box);

  GadgetBuilder::SetFont(395, FontArial8Bold);
  GadgetBuilder::SetColours(395, palette::DarkRed, ColorTransparent);
  GadgetBuilder::SetFont(396, FontArial7Bold);
  GadgetBuilder::SetColours(396, palette::DarkRed, palette::LightYellow);
}

}  // namespace

void BuildBorrowerTab(QWidget* page) {
  GadgetBuilder make(page);
  BuildInformationBoxes(make, page);
  BuildBorrowerFields(make);
  for (int id = 379; id <= 394; ++id) GadgetBuilder::SetFont(id, FontArial8);
  for (int id = GadgetBorrowerName; id <= GadgetLateFeePercent; ++id) {
    GadgetBuilder::SetFont(id, FontArial9);
    GadgetBuilder::SetColours(id, palette::Black, palette::White);
  }
}
