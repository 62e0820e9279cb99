#include "editor_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWindow>

#include "field_popup_help.h"
#include "gadget_registry.h"
#include "window_helpers.h"
#include "window_opening.h"

namespace {

void ReturnFocusFromPopup() {
  if (HelpReturnGadget > 0 && GadgetWidget(HelpReturnGadget)) {
    GadgetWidget(HelpReturnGadget)->setFocus(Qt::OtherFocusReason);
    HelpReturnGadget = -9;
  }
}

}  // namespace

EditorDialog::EditorDialog(int cancelButton)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      cancelButton_(cancelButton) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void EditorDialog::PlaceOver(QWidget* owner) {
  if (!owner) return;
  winId();
  owner->winId();
  windowHandle()->setTransientParent(owner->windowHandle());
  owner->setEnabled(false);
}

void EditorDialog::Run(QWidget* owner, const std::function<void()>& shown) {
  if (owner) OpenCentredOn(*this, owner);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  QObject::connect(f1, &QShortcut::activated, this, [] { ShowFieldPopupHelp(QApplication::focusWidget()); });
  show();
  activateWindow();
  shown();

  const QPointer<QWidget> alive(this);
  run_.Run(this, owner, [&](int) {
    HelpIdTable.assign(2, {0, 0});
    PopupHelpOpen = 0;
    if (alive) delete f1;
  });
}

void EditorDialog::End() { run_.End(); }

void EditorDialog::closeEvent(QCloseEvent* event) {
  if (!run_.IsRunning()) return;
  event->ignore();
  ReturnFocusFromPopup();
  if (PopupHelpOpen == 1) {
    PopupHelpOpen = 0;
    return;
  }
  ClickButton(GadgetWidget(cancelButton_));
}

void EditorDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ReturnFocusFromPopup();
    if (PopupHelpOpen == 1) PopupHelpOpen = 0;
  }
  QWidget::changeEvent(event);
}
