// "Default Comments and Disclaimers": the five comment lines new schedules get,
// edited over the preferences window, which takes them back on ModeSave.
#include "default_comments_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include <string>

#include "colours.h"
#include "comment_rows.h"
#include "default_comments_state.h"
#include "design_geometry.h"
#include "editor_dialog.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_popup_help.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box.h"
#include "plain_text_editor.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "window_helpers.h"

CommentRows DefCommentRows;
int DefCommentsFocusGadget = 0;
std::string DefCommentsOldText;
int DefCommentsOldBold = 0;
int DefCommentsChanged = 0;
int DefCommentsDone = 0;

namespace {

constexpr int kClientWidth = 391, kClientHeight = 359;
constexpr const char* kOpeningNotice = "Type up to five comments; click 'B' to print a comment in bold.";

// Pop-up topics: the editors, the toggles, Save, Cancel and Help.
constexpr int kEditorTopic = 500, kToggleTopic = 505, kSaveTopic = 510, kCancelTopic = 515, kDefCommentsHelpTopic = 516;

QPushButton* DefaultCommentsButton(GadgetBuilder& make, int id, const char* caption, Design at, const char* tip,
                                   bool tips) {
  QPushButton* button = make.Button(id, caption, at);
  button->setFont(FontArial8Bold);
  button->setAutoDefault(false);
  if (tips) button->setToolTip(tip);
  return button;
}

void BuildDefaultComments(QWidget& window, bool tips) {
  GadgetBuilder make(&window);
  QLabel* intro = make.Label(524,
                             "Enter any comments or disclaimers you would like to appear at the end of your printed "
                             "reports ... they will be printed in the order that they appear below.",
                             {5, 5, 380, 30}, Qt::AlignCenter);
  intro->setWordWrap(true);
  intro->setFont(FontArial8);
  GadgetBuilder::SetColours(524, palette::DarkRed, ColorTransparent);
  for (int row = 0; row < 5; ++row) {
    QLabel* number = make.Label(525 + row, QString("%1.").arg(row + 1), {5, 46 + 48 * row, 15, 16}, Qt::AlignCenter);
    number->setFont(FontArial8);
    make.CommentEditor(DefCommentEditor(row), {24, 44 + 48 * row, 330, 41})->setFont(FontArial9);
    GadgetBuilder::SetColours(DefCommentEditor(row), palette::Black, palette::White);
    QPushButton* toggle = make.Button(DefCommentToggle(row), "B", {360, 52 + 48 * row, 24, 23});
    toggle->setCheckable(true);
    toggle->setAutoDefault(false);
    toggle->setFont(FontTimes10Bold);
    toggle->setEnabled(row == 0);
    if (tips) toggle->setToolTip("Print this comment in Bold text");
  }
  DefaultCommentsButton(make, GadgetDefCommentsSave, "Save changes to\nDefault Comments", {24, 289, 136, 36},
                        "Save your changes and close this form", tips);
  QPushButton* help = make.Button(GadgetDefCommentsHelp, "?", {171, 289, 36, 36});
  help->setFont(FontTimes14BoldItalic);
  help->setAutoDefault(false);
  if (tips) help->setToolTip("View the detailed Help file topic for this form");
  DefaultCommentsButton(make, GadgetDefCommentsCancel, "Cancel changes\nto Comments", {218, 289, 136, 36},
                        "Discard any changes and close this form", tips);

  auto* bar = new QStatusBar(&window);
  bar->setSizeGripEnabled(false);
  bar->setGeometry(0, ScaledY(kClientHeight), ScaledX(kClientWidth), bar->sizeHint().height());
  RegisterGadget(MenuStatusBarDefComments, bar);
  bar->showMessage(kOpeningNotice);
}

void FillRows(const std::string& packed) {
  DefCommentRows = UnpackCommentRows(packed);
  for (int row = 0; row < 5; ++row) {
    qobject_cast<QTextEdit*>(GadgetWidget(DefCommentEditor(row)))
        ->setPlainText(QString::fromStdString(DefCommentRows[row][0]));
    ShowRowBold(row, DefCommentRows[row][1] == "1");
  }
}

void FillDefaultCommentsHelp() {
  HelpIdTable.assign(15, {0, 0});
  for (int row = 0; row < 5; ++row) {
    HelpIdTable[1 + row] = {DefCommentEditor(row), kEditorTopic};
    HelpIdTable[6 + row] = {DefCommentToggle(row), kToggleTopic};
  }
  HelpIdTable[11] = {GadgetDefCommentsSave, kSaveTopic};
  HelpIdTable[12] = {GadgetDefCommentsCancel, kCancelTopic};
  HelpIdTable[13] = {GadgetDefCommentsHelp, kDefCommentsHelpTopic};
}

void BindDefaultComments() {
  for (int row = 0; row < 5; ++row) {
    for (int code : {EventFocus, EventTextChanged, EventChar, EventLostFocus, EventContextMenu})
      SetEventHandler(GadgetWidget(DefCommentEditor(row)), code, OnCommentEntry);
    for (int code : {EventFocus, EventClick, EventChar, EventLostFocus})
      SetEventHandler(GadgetWidget(DefCommentToggle(row)), code, OnCommentBoldToggled);
  }
  for (int button : {GadgetDefCommentsSave, GadgetDefCommentsCancel, GadgetDefCommentsHelp})
    for (int code : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(button), code, OnCommentsButton);
  TakeDefaultCommentPastes();
}

}  // namespace

GadgetId DefCommentEditor(int row) { return static_cast<GadgetId>(GadgetDefCommentText + row); }
GadgetId DefCommentToggle(int row) { return static_cast<GadgetId>(GadgetDefCommentBold + row); }

void ShowDefCommentsHelp(const std::string& text) {
  if (auto* bar = qobject_cast<QStatusBar*>(GadgetWidget(MenuStatusBarDefComments)))
    bar->showMessage(QString::fromStdString(text));
}

int AskOverDefComments(const std::string& text, const std::string& title, int flags) {
  return AskOverWindow(WindowWidget(WindowDefaultComments), text, title, flags);
}

void EndDefComments() {
  DefCommentsDone = 1;
  if (auto* window = dynamic_cast<EditorDialog*>(WindowWidget(WindowDefaultComments))) window->End();
}

void ShowRowBold(int row, bool bold) {
  if (auto* toggle = qobject_cast<QAbstractButton*>(GadgetWidget(DefCommentToggle(row)))) toggle->setChecked(bold);
  if (QWidget* editor = GadgetWidget(DefCommentEditor(row))) editor->setFont(bold ? FontArial9Bold : FontArial9);
}

int DefaultCommentsWindow() {
  QWidget* owner = WindowWidget(WindowPreferences);
  auto* window = new EditorDialog(GadgetDefCommentsCancel);
  window->setWindowTitle("Default Comments and Disclaimers");
  RegisterWindow(WindowDefaultComments, window);
  window->PlaceOver(owner);
  const std::string packed = Session.FormParam;
  Session.FormParam = FormParamValue::ModeOpen;

  BuildDefaultComments(*window, Shell() && Shell()->extras.MenuItemChecked(MenuShowToolTips));
  const int barHeight = GadgetWidget(MenuStatusBarDefComments)->height();
  window->setFixedSize(ScaledX(kClientWidth), ScaledY(kClientHeight) + barHeight);
  FillRows(packed);
  FillDefaultCommentsHelp();
  BindDefaultComments();
  window->Run(owner, [] {
    Session.FormParam = FormParamValue::ModeIdle;
    GadgetWidget(DefCommentEditor(0))->setFocus(Qt::OtherFocusReason);
    DefCommentsChanged = 0;
    DefCommentsDone = 0;
  });
  return 0;
}
