#include "report_font_dialog.h"

#include <QDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QWidget>

#include "event_binding.h"
#include "event_codes.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "window_opening.h"

namespace {

// The toolkit's size box takes digits only and drops the rest without a word;
// a decimal point is answered with the message every number field gives, so
// that 10.5 never turns into 105 points unseen. Bound as typing, the rule
// holds for what is pasted or dropped into the box too, where the toolkit
// refuses the other characters and the beep tells of it.
int WholePointsTyped(EventRecord& event) {
  if (event.WParam != '.' && event.WParam != ',') return EventPassThrough;
  auto* size = event.Window;
  AskOverWindow(size->window(), NumberEntryFaultText(NumberEntryFault::IllegalCharacter), IllegalEntryTitle,
                mb::Ok | mb::IconStop);
  size->setFocus(Qt::OtherFocusReason);
  return 0;
}

}  // namespace

std::optional<QFont> AskForReportFont(QWidget* owner, const QFont& initial) {
  // The dialog lists the faces the system has. A face the report names that
  // the system lacks (Arial on many Linux desktops) is drawn in the one that
  // stands in for it: the dialog opens on that one, not on the toolkit's
  // default face, and while the user leaves it there the report keeps the
  // face it names, which the report's readers may have.
  const QFontInfo drawn(initial);
  const QString drawnIn = drawn.family();
  QFont shown = initial;
  shown.setFamily(drawnIn);
  // The style too is the one the face is drawn in: the dialog looks for its
  // own name of the weight ("Normal"), which a face that calls its regular
  // style "Book" lacks, and then opened on the first style it lists
  // ("Condensed Italic", "Oblique"), which the report does not use.
  shown.setStyleName(drawn.styleName());
  QFontDialog dialog(shown, owner);
  OpenToolkitDialogCentredOn(dialog, owner);
  // Of the toolkit's dialog's lines, the size is the one that takes whole numbers.
  for (QLineEdit* line : dialog.findChildren<QLineEdit*>())
    if (qobject_cast<const QIntValidator*>(line->validator())) SetEventHandler(line, EventChar, WholePointsTyped);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QFont chosen = dialog.selectedFont();
  if (chosen.family() == drawnIn) chosen.setFamily(initial.family());
  return chosen;
}
