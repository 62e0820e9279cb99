#include "chg_int_only_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include "chg_int_only_handlers.h"
#include "colours.h"
#include "design_geometry.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "interest_only_received.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "modal_run.h"
#include "port_owner.h"
#include "number_masks.h"
#include "number_text.h"
#include "numbered_widgets.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "schedule_grid.h"
#include "window_helpers.h"
#include "window_opening.h"

namespace {

ModalRun g_intOnlyRun;

class IntOnlyWindow : public QWidget {
 public:
  IntOnlyWindow()
      : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && g_intOnlyRun.IsRunning() && IntOnlyFocus) FocusIntOnly(IntOnlyFocus);
    return QWidget::event(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!g_intOnlyRun.IsRunning()) return;
    event->ignore();
    EndIntOnlyDialog(nullptr);
  }
  bool eventFilter(QObject* watched, QEvent* event) override { return OnChgIntOnlyOption(watched, event); }
};

QLabel* IntOnlyText(GadgetBuilder& make, int id, const std::string& text, Design at, const QFont& font) {
  QLabel* label = make.Label(id, QString::fromStdString(text), at, Qt::AlignHCenter | Qt::AlignVCenter);
  label->setFont(font);
  label->setWordWrap(true);
  return label;
}

void BuildIntOnly(IntOnlyWindow& window, const AmortizationGrid::Row& row) {
  GadgetBuilder make(&window);
  QLabel* prompt = IntOnlyText(make, GadgetIntOnlyPrompt,
                               "The 'scheduled' " + row[ColDate] + " Interest Only payment is " +
                                   FormatCurrencyLocale(StripThousands(row[ColPayment])) +
                                   " ... enter the amount actually received below and indicate how the difference "
                                   "should be applied.",
                               {5, 5, 369, 48}, FontArial8Bold);
  prompt->setFrameShape(QFrame::Box);
  GadgetBuilder::SetColours(GadgetIntOnlyPrompt, palette::MutedTeal, ColorTransparent);
  IntOnlyText(make, 432, "Amount Paid (received):", {25, 59, 102, 30}, FontArial8);
  IntOnlyText(make, 433, "Difference in payment received:", {250, 59, 102, 30}, FontArial8);
  const std::string paidText = FormatNumber(ValLocale(StripThousands(row[ColPayment])), IntOnlyPaidMask, true);
  QLineEdit* paid =
      make.Field(GadgetIntOnlyPaid, QString::fromStdString(paidText), {25, 89, 102, 20}, Qt::AlignHCenter);
  paid->setFont(FontArial9Bold);
  GadgetBuilder::SetColours(GadgetIntOnlyPaid, palette::Black, palette::White);
  QLineEdit* difference =
      make.Field(GadgetIntOnlyDifference, QString::fromStdString("0" + DecimalSeparator + "00"), {250, 89, 102, 20},
                 Qt::AlignHCenter);
  difference->setFont(FontArial9Bold);
  difference->setReadOnly(true);
  // Tab and Shift+Tab pass over a figure that only shows a result; a click on
  // it passes the focus on (chg_int_only_handlers.cpp).
  difference->setFocusPolicy(Qt::ClickFocus);
  GadgetBuilder::SetColours(GadgetIntOnlyDifference, palette::Black, palette::LightGrey);
  make.Rule(436, {5, 117, 369, 4}, false);
  auto* options = new QButtonGroup(&window);
  make.Option(GadgetIntOnlyToPrincipal, "Apply [+] OR charge [ - ] difference to the Principal Balance",
              {25, 127, 334, 18}, options, true);
  make.Check(GadgetIntOnlyKeepOthers, "Don't change remaining interest only payment amounts", {41, 145, 312, 18},
             false)
      ->setFont(FontArial8);
  make.Option(GadgetIntOnlyToNextInterest, "Add shortage [ - ] to OR deduct overage [+] from the next ",
              {25, 170, 334, 16}, options, false);
  for (int option : {GadgetIntOnlyToPrincipal, GadgetIntOnlyToNextInterest}) {
    GadgetBuilder::SetFont(option, FontArial9);
    GadgetWidget(option)->installEventFilter(&window);
    QObject::connect(qobject_cast<QAbstractButton*>(GadgetWidget(option)), &QAbstractButton::clicked, &window,
                     [option] { IntOnlyOptionChosen(option); });
  }
  make.Label(440, "scheduled interest payment", {41, 184, 204, 18})->setFont(FontArial9);
  const char* captions[] = {"Accept", "Help", "Cancel"};
  const int x[] = {6, 139, 272};
  for (int i = 0; i < 3; ++i) {
    QPushButton* button = make.Button(GadgetIntOnlyAccept + i, captions[i], {x[i], 215, 102, 24});
    button->setFont(FontArial9Bold);
    button->setAutoDefault(false);
  }
}

// Builds and runs the window over the disabled main window; hidden, still open, on return.
void RunWindow(MainShell& shell) {
  const AmortizationGrid::Row& row = shell.engine.state.ScheduleGrid[Session.SelectedRow];
  IntOnlyScheduled = row[ColPayment];
  // The window's activation gives the focus back to the control that last had
  // it in this opening, not to one of the window opened before.
  IntOnlyFocus = 0;
  auto* window = new IntOnlyWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(" Modify an Interest Only payment");
  window->setFixedSize(ScaledX(380), ScaledY(254));
  OpenCentredOn(*window, &shell.window);
  RegisterWindow(WindowIntOnlyPayment, window);
  shell.window.setEnabled(false);
  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;
  BuildIntOnly(*window, row);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
  QObject::connect(f1, &QShortcut::activated, window, [] { OpenHelpTopic(IntOnlyHelpTopic); });
  BindIntOnlyHandlers();
  window->show();
  Program.SuppressEvents = suppressed;
  // A skip the main window left pending is no leave of this dialog's fields.
  Program.IgnoreLostFocus = false;
  g_intOnlyRun.Begin();
  window->activateWindow();
  FocusIntOnly(GadgetIntOnlyPaid);

  {
    // What it refuses or asks stands over it, not beside the loan form on another tab.
    const PortOwner owner(window);
    g_intOnlyRun.Run(window, &shell.window, [f1](int) { delete f1; });
  }
  shell.ui.ActivateMainWindow();
}

}  // namespace

void EndIntOnlyDialog(const char* answer) {
  if (answer) Session.FormParam = answer;
  g_intOnlyRun.End();
}

bool IntOnlyDialogRunning() { return g_intOnlyRun.IsRunning(); }

std::optional<InterestOnlyPaymentAnswer> ChgIntOnlyWindow() {
  MainShell* shell = Shell();
  const int row = Session.SelectedRow;
  if (!shell || row < 0 || row > shell->engine.state.ScheduleGrid.HighestRow()) return std::nullopt;
  RunWindow(*shell);
  std::optional<InterestOnlyPaymentAnswer> answer;
  if (Session.FormParam == FormParamValue::ModeAccept) {
    answer = InterestOnlyPaymentAnswer{IntOnlyAmount()->text().toStdString(), GadgetChecked(GadgetIntOnlyToPrincipal),
                                       GadgetChecked(GadgetIntOnlyKeepOthers)};
  }
  if (QWidget* window = WindowWidget(WindowIntOnlyPayment)) window->close();
  return answer;
}
