#include "ins_pymt_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <iterator>
#include <vector>

#include "colours.h"
#include "design_geometry.h"
#include "field_popup_help.h"
#include "gadget_builder.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "ins_pymt_handlers.h"
#include "insert_payment_rules.h"
#include "main_shell.h"
#include "modal_run.h"
#include "port_owner.h"
#include "program_fonts.h"
#include "program_state.h"
#include "window_helpers.h"
#include "window_opening.h"

namespace {

ModalRun g_insPymtRun;

class InsertWindow : public QWidget {
 public:
  InsertWindow()
      : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && g_insPymtRun.IsRunning()) {
      if (InsPymtState.focus) RefocusInsPymt(InsPymtState.focus);
      PopupHelpOpen = 0;
    }
    return QWidget::event(event);
  }
  // The close box ends the dialog and leaves FormParam as the caller set it;
  // right after a field's pop-up help it only ends the pop-up.
  void closeEvent(QCloseEvent* event) override {
    if (!g_insPymtRun.IsRunning()) return;
    event->ignore();
    if (QWidget* back = HelpReturnGadget > 0 ? GadgetWidget(HelpReturnGadget) : nullptr) {
      back->setFocus(Qt::OtherFocusReason);
      HelpReturnGadget = -9;
    }
    if (PopupHelpOpen == 1) {
      PopupHelpOpen = 0;
      return;
    }
    EndInsPymtDialog(nullptr);
  }
};

QLabel* InsPymtText(GadgetBuilder& make, int id, const QString& text, Design at, const QFont& font,
                    Qt::Alignment align = Qt::AlignRight) {
  QLabel* label = make.Label(id, text, at, align | Qt::AlignVCenter);
  label->setFont(font);
  return label;
}

void BuildInsPymt(QWidget& window, bool tips) {
  GadgetBuilder make(&window);
  InsPymtText(make, GadgetInsHeading, "", {28, 7, 246, 30}, FontArial8Bold, Qt::AlignHCenter)->setWordWrap(true);
  GadgetBuilder::SetColours(GadgetInsHeading, palette::MutedTeal, ColorTransparent);
  const char* captions[] = {"Payment Date:",   "Interest Rate:",  "Pymt Amount:", "Interest Paid:",
                            "Principal Paid:", "Ins/Taxes Paid:", "Other Paid:",  "Prin. Balance:"};
  for (int i = 0; i < 8; ++i) InsPymtText(make, 451 + i, captions[i], {5, 50 + 21 * i, 83, 18}, FontArial8);
  make.Field(GadgetInsDate, "", {90, 47, 84, 19}, Qt::AlignRight)->setFont(FontArial9);
  QPushButton* calendar = make.Button(GadgetInsCalendar, QString(), {174, 47, 18, 19});
  calendar->setIcon(QIcon(":/vuruza/button_calendar.png"));
  const char* zero[] = {"0.0000", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
  for (int i = 0; i < 7; ++i) {
    QLineEdit* field = make.Field(GadgetInsRate + i, zero[i], {90, 68 + 21 * i, 102, 19}, Qt::AlignRight);
    field->setFont(FontArial9);
    GadgetBuilder::SetColours(GadgetInsRate + i, palette::Black, i == 6 ? palette::ShadeGrey : palette::White);
  }
  GadgetBuilder::SetColours(GadgetInsDate, palette::Black, palette::White);
  qobject_cast<QLineEdit*>(GadgetWidget(GadgetInsBalance))->setReadOnly(true);
  // Tab and Shift+Tab pass over a figure that only shows a result; a click on
  // it passes the focus on (ins_pymt_handlers.cpp).
  GadgetWidget(GadgetInsBalance)->setFocusPolicy(Qt::ClickFocus);
  make.Container(470, {201, 57, 85, 141});
  make.SetParent(&window);
  const int boxY[] = {70, 92, 133, 154, 175};
  for (int i = 0; i < 5; ++i) make.Check(GadgetInsLaterRate + i, "", {195, boxY[i], 15, 15}, false);
  InsPymtText(make, 460, "Change all subsequent payments to checked value(s)", {217, 93, 58, 79}, FontArial8,
              Qt::AlignHCenter)
      ->setWordWrap(true);
  GadgetBuilder::SetColours(460, palette::MutedTeal, ColorTransparent);
  InsPymtText(make, 461,
              "(NOTE:  Principal Balance is automatically calculated based on Rate / Interest Paid & Principal Paid "
              "fields)",
              {5, 221, 282, 30}, FontArial7, Qt::AlignHCenter)
      ->setWordWrap(true);
  GadgetBuilder::SetColours(461, palette::Blue, ColorTransparent);
  QPushButton* accept = make.Button(GadgetInsAccept, "Accept", {13, 260, 64, 27});
  QPushButton* help = make.Button(GadgetInsHelp, "Help", {119, 260, 64, 27});
  QPushButton* cancel = make.Button(GadgetInsCancel, "Cancel", {222, 260, 64, 27});
  for (QPushButton* button : {accept, help, cancel}) {
    button->setFont(FontArial9);
    button->setAutoDefault(false);
  }
  InsPymtText(make, GadgetInsNoIntFlag, "", {13, 330, 64, 18}, FontArial8)->hide();
  InsPymtText(make, GadgetInsCarryAmount, "", {222, 330, 64, 18}, FontArial8)->hide();
  if (tips) {
    calendar->setToolTip("Click to pick the date from a pop-up calendar");
    accept->setToolTip("Accept your entries and modify the schedule");
    help->setToolTip("Get Help with Inserting a New payment");
    cancel->setToolTip("Discard all entries and close this window");
  }
}

// The fields' pop-up help topics in the help book.
void FillInsPymtHelp() {
  HelpIdTable.assign(18, {0, 0});
  const HelpIdPair pairs[] = {{GadgetInsDate, 600},     {GadgetInsCalendar, 605},  {GadgetInsRate, 610},
                              {GadgetInsPayment, 615},  {GadgetInsInterest, 620},  {GadgetInsPrincipal, 625},
                              {GadgetInsEscrow, 630},   {GadgetInsOther, 635},     {GadgetInsLaterRate, 640},
                              {GadgetInsLaterPayment, 640}, {GadgetInsLaterPrincipal, 640},
                              {GadgetInsLaterEscrow, 640},  {GadgetInsLaterOther, 640}, {GadgetInsAccept, 645},
                              {GadgetInsHelp, 650},     {GadgetInsCancel, 655}};
  for (size_t p = 0; p < std::size(pairs); ++p) HelpIdTable[p + 1] = pairs[p];
}

}  // namespace

void EndInsPymtDialog(const char* answer) {
  if (answer) Session.FormParam = answer;
  g_insPymtRun.End();
}

bool InsPymtDialogRunning() { return g_insPymtRun.IsRunning(); }

int InsPymtWindow() {
  MainShell* shell = Shell();
  const int row = Session.SelectedRow;
  if (!shell || row < 0 || row > shell->engine.state.ScheduleGrid.HighestRow()) return 0;
  auto* window = new InsertWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle("Insert New Payment");
  window->setFixedSize(ScaledX(302), ScaledY(302));
  window->setAutoFillBackground(true);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, ToQColor(palette::ShadeGrey));
  window->setPalette(colours);
  OpenCentredOn(*window, &shell->window);
  RegisterWindow(WindowInsertPayment, window);

  {
    // Whatever goes wrong while the window is built, the main window's
    // handlers must not stay silenced.
    struct Unsuppress {
      bool was = Program.SuppressEvents;
      ~Unsuppress() { Program.SuppressEvents = was; }
    } unsuppress;
    Program.SuppressEvents = true;
    BuildInsPymt(*window, shell->extras.MenuItemChecked(MenuShowToolTips));
    FillInsertPayment(shell->bench, InsPymtState);
    BindInsPymtHandlers();
    shell->window.setEnabled(false);
    window->show();
    window->activateWindow();
  }
  // A skip the main window left pending is no leave of this dialog's fields.
  Program.IgnoreLostFocus = false;
  const std::vector<HelpIdPair> ownersPopups = HelpIdTable;
  FillInsPymtHelp();
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
  QObject::connect(f1, &QShortcut::activated, window, [] { ShowFieldPopupHelp(QApplication::focusWidget()); });
  g_insPymtRun.Begin();
  GadgetWidget(GadgetInsDate)->setFocus(Qt::OtherFocusReason);

  {
    // What it refuses or asks stands over it, not beside the loan form on another tab.
    const PortOwner owner(window);
    g_insPymtRun.Run(window, &shell->window, [f1](int) { delete f1; });
  }
  HelpIdTable = ownersPopups;
  PopupHelpOpen = 0;
  HelpReturnGadget = -9;
  shell->ui.ActivateMainWindow();
  return 0;
}
