// The report font dialog opens on the report's own font and size, whether or
// not the system has that face: a face it lacks (Arial on many Linux desktops)
// opens on the one that stands in for it, and a user who changes only the
// size keeps the face the report names.
#include <QApplication>
#include <QFont>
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

// Selects `family` in the dialog's list of faces, as a click on it does.
void PickFamily(QFontDialog& dialog, const QString& family) {
  for (QListView* list : dialog.findChildren<QListView*>()) {
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchExactly);
    if (!found.isEmpty()) return list->setCurrentIndex(found.first());
  }
  ADD_FAILURE() << "no face " << family.toStdString() << " in the dialog";
}

struct Opened {
  std::string family;
  int points = 0;
};

// Runs `ask` while the dialog it opens notes the face and size it opened on,
// then takes `size` typed into its size box and, when given, `family` picked
// from its list, and is accepted.
Opened AnswerFontDialog(const std::function<void()>& ask, const QString& size, const std::optional<QString>& family) {
  Opened opened;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answer.stop();
    opened = {dialog->currentFont().family().toStdString(), dialog->currentFont().pointSize()};
    if (family) PickFamily(*dialog, *family);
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

TEST_F(ReportFontDialogTest, OpensOnTheReportsFontAndKeepsItsFaceWhenOnlyTheSizeChanges) {
  const struct {
    const char* named;
    std::optional<QString> picked;
    const char* kept;
  } cases[] = {
      {"Arial", std::nullopt, "Arial"},
      {"Times New Roman", std::nullopt, "Times New Roman"},
      {"DejaVu Sans", std::nullopt, "DejaVu Sans"},
      {"Arial", QString("DejaVu Serif"), "DejaVu Serif"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    HtmlLook look;
    look.fontName = c.named;
    look.fontSize = 10;
    ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
    bool changed = false;
    const Opened opened = AnswerFontDialog([&] { changed = ChooseReportFont(nullptr, look); }, "14", c.picked);
    EXPECT_EQ(opened.family, QFontInfo(QFont(c.named)).family().toStdString());
    EXPECT_EQ(opened.points, 10);
    EXPECT_TRUE(changed);
    EXPECT_EQ(look.fontName, c.kept);
    EXPECT_EQ(look.fontSize, 14);
    EXPECT_EQ(look.fontWeight, "normal");
  }
}

// The preferences ask through the same dialog: the size alone keeps the named face.
TEST_F(ReportFontDialogTest, ThePreferencesDialogKeepsTheNamedFace) {
  std::optional<QFont> chosen;
  AnswerFontDialog([&] { chosen = AskForReportFont(nullptr, QFont("Arial", 11)); }, "12", std::nullopt);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->family().toStdString(), "Arial");
  EXPECT_EQ(chosen->pointSize(), 12);
}

}  // namespace
