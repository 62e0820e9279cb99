// The report font dialog opens on the report's own font and size, whether or
// not the system has that face: a face it lacks (Arial on many Linux desktops)
// opens on the one that stands in for it, and a user who changes only the
// size keeps the face the report names. It opens on the upright style of
// normal weight the report is drawn in.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QModelIndex>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "html_report.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preview_choices.h"
#include "qt_test_env.h"
#include "report_font_dialog.h"

namespace {

QLineEdit* SizeBox(QFontDialog& dialog) {
  for (QLineEdit* line : dialog.findChildren<QLineEdit*>())
    if (qobject_cast<const QIntValidator*>(line->validator())) return line;
  return nullptr;
}

// Selects `item` in the dialog's list that holds it (of faces or of styles),
// as a click on it does.
void Pick(QFontDialog& dialog, const QString& item) {
  for (QListView* list : dialog.findChildren<QListView*>()) {
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchExactly);
    if (!found.isEmpty()) return list->setCurrentIndex(found.first());
  }
  ADD_FAILURE() << "no " << item.toStdString() << " in the dialog";
}

struct Opened {
  std::string family;
  int points = 0;
  QFont font;  // as the dialog's choices stand when it opens
};

// Runs `ask` while the dialog it opens notes the face and size it opened on,
// then takes `size` typed into its size box and, when given, `family` picked
// from its list in the style it is drawn in upright, and is accepted.
Opened AnswerFontDialog(const std::function<void()>& ask, const QString& size, const std::optional<QString>& family) {
  Opened opened;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answer.stop();
    opened = {dialog->currentFont().family().toStdString(), dialog->currentFont().pointSize(), dialog->currentFont()};
    if (family) {
      Pick(*dialog, *family);
      Pick(*dialog, QFontInfo(QFont(*family)).styleName());
    }
    QLineEdit* box = SizeBox(*dialog);
    if (!box) return dialog->reject();
    box->setText(size);
    dialog->accept();
  });
  answer.start(0);
  ask();
  return opened;
}

class ReportFontDialogTest : public QtTest {};

// A face no machine has, and the face the system draws it in.
const QString kMissingFace = "Vantorel Missing Face";
QString StandIn() { return QFontInfo(QFont(kMissingFace)).family(); }

// The upright style of normal weight: what the report uses of a face.
void ExpectThePlainStyle(const QFont& font) {
  EXPECT_FALSE(font.italic()) << font.styleName().toStdString();
  EXPECT_EQ(font.weight(), QFont::Normal) << font.styleName().toStdString();
  EXPECT_FALSE(font.styleName().contains("Condensed")) << font.styleName().toStdString();
}

TEST_F(ReportFontDialogTest, OpensOnTheReportsFontAndKeepsItsFaceWhenOnlyTheSizeChanges) {
  ASSERT_NE(StandIn(), kMissingFace);
  QString other;  // a face the system has besides the stand-in
  for (const char* generic : {"Serif", "Monospace", "Sans Serif"})
    if (const QString family = QFontInfo(QFont(generic)).family(); family != StandIn()) {
      other = family;
      break;
    }
  ASSERT_FALSE(other.isEmpty());
  struct Case {
    QString named;
    std::optional<QString> picked;
    QString kept;
  };
  std::vector<Case> cases{{kMissingFace, std::nullopt, kMissingFace},
                          {StandIn(), std::nullopt, StandIn()},
                          {kMissingFace, other, other}};
  // The faces of the machine that list styles the report does not use before
  // their regular one ("Condensed Italic" and "Book" of a serif face).
  for (const QString& family : QFontDatabase::families())
    for (const QString& style : QFontDatabase::styles(family))
      if (style.contains("Condensed") && QFontInfo(QFont(family)).family() == family) {
        cases.push_back({family, std::nullopt, family});
        break;
      }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.toStdString());
    HtmlLook look;
    look.fontName = c.named.toStdString();
    look.fontSize = 10;
    ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
    bool changed = false;
    const Opened opened = AnswerFontDialog([&] { changed = ChooseReportFont(nullptr, look); }, "14", c.picked);
    EXPECT_EQ(opened.family, QFontInfo(QFont(c.named)).family().toStdString());
    EXPECT_EQ(opened.points, 10);
    ExpectThePlainStyle(opened.font);
    EXPECT_TRUE(changed);
    EXPECT_EQ(look.fontName, c.kept.toStdString());
    EXPECT_EQ(look.fontSize, 14);
    EXPECT_EQ(look.fontWeight, "normal");
  }
}

// The preferences ask through the same dialog: the size alone keeps the named face.
TEST_F(ReportFontDialogTest, ThePreferencesDialogKeepsTheNamedFace) {
  std::optional<QFont> chosen;
  const Opened opened =
      AnswerFontDialog([&] { chosen = AskForReportFont(nullptr, QFont(kMissingFace, 11)); }, "12", std::nullopt);
  ExpectThePlainStyle(opened.font);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->family(), kMissingFace);
  EXPECT_EQ(chosen->pointSize(), 12);
}

}  // namespace
