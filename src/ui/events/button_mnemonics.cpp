#include "button_mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QShortcutEvent>

#include "window_helpers.h"

namespace {

// Qt's own handling would click the button with the focus left where it is, so
// a field being edited would never hear that it was left.
class MnemonicClicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    // Two controls sharing a key only take the focus in turn; Qt does that.
    if (!button || shortcut->isAmbiguous() || shortcut->key() != button->shortcut() || !button->isEnabled())
      return false;
    ClickButton(button);
    return true;
  }
};

}  // namespace

void MakeMnemonicsClickButtons() {
  static QPointer<MnemonicClicks> filter;
  if (filter || !qApp) return;
  filter = new MnemonicClicks(qApp);
  qApp->installEventFilter(filter);
}
