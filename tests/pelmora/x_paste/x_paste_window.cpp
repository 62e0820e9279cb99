// The utility's name fields, where a path is typed (the backup's, the
// restore's and the default backup name), pasted into under a real X server
// by every way the user has (x_paste.h). Each field filters what is typed
// into it, a line break moving on to the next control: a pasted text goes in
// as its characters typed or not at all, so that a line break inside it never
// reaches the path. The test paste_under_x_test.cpp runs this program on an X
// server of its own; on its own it has no X server to run on.
#include <QChar>
#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gadget_registry.h"
#include "qt_test_env.h"
#include "utility_ids.h"
#include "utility_test_env.h"
#include "utility_window.h"
#include "x_paste.h"

namespace {

// A text pasted, and what a name field then holds: the text as typed, without
// the blanks and the line break around it; nothing for a text refused.
struct PastedName {
  QString text;
  std::optional<QString> held;
};

// Every character of these is typed into a name field as it is: the number
// texts with either separator, letters, a sign and an exponent are a file's
// name as any other. So are a double quote, the letters of the German
// language and a name longer than a file name may be, which the field leaves
// to the checks of Go and of the default name's leaving.
std::vector<PastedName> PastedNames() {
  std::vector<PastedName> names;
  for (const QString& typed :
       {QString("7,5"), QString("7.5"), QString("1,234.56"), QString("1.234,56"), QString("abc"), QString("12a"),
        QString("-5"), QString("1e3"), QString("123456789012345678901234567890"), QString("Jo \"Jo\".zip"),
        QString("Sicherung M\u00E4rz.zip"), QString(300, QChar('x')) + ".zip"})
    names.push_back({typed, typed});
  names.push_back({"  other.zip\n", "other.zip"});
  names.push_back({"a\nb.zip", std::nullopt});
  return names;
}

// The server keeps the pointer's steps in order: the drops, a dozen and more
// a field, need not rest as a user's hand does.
constexpr double kDragPause = 0.05;

// The utility as a user of the language the case names has it.
class XNameFieldPasteTest : public UtilityTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    WriteIni("[Prefs]\r\nddir=\r\n");
    Start();
    locale_.emplace(QLocale(GetParam()));
  }
  void TearDown() override {
    locale_.reset();
    UtilityTest::TearDown();
  }

  // The fields of the tab that may be typed into.
  std::vector<QLineEdit*> FieldsOf(int tab) {
    ShowTab(tab);
    std::vector<QLineEdit*> fields;
    for (QLineEdit* field : Window().page(tab)->findChildren<QLineEdit*>())
      if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) fields.push_back(field);
    return fields;
  }

 private:
  std::optional<ScopedUserLocale> locale_;
};

TEST_P(XNameFieldPasteTest, EveryWayIntoEveryNameField) {
  for (int tab : {TabBackup, TabRestore, TabDefaults}) {
    const std::vector<QLineEdit*> fields = FieldsOf(tab);
    ASSERT_FALSE(fields.empty()) << "tab " << tab;
    for (QLineEdit* field : fields) {
      SCOPED_TRACE(testing::Message() << "field " << GadgetIdOf(field));
      const QString held = field->text();
      // The middle button pastes where it is pressed, into the field emptied.
      for (Way way : kEveryWay)
        for (const PastedName& name : PastedNames())
          ExpectPasted(field, name.text, way, name.held, way == Way::MiddleButton, kDragPause);
      // Left as it was, the field is left without a word.
      field->setText(held);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, XNameFieldPasteTest, testing::Values("en_US", "de_DE"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
