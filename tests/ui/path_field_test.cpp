// A path shown after its lead word is shortened in its middle to the field as
// it is sized, and shown again as the field grows or shrinks.
#include "path_field.h"

#include <QLineEdit>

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

}  // namespace
