#include "first_payment_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <string>

#include "colours.h"
#include "design_geometry.h"
#include "first_payment_handlers.h"
#include "form.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "grow_to_text.h"
#include "ids.h"
#include "main_shell.h"
#include "modal_run.h"
#include "port_owner.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "schedule_grid.h"
#include "whole_number.h"
#include "window_opening.h"

namespace {

ModalRun g_firstPymtRun;

class FirstPaymentWindow : public QWidget {
 public:
  FirstPaymentWindow()
      : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {}

 protected:
  // The close box while the dialog runs is Cancel; afterwards the caller closes it for good.
  void closeEvent(QCloseEvent* event) override {
    if (!g_firstPymtRun.IsRunning()) return;
    event->ignore();
    EndFirstPaymentDialog(FormParamValue::ModeCancel);
  }
};

QLabel* FirstPymtText(GadgetBuilder& make, int id, const std::string& text, Design at, const QFont& font,
                      Qt::Alignment align = Qt::AlignLeft) {
  QLabel* label = make.Label(id, QString::fromStdString(text), at, align);
  label->setFont(font);
  return label;
}

void Build(FirstPaymentWindow& window, MainShell& shell, bool tips, int offeredOddDays) {
  const Form& form = shell.form;
  const AmortizationGrid& grid = shell.engine.state.ScheduleGrid;
  const int row = Session.SelectedRow;
  const std::string previousDate = row >= 0 && row <= grid.HighestRow() ? grid[row][ColDate] : std::string();
  GadgetBuilder make(&window);
  FirstPymtText(make, GadgetFirstPymtHeading,
                "Modifications to the FIRST payment date in a 360/360 (Equal 30 Day Months) schedule require 'special' "
                "handling...",
                {10, 10, 380, 34, KeepX | KeepY}, FontArial9Bold, Qt::AlignHCenter);
  make.GroupBox(GadgetFirstPymtFrame, "Adjust 'Odd Days to 1st Payment'?", {10, 60, 379, 160, KeepX})
      ->setFont(FontArial8Bold);
  FirstPymtText(make, GadgetFirstPymtFunded, "Loan was originally funded on:  " + form.Text(GadgetContractDate),
                {20, 76, 358, 18, KeepX}, FontDialog);
  FirstPymtText(make, GadgetFirstPymtPrevDate, "Previous 1st payment date:  " + previousDate, {20, 94, 360, 18, KeepX},
                FontArial8);
  FirstPymtText(make, GadgetFirstPymtPrevOdd,
                "Previous 'Odd Days' to above payment date:  " + WholeNumberText(shell.engine.state.OddDays),
                {20, 112, 360, 18, KeepX}, FontArial8);
  FirstPymtText(make, GadgetFirstPymtNewDate, "NEW (modified) 1st payment date:  " + form.Text(GadgetCellEditValue),
                {20, 139, 360, 18, KeepX}, FontArial8);

  auto* options = new QButtonGroup(&window);
  make.Option(GadgetFirstPymtNoOdd, "Do not use ANY 'Odd Days' for this modification  [0]",
              {30, 157, 340, 18, KeepX}, options, false);
  make.Option(GadgetFirstPymtKeepOdd, "Use the  PREVIOUS 'Odd Days' number (as shown above)",
              {30, 177, 340, 18, KeepX}, options, false);
  make.Option(GadgetFirstPymtNewOdd, "Change the 'Odd Days' for the new payment date to:   *",
              {30, 197, 298, 18, KeepX}, options, true);
  for (int id = GadgetFirstPymtNoOdd; id <= GadgetFirstPymtNewOdd; ++id) GadgetBuilder::SetFont(id, FontArial8);
  // Accepted as it opens, every day of the new first period is charged once.
  QLineEdit* oddDays = make.Field(GadgetFirstPymtOddDays, QString::fromStdString(WholeNumberText(offeredOddDays)),
                                  {335, 197, 38, 18}, Qt::AlignRight);
  oddDays->setFont(FontArial8Bold);
  GadgetBuilder::SetColours(GadgetFirstPymtOddDays, palette::Black, palette::White);
  make.Check(GadgetFirstPymtAdjust, "Adjust interest accruals and principal paid for subsesequent payments",
             {10, 235, 380, 20, KeepX}, true)
      ->setFont(FontArial8);
  FirstPymtText(
      make, GadgetFirstPymtAdjustNote,
      "Marking the above checkbox will adjust the interest due and principal paid (if any) for the 2nd and "
      "subsequent payments based on the NEW 1st payment DATE.  UN-checking the above will make NO adjustments to "
      "subsequent payments based on this modified date.",
      {27, 255, 356, 60, KeepX}, FontArial8Italic)
      ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Between the two buttons, down to the window's foot.
  QLabel* remember =
      FirstPymtText(make, GadgetFirstPymtRemember,
                    "* REMEMBER: All 'Odd Days' interest accruals (+/-) are assumed to be paid/credited with the FIRST "
                    "scheduled payment!",
                    {117, 317, 166, 42}, FontArial7Bold, Qt::AlignHCenter | Qt::AlignTop);
  GadgetBuilder::SetColours(GadgetFirstPymtRemember, palette::DarkRed, ColorTransparent);
  QPushButton* okay = make.Button(GadgetFirstPymtOkay, "Okay", {10, 326, 105, 25, KeepX});
  QPushButton* cancel = make.Button(GadgetFirstPymtCancel, "Cancel", {285, 326, 105, 25});
  okay->setFont(FontArial9Bold);
  cancel->setFont(FontArial9Bold);
  if (tips) {
    okay->setToolTip("Accept above options and perform the modification");
    cancel->setToolTip("Discard options and return to the field modification window");
  }
  window.setFixedHeight(std::max(window.height(), GrowToText(*remember) + 1));
}

}  // namespace

void EndFirstPaymentDialog(const char* answer) {
  Session.FormParam = answer;
  g_firstPymtRun.End();
}

int FirstPymtModWindow(int offeredOddDays) {
  MainShell* shell = Shell();
  if (ScaleX < 1.0) ScaleX = 1.0;
  if (ScaleY < 1.0) ScaleY = 1.0;
  if (!shell) {
    Session.FormParam = FormParamValue::ModeCancel;
    return 0;
  }
  QWidget* editor = WindowWidget(WindowCellEdit);
  if (editor) editor->setEnabled(false);
  auto* window = new FirstPaymentWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle("  Options for first payment modification");
  window->setFixedSize(ScaledX(400), ScaledY(360));
  RegisterWindow(WindowFirstPaymentMod, window);
  Build(*window, *shell, shell->extras.MenuItemChecked(MenuShowToolTips), offeredOddDays);
  // Where its notes have grown it to.
  OpenCentredOn(*window, &shell->window);
  BindFirstPaymentHandlers();
  g_firstPymtRun.Begin();
  window->show();
  window->activateWindow();
  GadgetWidget(GadgetFirstPymtOddDays)->setFocus(Qt::OtherFocusReason);

  {
    // What it refuses or asks stands over it, not beside the loan form on another tab.
    const PortOwner owner(window);
    g_firstPymtRun.Run(window, editor);
  }
  return 0;
}

std::optional<FirstPaymentChoice> RunFirstPaymentDialog(int impliedOddDays) {
  FirstPymtModWindow(impliedOddDays);
  std::optional<FirstPaymentChoice> choice;
  const auto checked = [](int gadget) {
    auto* button = qobject_cast<QAbstractButton*>(GadgetWidget(gadget));
    return button && button->isChecked();
  };
  if (Session.FormParam == FormParamValue::ModeOkay) {
    choice = FirstPaymentChoice{};
    if (checked(GadgetFirstPymtNoOdd)) choice->oddDays = FirstPaymentChoice::OddDays::None;
    else if (checked(GadgetFirstPymtKeepOdd)) choice->oddDays = FirstPaymentChoice::OddDays::Previous;
    if (auto* field = qobject_cast<QLineEdit*>(GadgetWidget(GadgetFirstPymtOddDays)))
      choice->newOddDays = static_cast<int>(LeadingWholeNumber(field->text().toStdString()));
    choice->adjustLater = checked(GadgetFirstPymtAdjust);
  }
  if (QWidget* window = WindowWidget(WindowFirstPaymentMod)) window->close();
  return choice;
}
