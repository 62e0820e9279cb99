#include "tab_schedule.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QWidget>

#include <vector>

#include "colours.h"
#include "date64.h"
#include "date_text.h"
#include "design_geometry.h"
#include "gadget_builder.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "program_fonts.h"
#include "schedule_list.h"

QString ZeroMoneyText() { return "0" + QString::fromStdString(DecimalSeparator) + "00"; }
QString ZeroRateText() { return "0" + QString::fromStdString(DecimalSeparator) + "0000"; }

namespace {

// Rows of the input column: the first starts 8 pixels down whatever the scale,
// ordinary rows are 20 design units apart and the two-line rows 24.
constexpr int kRowStart = 8;
constexpr int kRowStep = 20;
constexpr int kTwoLineStep = 24;
constexpr int kLabelX = 2;
constexpr int kLabelWidth = 82;
constexpr int kControlX = 86;
constexpr int kControlWidth = 88;
constexpr int kRowHeight = 18;
// Where the control of a wide row starts.
constexpr int kWideControlX = 16;

class InputColumn {
 public:
  explicit InputColumn(GadgetBuilder& make) : make_(make) {}

  // The next row's label and its vertical design offset.
  int Row(int labelId, const QString& caption, bool twoLines = false) {
    const int y = y_;
    const int height = twoLines ? kTwoLineStep : kRowHeight;
    QLabel* label = make_.Label(labelId, caption, {kLabelX, y, ScaledX(kLabelWidth), height, KeepX | KeepY | KeepWidth},
                                twoLines ? Qt::AlignLeft : Qt::AlignRight);
    if (twoLines) label->setIndent(ScaledX(8));
    labels_.push_back(labelId);
    y_ += twoLines ? ScaledY(kTwoLineStep) : ScaledY(kRowStep);
    return twoLines ? y + ScaledY(3) : y;
  }
  // A label on a line of its own over a control as wide as the column: a list
  // whose choices ("360/360 (Equal 30 day mos)") one line of a row's control
  // cannot hold in the column's font. Returns the control's vertical offset.
  int WideRow(int labelId, const QString& caption) {
    QLabel* label = make_.Label(
        labelId, caption,
        {kLabelX, y_, ScaledX(kControlX + kControlWidth - kLabelX), kRowHeight, KeepX | KeepY | KeepWidth},
        Qt::AlignLeft);
    label->setIndent(ScaledX(8));
    labels_.push_back(labelId);
    y_ += ScaledY(kRowStep);
    const int y = y_;
    y_ += ScaledY(kRowStep);
    return y;
  }
  static Design WideControl(int y) { return Control(y, kWideControlX, kControlX + kControlWidth - kWideControlX); }
  void Heading(int id, const QString& caption) {
    make_.Label(id, caption, {kLabelX, y_, ScaledX(kControlX + kControlWidth - kLabelX), ScaledY(16), KeepX | KeepY | KeepSize});
    headings_.push_back(id);
    y_ += ScaledY(kRowStep);
  }
  static Design Control(int y, int x = kControlX, int width = kControlWidth) {
    return {ScaledX(x), y, ScaledX(width), ScaledY(kRowHeight), KeepX | KeepY | KeepSize};
  }
  const std::vector<int>& Labels() const { return labels_; }
  const std::vector<int>& Headings() const { return headings_; }

 private:
  GadgetBuilder& make_;
  int y_ = kRowStart;
  std::vector<int> labels_;
  std::vector<int> headings_;
};

QString TodayText() { return QString::fromStdString(FormatDate64Locale(Date64Now())); }

QString TodayPlusOneMonth() {
  const Date64 date = AddToDate(Date64Now(), DateUnitMonths, 1);
  return date > 0 ? QString::fromStdString(FormatDate64Locale(date)) : QString();
}

// The yes/no lists carry no item data of their own.
ComboItems YesNo() { return {{"No", 0}, {"Yes", 0}}; }

QComboBox* EnumCombo(GadgetBuilder& make, int id, const Design& at, const char* const* texts, int count,
                     int selected) {
  QComboBox* combo = make.Combo(id, at, ComboItems{}, -1);
  for (int i = 0; i < count; ++i) combo->addItem(QString::fromUtf8(texts[i]), i);
  combo->setCurrentIndex(selected);
  return combo;
}

void BuildInputColumn(GadgetBuilder& make) {
  InputColumn column(make);
  const QString money = ZeroMoneyText();
  const QString rate = ZeroRateText();
  const Qt::Alignment right = Qt::AlignRight;

  make.Field(GadgetLoanAmount, money, InputColumn::Control(column.Row(224, "Loan Amount:")), right);
  make.Field(GadgetInterestRate, rate, InputColumn::Control(column.Row(225, "Interest Rate:")), right);
  QComboBox* basis =
      EnumCombo(make, GadgetInterestBasis, InputColumn::WideControl(column.WideRow(226, "Calc interest using:")),
                InterestBasisItems.data(), int(InterestBasisItems.size()), 0);
  basis->view()->setMinimumWidth(ScaledX(130));
  basis->setToolTip(basis->currentText());
  QObject::connect(basis, &QComboBox::currentTextChanged, basis, &QComboBox::setToolTip);
  EnumCombo(make, GadgetRateType, InputColumn::Control(column.Row(227, "Interest rate type:")), RateTypeItems.data(),
            int(RateTypeItems.size()), 0);
  int y = column.Row(228, "Contract date:");
  make.Field(GadgetContractDate, TodayText(), InputColumn::Control(y, kControlX, 69), right);
  make.Button(GadgetContractDateButton, QString(), InputColumn::Control(y, 156, 18))
      ->setIcon(QIcon(":/vuruza/button_calendar.png"));

  column.Heading(219, " Payment Options...");
  QComboBox* frequency = make.Combo(
      GadgetFrequency, InputColumn::WideControl(column.WideRow(229, "Pymt frequency:")), ComboItems{}, -1);
  for (const FrequencyItem& item : FrequencyItems) frequency->addItem(item.text, item.periodsCode);
  frequency->setCurrentIndex(FreqMonthly);
  frequency->view()->setMinimumWidth(ScaledX(130));

  y = column.Row(GadgetTermYearsLabel, "Loan Term - Years:");
  make.Field(GadgetTermYears, "0", InputColumn::Control(y, kControlX, 31), right);
  make.Label(GadgetTermMonthsLabel, "Mos:", InputColumn::Control(y, 118, 24), Qt::AlignCenter);
  make.Field(GadgetTermMonths, "0", InputColumn::Control(y, 143, 31), right);
  make.Field(GadgetTermWeeks, "0", InputColumn::Control(y), right)->hide();

  make.Field(GadgetPeriodicPayment, money, InputColumn::Control(column.Row(232, "Periodic Payment:")), right);
  make.Combo(GadgetCalcIfZero, InputColumn::Control(column.Row(233, "Calc pymt if zero?")), YesNo(), 1);
  y = column.Row(234, "First payment due:");
  make.Field(GadgetFirstPaymentDate, TodayPlusOneMonth(), InputColumn::Control(y, kControlX, 69), right);
  make.Button(GadgetFirstPaymentButton, QString(), InputColumn::Control(y, 156, 18))
      ->setIcon(QIcon(":/vuruza/button_calendar.png"));
  y = column.Row(235, "Odd days/1st pmt:");
  make.Field(GadgetOddDays, "0", InputColumn::Control(y, kControlX, 69), right);
  QPushButton* oddDays = make.Button(GadgetOddDaysButton, QString(), InputColumn::Control(y, 156, 18));
  oddDays->setIcon(QIcon(":/vuruza/button_odd_days.png"));
  oddDays->setToolTip("Click to have the program calculate the 'Odd days to first payment'");
  make.Combo(GadgetFixedPrincipal, InputColumn::Control(column.Row(236, "Fixed prin pymts?")), YesNo(), 0);
  make.Combo(GadgetFullPayLast, InputColumn::Control(column.Row(237, "Full pay/last pymt?")), YesNo(), 1);

  column.Heading(220, " Escrow / Other Payments...");
  make.Field(GadgetInsuranceEscrow, money, InputColumn::Control(column.Row(238, "Insurance escrow:")), right);
  make.Field(GadgetTaxEscrow, money, InputColumn::Control(column.Row(239, "Tax escrow:")), right);
  make.Field(GadgetOtherPayment, money, InputColumn::Control(column.Row(240, "Other payment:")), right);

  column.Heading(221, " Miscellaneous Options...");
  make.Field(GadgetInterestFreeCount, "0", InputColumn::Control(column.Row(241, "Interest free pmts:")), right);
  make.Combo(GadgetEqualize,
             InputColumn::Control(column.Row(242, QString::fromUtf8(":... Equalize\u00A0 payments?"), true)),
             YesNo(), 0)
      ->setEnabled(false);
  make.Field(GadgetInterestOnlyCount, "0", InputColumn::Control(column.Row(243, "Interest only pmts:")), right);
  make.Combo(GadgetExtend,
             InputColumn::Control(column.Row(244, QString::fromUtf8(":...  Extend \u00A0 schedule?"), true)),
             YesNo(), 0)
      ->setEnabled(false);

  for (int id : column.Labels()) {
    GadgetBuilder::SetFont(id, FontArial7);
    GadgetBuilder::SetColours(id, palette::Black, palette::FormBlue);
  }
  for (int id : column.Headings()) {
    GadgetBuilder::SetFont(id, FontArial8BoldItalic);
    GadgetBuilder::SetColours(id, palette::White, palette::HeadingBlue);
  }
  GadgetBuilder::SetFont(GadgetTermMonthsLabel, FontArial7);
  GadgetBuilder::SetColours(GadgetTermMonthsLabel, palette::Black, palette::FormBlue);
  for (int id = GadgetLoanAmount; id <= GadgetInterestOnlyCount; ++id) {
    GadgetBuilder::SetFont(id, FontGadget);
    GadgetBuilder::SetColours(id, palette::Black, palette::White);
  }
  for (int id = GadgetInterestBasis; id <= GadgetExtend; ++id) {
    GadgetBuilder::SetFont(id, FontArial7);
    GadgetBuilder::SetColours(id, palette::Black, palette::White);
  }
}

}  // namespace

void BuildScheduleTab(QWidget* page) {
  GadgetBuilder make(page);
  make.Label(222, "Name:", {8, 8, 34, 16}, Qt::AlignRight);
  make.Field(GadgetLoanName, QString(), {44, 6, 330, 20});
  GadgetBuilder::LimitToStoredValue(GadgetLoanName);
  QLineEdit* fileName = make.Field(GadgetFileNameLabel, "Filename: (none)", {422, 6, 340, 20}, Qt::AlignHCenter);
  fileName->setReadOnly(true);
  fileName->setFocusPolicy(Qt::NoFocus);
  GadgetBuilder::SetFont(222, FontArial8);
  GadgetBuilder::SetFont(GadgetLoanName, FontArial9Bold);
  GadgetBuilder::SetColours(GadgetLoanName, palette::Black, palette::White);
  GadgetBuilder::SetFont(GadgetFileNameLabel, FontArial8Italic);
  GadgetBuilder::SetColours(GadgetFileNameLabel, palette::Black, palette::LightGrey);

  make.Label(216, "·  ·  ·  Data Input/Options  ·  ·  ·", {0, 33, 202, 18, KeepX}, Qt::AlignCenter);
  GadgetBuilder::SetFont(216, FontArial8Bold);
  make.ScrollArea(GadgetInputArea, {8, 49, 198, 368, KeepX}, 176, 478 + 2 * kRowStep, 30);
  BuildInputColumn(make);
  GadgetBuilder::SetColours(GadgetInputArea, palette::Black, palette::FormBlue);
  make.SetParent(page);

  // Alt+S and Alt+V are the window's shortcuts, which press these buttons on this tab
  // only; the buttons' own mnemonics would make the keys ambiguous.
  make.Button(GadgetCalcButton, "Calc &Schedule", {8, 425, 90, 20, KeepX})->setShortcut(QKeySequence());
  make.Button(GadgetClearButton, "Clear &Values", {102, 425, 90, 20})->setShortcut(QKeySequence());
  GadgetBuilder::SetFont(GadgetCalcButton, FontGadget);
  GadgetBuilder::SetFont(GadgetClearButton, FontGadget);

  make.Label(GadgetGridCaption, "·  ·  ·  Amortization Schedule  ·  ·  ·", {212, 33, 540, 16}, Qt::AlignCenter);
  GadgetBuilder::SetFont(GadgetGridCaption, FontArial8Bold);
  BuildScheduleList(make, {212, 49, 550, 368});

  const char* captions[] = {"Insert Payment", "Delete Payment", "Print Schedule", "Export Grid...", "Reset"};
  for (int i = 0; i < 5; ++i) {
    const int id = GadgetInsertButton + i;
    make.Button(id, captions[i], {230 + 100 * i, 425, 92, 20})->setEnabled(false);
    GadgetBuilder::SetFont(id, FontArial7);
  }
}
