// The report font dialog opens on the report's own font and size, whether or
// not the system has that face: a face it lacks (Arial on many Linux desktops)
// opens on the one that stands in for it, and a user who changes only the
// size keeps the face the report names. It opens on the style the report is
// drawn in, bold or not, whatever the face calls that style.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QModelIndex>
#include <QStringList>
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

// The faces the dialog is tried on: the stand-in, and those of the machine
// whose files name a style otherwise than the dialog lists it ("Condensed
// Bold" of a condensed face that lists "Bold"), with the style a report in
// each is drawn in.
std::vector<QFont> FacesInEveryStyle() {
  std::vector<QString> families{kMissingFace, "Liberation Sans"};
  for (const QString& family : QFontDatabase::families()) {
    const QStringList listed = QFontDatabase::styles(family);
    for (const bool bold : {false, true}) {
      QFont font(family);
      font.setBold(bold);
      const QFontInfo drawn(font);
      if (drawn.family() == family && !listed.contains(drawn.styleName())) {
        families.push_back(family);
        break;
      }
    }
  }
  std::vector<QFont> faces;
  for (const QString& family : families)
    for (const bool bold : {false, true})
      for (const bool italic : {false, true}) {
        QFont font(family, 10);
        font.setBold(bold);
        font.setItalic(italic);
        faces.push_back(font);
      }
  return faces;
}

std::string Described(const QFont& font) {
  return font.family().toStdString() + " " + QFontInfo(font).styleName().toStdString();
}

// The dialog opens on the style the font is drawn in, bold, italic, both or
// neither, whatever the face calls it; a size changed alone keeps it.
TEST_F(ReportFontDialogTest, OpensOnTheStyleTheFontIsDrawnInAndASizeChangeKeepsIt) {
  for (const QFont& font : FacesInEveryStyle()) {
    SCOPED_TRACE(Described(font));
    const QFontInfo drawn(font);
    std::optional<QFont> chosen;
    const Opened opened = AnswerFontDialog([&] { chosen = AskForReportFont(nullptr, font); }, "14", std::nullopt);
    const QFontInfo shown(opened.font);
    EXPECT_EQ(shown.family(), drawn.family());
    EXPECT_EQ(shown.styleName(), drawn.styleName());
    EXPECT_EQ(opened.font.bold(), drawn.bold());
    EXPECT_EQ(opened.font.italic(), drawn.italic());
    EXPECT_EQ(opened.points, 10);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->family(), font.family());
    EXPECT_EQ(chosen->bold(), drawn.bold());
    EXPECT_EQ(chosen->italic(), drawn.italic());
    EXPECT_EQ(chosen->pointSize(), 14);
  }
}

// A report in bold: its font dialog opens on the bold style, and a size
// changed alone leaves the report bold; one of normal weight stays so.
TEST_F(ReportFontDialogTest, AReportsBoldIsKeptWhenOnlyTheSizeChanges) {
  for (const QFont& font : FacesInEveryStyle()) {
    if (font.italic()) continue;  // the reports draw no italic
    SCOPED_TRACE(Described(font));
    HtmlLook look;
    look.fontName = font.family().toStdString();
    look.fontSize = 10;
    look.fontWeight = font.bold() ? "bold" : "normal";
    ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
    bool changed = false;
    const Opened opened = AnswerFontDialog([&] { changed = ChooseReportFont(nullptr, look); }, "12", std::nullopt);
    EXPECT_EQ(QFontInfo(opened.font).styleName(), QFontInfo(font).styleName());
    EXPECT_EQ(opened.font.bold(), font.bold());
    EXPECT_TRUE(changed);
    EXPECT_EQ(look.fontName, font.family().toStdString());
    EXPECT_EQ(look.fontSize, 12);
    EXPECT_EQ(look.fontWeight, font.bold() ? "bold" : "normal");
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
