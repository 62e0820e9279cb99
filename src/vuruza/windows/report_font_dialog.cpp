#include "report_font_dialog.h"

#include <QFontDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

#include "message_box.h"
#include "message_box_codes.h"
#include "numeric_entry.h"

namespace {

// The toolkit's size box takes digits only and drops the rest without a word.
class WholePointsOnly : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    if (key->text() != "." && key->text() != ",") return false;
    auto* size = static_cast<QWidget*>(watched);
    AskOverWindow(size->window(), NumberEntryFaultText(NumberEntryFault::IllegalCharacter), IllegalEntryTitle,
                  mb::Ok | mb::IconStop);
    size->setFocus(Qt::OtherFocusReason);
    return true;
  }
};

}  // namespace

std::optional<QFont> AskForReportFont(QWidget* owner, const QFont& initial) {
  QFontDialog dialog(initial, owner);
  WholePointsOnly wholePoints(&dialog);
  // Of the toolkit's dialog's lines, the size is the one that takes whole numbers.
  for (QLineEdit* line : dialog.findChildren<QLineEdit*>())
    if (qobject_cast<const QIntValidator*>(line->validator())) line->installEventFilter(&wholePoints);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}
