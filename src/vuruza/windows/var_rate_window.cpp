#include "var_rate_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string>

#include "calendar_window.h"
#include "colours.h"
#include "design_geometry.h"
#include "gadget_builder.h"
#include "fit_font.h"
#include "gadget_registry.h"
#include "grow_to_text.h"
#include "help_calls.h"
#include "ids.h"
#include "main_shell.h"
#include "modal_run.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "var_rate_handlers.h"
#include "whole_number.h"
#include "whole_title.h"
#include "window_extras.h"
#include "window_helpers.h"

namespace {

// The dialog's run: 1 accepted, 0 cancelled or closed.
ModalRun g_varRateRun;

class VarRateDialog : public QWidget {
 public:
  VarRateDialog() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint) {}

 protected:
  // The close box while the dialog runs cancels it; once it has answered,
  // the caller closes the window for good.
  void closeEvent(QCloseEvent* event) override {
    if (!g_varRateRun.IsRunning()) return;
    event->ignore();
    g_varRateRun.End(0);
  }
  bool eventFilter(QObject* watched, QEvent* event) override { return OnVarRateFieldEvent(watched, event); }
};

QLabel* Caption(GadgetBuilder& make, int id, const char* text, Design at, const QFont& font) {
  QLabel* label = make.Label(id, text, at, Qt::AlignRight);
  label->setFont(font);
  return label;
}

QLineEdit* Entry(GadgetBuilder& make, VarRateDialog& dialog, int id, const std::string& text, Design at) {
  QLineEdit* field = make.Field(id, QString::fromStdString(text), at, Qt::AlignRight);
  field->setFont(FontArial9);
  // The widest count a field takes, 9999 years in a field made for two digits,
  // is shown whole in a smaller font rather than cut at its left edge.
  KeepValueWhole(*field);
  GadgetBuilder::SetColours(id, palette::Black, palette::White);
  field->installEventFilter(&dialog);
  return field;
}

void VarRateButton(GadgetBuilder& make, int id, const char* caption, Design at, const char* tip, bool tips) {
  QPushButton* button = make.Button(id, caption, at);
  button->setFont(FontArial8Bold);
  button->setAutoDefault(false);
  if (tips) button->setToolTip(tip);
}

void BuildVarRate(VarRateDialog& dialog, const std::array<std::string, 7>& opts, bool tips) {
  GadgetBuilder make(&dialog);
  const int plainY = KeepY;
  Caption(make, 503, "FIRST rate adjustment due - Years:", {4, 5, 172, 15, KeepX | KeepY}, FontArial8);
  Entry(make, dialog, GadgetVarFirstYears, opts[0], {178, 2, 26, 19, static_cast<unsigned>(plainY)});
  Caption(make, 504, "Mos::", {204, 5, 28, 15, KeepY}, FontArial8);
  Entry(make, dialog, GadgetVarFirstMonths, opts[1], {232, 2, 26, 19, static_cast<unsigned>(plainY)});
  Caption(make, 505, "Rate adjusts. due every - Years:", {4, 26, 172, 15, KeepX}, FontArial8);
  Entry(make, dialog, GadgetVarEveryYears, opts[2], {178, 23, 26, 19});
  Caption(make, 506, "Mos::", {204, 26, 28, 15}, FontArial8);
  Entry(make, dialog, GadgetVarEveryMonths, opts[3], {232, 23, 26, 19});
  // The box stands right, under the fields; its caption may use the row's whole width.
  QCheckBox* worstCase = make.Check(GadgetVarWorstCase, "Project 'worst-case' interest rate scenario:",
                                    {4, 58, 245, 19, KeepX}, LeadingWholeNumber(opts[6]) == 1);
  worstCase->setFont(FontArial8);
  worstCase->setLayoutDirection(Qt::RightToLeft);
  Caption(make, 507, "Maximum allowable rate (Cap):", {4, 87, 172, 15, KeepX}, FontArial8);
  Entry(make, dialog, GadgetVarCap, opts[4], {178, 84, 68, 19});
  Caption(make, 516, "%", {246, 87, 12, 15}, FontArial8);
  Caption(make, 508, "Max rate change per adjustment:", {4, 108, 172, 15, KeepX}, FontArial8);
  Entry(make, dialog, GadgetVarMaxChange, opts[5], {178, 105, 68, 19});
  Caption(make, 517, "%", {246, 108, 12, 15}, FontArial8);
  VarRateButton(make, GadgetVarAccept, "Accept", {13, 135, 88, 20, KeepX}, "Accept entries and close this window",
                tips);
  VarRateButton(make, GadgetVarHelp, "Help", {109, 135, 53, 20}, "View Help for this window", tips);
  VarRateButton(make, GadgetVarCancel, "Cancel", {170, 135, 88, 20}, "Discard changes and close this window", tips);
  QLabel* note = make.Label(GadgetVarNote,
                            "[ Rate adjustments are 'effective' for the payment period following the rate adjustment "
                            "date. ]",
                            {6, 157, 259, 24, KeepX}, Qt::AlignHCenter | Qt::AlignTop);
  note->setFont(FontArial7);
  GadgetBuilder::SetColours(GadgetVarNote, palette::DarkRed, ColorTransparent);
  dialog.setFixedHeight(std::max(dialog.height(), GrowToText(*note) + 1));
  EnableVarRateLimits();

  BindVarRateHandlers(dialog);
}

}  // namespace

void EndVarRateDialog(int result) { g_varRateRun.End(result); }

int VarRateWindow() {
  MainShell* shell = Shell();
  if (!shell) return 0;
  auto* dialog = new VarRateDialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle("-->  Options for Variable Rate loans");
  dialog->setFixedSize(ScaledX(271), ScaledY(182));
  dialog->move(PopupPosX, PopupPosY);
  WinExtMovable(dialog, 0);
  dialog->winId();
  shell->window.winId();
  dialog->windowHandle()->setTransientParent(shell->window.windowHandle());
  RegisterWindow(WindowVarRateOptions, dialog);

  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;
  BuildVarRate(*dialog, shell->engine.state.VarRateOpts, shell->extras.MenuItemChecked(MenuShowToolTips));
  KeepTitleWhole(*dialog);
  dialog->show();
  dialog->activateWindow();
  shell->window.setEnabled(false);
  GadgetWidget(GadgetVarFirstYears)->setFocus(Qt::OtherFocusReason);
  auto* enter = new QShortcut(dialog);
  enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
  QObject::connect(enter, &QShortcut::activated, dialog, OnVarRateEnter);
  QObject::connect(f1, &QShortcut::activated, dialog, [] { OpenHelpTopic(VarRateHelpTopic); });
  Program.SuppressEvents = suppressed;

  const QPointer<QWidget> alive(dialog);
  // Hiding the dialog takes the focus from its field: no leave of the field.
  g_varRateRun.Run(dialog, &shell->window, [&](int result) {
    Session.FormParam = result == 1 ? FormParamValue::ModeOkay : FormParamValue::ModeCancel;
    if (alive) *VarRateFields().latch = true;
  });
  if (alive) {
    *VarRateFields().latch = false;
    delete enter;
    delete f1;
  }
  shell->ui.ActivateMainWindow();
  return 0;
}
