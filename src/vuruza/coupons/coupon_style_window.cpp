// The coupon style dialog: the order of the coupons on the pages and the cut
// lines, asked before every coupon book. It always opens on the
// ready-to-be-cut order with cut lines ticked and remembers nothing.
#include "coupon_style_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QWidget>

#include <functional>
#include <string>

#include "colours.h"
#include "design_geometry.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "key_codes.h"
#include "main_shell.h"
#include "modal_run.h"
#include "numbered_widgets.h"
#include "program_fonts.h"
#include "program_state.h"
#include "window_helpers.h"
#include "window_opening.h"

namespace {

constexpr const char* kCouponStyleHelpTopic = "Payment_Coupons_and_Borrower_Info.htm";
constexpr int kCouponStyleWidth = 347;
constexpr int kCouponStyleHeight = 410;

ModalRun g_couponStyleRun;

void Answer(const std::string& answer) {
  Session.FormParam = answer;
  g_couponStyleRun.End();
}

void ShowHint(const char* text) {
  if (auto* bar = qobject_cast<QStatusBar*>(GadgetWidget(StatusBarCouponStyle))) bar->showMessage(text);
}

// Enter moves on as Tab does.
int CouponStyleEnterAsTab(EventRecord& event) {
  if (event.EventCode != EventChar || event.WParam != vk::Return) return EventPassThrough;
  event.WParam = vk::Tab;
  SendKeys("\t");
  return 0;
}

int OnCouponOrderOption(EventRecord& event) {
  const int gadget = GadgetIdOf(event.Window);
  switch (event.EventCode) {
    case EventFocus:
      ShowHint(gadget == GadgetCouponSequential ? "Mark to print the coupons in consecutive order"
                                                : "Mark to print the coupons in 'collated' order");
      break;
    case EventChar: return CouponStyleEnterAsTab(event);
    case EventKeyDown: {
      const int key = event.WParam;
      if (key != vk::Left && key != vk::Right && key != vk::Up && key != vk::Down) break;
      // Two options: the next and the previous one are both the other.
      const int other = gadget == GadgetCouponSequential ? GadgetCouponReadyToCut : GadgetCouponSequential;
      if (auto* option = qobject_cast<QRadioButton*>(GadgetWidget(other))) {
        option->setChecked(true);
        option->setFocus(Qt::TabFocusReason);
      }
      return 0;
    }
    case EventLostFocus: Program.IgnoreLostFocus = false; break;
    case EventClick:
      if (event.Data1 != 0) return 0;
      break;
  }
  return EventPassThrough;
}

int OnCutLinesOption(EventRecord& event) {
  if (event.EventCode == EventFocus) ShowHint("Mark to print 'cut-lines' between Coupons (for manual cutting)");
  return CouponStyleEnterAsTab(event);
}

// What Okay and Cancel share: the hint, Enter as a click, and the click's answer.
int CouponStyleButtonEvent(EventRecord& event, const char* hint, const std::function<std::string()>& answer) {
  if (Program.SuppressEvents) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: ShowHint(hint); break;
    case EventClick:
      if (event.Data1 == 0) Answer(answer());
      return 0;
    case EventChar:
      if (event.WParam != vk::Return) break;
      ClickButton(event.Window);
      return 0;
  }
  return EventPassThrough;
}

int OnCouponStyleOkay(EventRecord& event) {
  return CouponStyleButtonEvent(event, "Accept the chosen style and prepare Payment Coupons for printing", [] {
    return std::string(GadgetChecked(GadgetCouponSequential) ? "0" : "1") + "|" +
           (GadgetChecked(GadgetCouponCutLines) ? "1" : "0");
  });
}

int OnCouponStyleCancel(EventRecord& event) {
  return CouponStyleButtonEvent(event, "Click to cancel the printing procedure and close this form",
                                [] { return "-9"; });
}

class CouponStyleDialog : public QWidget {
 public:
  CouponStyleDialog()
      : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!g_couponStyleRun.IsRunning()) return;
    event->ignore();
    Answer("-9");
  }
};

QLabel* Sample(GadgetBuilder& make, int id, const char* resource, int x) {
  QLabel* picture = make.Picture(id, resource, {x, 80, 136, 118, KeepHeight | KeepWidth});
  picture->setFrameShape(QFrame::Panel);
  picture->setFrameShadow(QFrame::Sunken);
  picture->setLineWidth(2);
  picture->setAlignment(Qt::AlignCenter);
  return picture;
}

QPushButton* CouponStyleButton(GadgetBuilder& make, int id, const char* caption, int x, const char* tip, bool tips) {
  QPushButton* button = make.Button(id, caption, {x, 355, 93, 25});
  button->setFont(FontArial8Bold);
  button->setAutoDefault(false);
  if (tips) button->setToolTip(tip);
  return button;
}

void BuildCouponStyle(CouponStyleDialog& dialog, bool tips) {
  GadgetBuilder make(&dialog);
  QLabel* intro = make.Label(GadgetCouponStyleIntro,
                             "Payment Coupons can be printed in either a Sequential (consecutive) order or a "
                             "Ready-to-be-Cut (collated) order.  Please select the print order you would like to use...",
                             {36, 8, 273, 64, KeepY}, Qt::AlignHCenter | Qt::AlignTop);
  intro->setFont(FontArial9Bold);
  intro->setWordWrap(true);
  GadgetBuilder::SetColours(GadgetCouponStyleIntro, palette::DeepBlue, ColorTransparent);
  Sample(make, GadgetCouponStyleSampleSequential, ":/vuruza/coupon_order_sequential.png", 35);
  Sample(make, GadgetCouponStyleSampleReadyToCut, ":/vuruza/coupon_order_ready_to_cut.png", 179);

  auto* order = new QButtonGroup(&dialog);
  make.Option(GadgetCouponSequential, "&Sequential order", {57, 203, 105, 18}, order, false)->setFont(FontArial8);
  make.Option(GadgetCouponReadyToCut, "&Ready-to-be-Cut order", {183, 203, 130, 18}, order, true)->setFont(FontArial8);
  QLabel* note = make.Label(
      GadgetCouponStyleNote,
      "NOTE:  The above samples show how the coupon pages for a loan with 12 periodic payments would be printed in "
      "each of the optional styles... the 'Ready-to-be-Cut' order is recommended for use in most instances.  Because "
      "spacing is critical on these pages the font and font size (Arial / 10pt) is FIXED and cannot be changed by "
      "the user.",
      {35, 229, 282, 88});
  note->setFont(FontArial8);
  note->setWordWrap(true);
  GadgetBuilder::SetColours(GadgetCouponStyleNote, palette::DarkRed, ColorTransparent);
  make.Check(GadgetCouponCutLines, "&Print 'cut-lines' (dashed lines) between each Coupon", {38, 325, 282, 20}, true)
      ->setFont(FontArial8);
  CouponStyleButton(make, GadgetCouponStyleOkay, "&Okay", 35,
                    "Accept chosen style and prepare the Payment Coupons for printing", tips);
  CouponStyleButton(make, GadgetCouponStyleCancel, "&Cancel", 223, "Cancel procedure and close this form", tips);

  auto* bar = new QStatusBar(&dialog);
  bar->setSizeGripEnabled(false);
  bar->setGeometry(0, ScaledY(kCouponStyleHeight) - 22, ScaledX(kCouponStyleWidth), 22);
  RegisterGadget(StatusBarCouponStyle, bar);
}

void BindCouponStyle() {
  for (int option : {GadgetCouponSequential, GadgetCouponReadyToCut})
    for (int code : {EventFocus, EventClick, EventChar, EventKeyDown, EventLostFocus})
      SetEventHandler(GadgetWidget(option), code, OnCouponOrderOption);
  for (int code : {EventFocus, EventClick, EventChar}) {
    SetEventHandler(GadgetWidget(GadgetCouponCutLines), code, OnCutLinesOption);
    SetEventHandler(GadgetWidget(GadgetCouponStyleOkay), code, OnCouponStyleOkay);
    SetEventHandler(GadgetWidget(GadgetCouponStyleCancel), code, OnCouponStyleCancel);
  }
}

}  // namespace

// Alt+O, Alt+C, Alt+S, Alt+R and Alt+P are the controls' own mnemonics: each
// presses its button or option as a click would, and Cancel answers "-9".
int CouponStyleWindow() {
  MainShell* shell = Shell();
  if (!shell) return 0;
  auto* dialog = new CouponStyleDialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle("Payment Coupon Style");
  dialog->setFixedSize(ScaledX(kCouponStyleWidth), ScaledY(kCouponStyleHeight));
  OpenCentredOn(*dialog, &shell->window);
  RegisterWindow(WindowCouponStyle, dialog);
  shell->window.setEnabled(false);

  Program.SuppressEvents = true;
  BuildCouponStyle(*dialog, shell->extras.MenuItemChecked(MenuShowToolTips));
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
  QObject::connect(f1, &QShortcut::activated, dialog, [] { OpenHelpTopic(kCouponStyleHelpTopic); });
  BindCouponStyle();
  dialog->show();
  dialog->activateWindow();
  Program.SuppressEvents = false;
  GadgetWidget(GadgetCouponReadyToCut)->setFocus(Qt::OtherFocusReason);

  const QPointer<QWidget> alive(dialog);
  g_couponStyleRun.Run(dialog, &shell->window, [&](int) {
    if (alive) delete f1;
  });
  shell->ui.ActivateMainWindow();
  return 0;
}
