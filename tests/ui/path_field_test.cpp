// A path shown after its lead word is shortened in its middle to the field as
// it is sized, and shown again as the field grows or shrinks.
#include "path_field.h"

#include <QApplication>
#include <QChar>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "qt_test_env.h"

namespace {

class PathField : public QtTest {};

TEST_F(PathField, ThePathFollowsTheFieldsWidthAndTheLeadStaysWhole) {
  QWidget window;
  auto* field = new QLineEdit(&window);
  field->setReadOnly(true);
  field->resize(320, 22);
  ShowAndActivate(window);
  const QString path = "/home/lender/.local/share/Vantorel10/Data/Folder With Spaces/k1 saved.vnx";
  ShowPathInField(field, "Filename:  ", path);
  ASSERT_TRUE(field->text().startsWith("Filename:  /"));
  EXPECT_TRUE(field->text().contains(QChar(0x2026)));  // shortened in its middle
  EXPECT_TRUE(field->text().endsWith("saved.vnx"));
  EXPECT_EQ(PathFieldText(field), "Filename:  " + path);

  field->resize(1200, 22);
  QApplication::processEvents();
  EXPECT_EQ(field->text(), "Filename:  " + path);

  field->resize(260, 22);
  QApplication::processEvents();
  EXPECT_TRUE(field->text().contains(QChar(0x2026)));
  EXPECT_EQ(PathFieldText(field), "Filename:  " + path);
}

// A path too long for its room keeps its file's name whole, where files of
// one deep folder differ: the folder part gives way in its middle; a name too
// long itself shows its end after "…", where names that start alike differ.
// What shows fits.
TEST_F(PathField, ThePathGivesWayInItsFolderPartAndTheNameShowsWhole) {
  QWidget window;
  const QFontMetrics metrics = window.fontMetrics();
  const QString deep = QString::fromUtf8(
      "/home/lender/.local/share/Vantorel10/Data/Daten/Sicherung_\u00E4/Kunden_\u00FC/Darlehen_M\u00FCller_2019.vnx");
  const QString longName = "/home/lender/" + QString(60, 'x') + ".vnx";
  const QString ellipsis(QChar(0x2026));
  // Two names alike but for a letter near their end, and room for little more than that end.
  const QString endOfA = "A" + QString(15, 'z') + ".vnx";
  const int endRoom = metrics.horizontalAdvance(ellipsis + endOfA) + 2;
  const struct {
    QString path;
    int width;
    QString start, end;  // of what shows
  } cases[] = {
      {deep, metrics.horizontalAdvance(deep), deep, deep},
      {deep, 260, "/home/", QString::fromUtf8("/Darlehen_M\u00FCller_2019.vnx")},
      {longName, 200, ellipsis + "xxx", "xx.vnx"},
      {QString(60, 'y'), 150, ellipsis + "yyy", "yyy"},
      {"/home/lender/" + QString(200, 'x') + endOfA, endRoom, ellipsis, endOfA},
      {QString(200, 'x') + "B" + QString(15, 'z') + ".vnx", endRoom, ellipsis, "B" + QString(15, 'z') + ".vnx"},
  };
  for (const auto& c : cases) {
    const QString shown = ShortenedPath(metrics, c.path, c.width);
    EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.end)) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << shown.toStdString();
  }
  // So in a field: the main window's "Filename:" names the loan's file whole.
  auto* field = new QLineEdit(&window);
  field->setReadOnly(true);
  field->resize(360, 22);
  ShowAndActivate(window);
  ShowPathInField(field, "Filename:  ", deep);
  EXPECT_TRUE(field->text().endsWith(QString::fromUtf8("/Darlehen_M\u00FCller_2019.vnx"))) << field->text().toStdString();
  EXPECT_TRUE(field->text().contains(QChar(0x2026)));
}

}  // namespace
