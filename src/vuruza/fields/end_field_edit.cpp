#include "end_field_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include "command_states.h"
#include "field_protocol.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"

namespace {

// The fields and lists whose value a loan's data file keeps: the loan form's
// entry fields and option lists, the fiscal year end, the comment lines, the
// borrower's lines and the late-fee terms.
bool SavedWithLoan(int gadget) {
  return (gadget >= GadgetLoanName && gadget <= GadgetExtend) || gadget == GadgetFiscalMonth ||
         gadget == GadgetFiscalDay ||
         (gadget >= CommentEditorOf(0) && gadget <= CommentEditorOf(CommentLineCount - 1)) ||
         (gadget >= GadgetBorrowerName && gadget <= GadgetLateFeePercent);
}

// A list's value is the item chosen.
QString TextOf(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->text();
  if (const auto* editor = qobject_cast<const QTextEdit*>(widget)) return editor->toPlainText();
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) return QString::number(list->currentIndex());
  return {};
}

// The focused field and its text as it got the focus.
QPointer<QWidget> g_edited;
QString g_textOnFocus;

void SetEditPending(bool pending) {
  MainShell* shell = Shell();
  if (!shell || Session.EditPending == pending) return;
  Session.EditPending = pending;
  UpdateCommandStates(shell->bench);
}

void FocusMoved(QWidget* now) {
  const bool watched = now && SavedWithLoan(GadgetIdOf(now)) && Shell() && now->window() == &Shell()->window;
  g_edited = watched ? now : nullptr;
  g_textOnFocus = watched ? TextOf(now) : QString();
  // The field left has counted its edit or refused it; either way it is no longer pending.
  SetEditPending(false);
}

void TextChanged(QWidget* field) {
  // The program's own rewriting of a field that is not being edited is no typing.
  if (field != g_edited || !field->hasFocus()) return;
  SetEditPending(TextOf(field) != g_textOnFocus);
}

// Runs the leaving checks of `focused`, a control of the main window that has
// the focus, and gives it the focus back; false when it refused what it holds.
bool EndEditOf(QWidget* focused) {
  const int refusals = EntryRefusals();
  QPointer<QWidget> field = focused;
  focused->clearFocus();
  if (EntryRefusals() != refusals) return false;
  // A question the field asked gives the focus back as the window comes to the front.
  if (field && !QApplication::focusWidget() && field->isVisible() && field->isEnabled())
    field->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace

bool EndFocusedEdit() {
  MainShell* shell = Shell();
  if (!shell) return true;
  QWidget* focused = QApplication::focusWidget();
  if (focused && focused->window() == &shell->window && !EndEditOf(focused)) return false;
  // A field left for "Clear Values", or for a command's question, holds what
  // the user typed unchecked: it is checked as the user would leave it.
  QWidget* open = GadgetWidget(LoanFormWindow().keepSnapshotOf);
  if (!open || open->window() != &shell->window || !open->isEnabled()) return true;
  ResumeEdit(LoanFormWindow().keepSnapshotOf);
  return QApplication::focusWidget() != open || EndEditOf(open);
}

void LeaveEditForClearing() {
  MainShell* shell = Shell();
  QWidget* focused = QApplication::focusWidget();
  if (!shell || !focused || focused->window() != &shell->window) return;
  EntryWindow& window = LoanFormWindow();
  window.clearing = true;
  focused->clearFocus();
  window.clearing = false;
}

void FollowTypedEdits() {
  MainShell* shell = Shell();
  if (!shell) return;
  for (QLineEdit* line : shell->window.findChildren<QLineEdit*>()) {
    if (!SavedWithLoan(GadgetIdOf(line))) continue;
    QObject::connect(line, &QLineEdit::textChanged, line, [line] { TextChanged(line); });
  }
  for (QTextEdit* editor : shell->window.findChildren<QTextEdit*>()) {
    if (!SavedWithLoan(GadgetIdOf(editor))) continue;
    QObject::connect(editor, &QTextEdit::textChanged, editor, [editor] { TextChanged(editor); });
  }
  for (QComboBox* list : shell->window.findChildren<QComboBox*>()) {
    if (!SavedWithLoan(GadgetIdOf(list))) continue;
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { TextChanged(list); });
  }
  QObject::connect(qApp, &QApplication::focusChanged, &shell->window,
                   [](QWidget*, QWidget* now) { FocusMoved(now); });
  FocusMoved(QApplication::focusWidget());
}
