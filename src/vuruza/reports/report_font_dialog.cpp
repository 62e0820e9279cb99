#include "report_font_dialog.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QString>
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

// The style the dialog lists for the face's style `drawn` is drawn in (bold,
// italic, both or neither). The dialog opens on the style named exactly as in
// its list, else on the first it lists ("Bold Oblique"), and what the face's
// files call their styles is often no name in that list: a face that calls
// its regular style "Book" has no "Normal", a condensed face lists "Bold" for
// its file's "Condensed Bold". So each listed style is drawn, and the one
// drawn from the same file is it.
QString ListedStyleDrawnAs(const QFontInfo& drawn) {
  const QString family = drawn.family();
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFontInfo listed(QFontDatabase::font(family, style, drawn.pointSize()));
    if (listed.styleName() == drawn.styleName() && listed.bold() == drawn.bold() && listed.italic() == drawn.italic())
      return style;
  }
  return drawn.styleName();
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
  shown.setStyleName(ListedStyleDrawnAs(drawn));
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
