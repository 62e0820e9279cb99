// The number fields of the preferences window, in English at 1.0 and in German
// at 1.25: the widest value each takes, typed or stored, is shown whole on the
// screen; one digit more typed is refused as the field is left; a stored value
// wider than its field is shown whole too, and refused only once the user
// leaves the field or saves, never as its section is chosen.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "preferences_window_env.h"
#include "qt_test_env.h"
#include "shown_whole.h"

namespace {

// The user's locale and the main window's size that gives its scale.
struct Setting {
  const char* locale;
  int width, height;
};
const Setting kSettings[] = {{"en_US", 790, 564}, {"de_DE", 988, 705}};

// A field, its widest value as typed and as stored, in the "." locale's separators.
struct PrefWidth {
  GadgetId field;
  int section;
  const char* key;
  const char* stored;  // the widest value as the file keeps it
  const char* shown;   // and as the window shows it
  const char* widest;  // as typed, and shown once left
  const char* wider;   // one digit more than the field holds, typed
};
const PrefWidth kPrefWidths[] = {
    {GadgetPrefRate, 3, "drate", "999999", "99.9999", "99.9999", "100"},
    {GadgetPrefLateFeeDays, 11, "dlfdys", "99999", "99999", "99999", "100000"},
    {GadgetPrefLateFeeAmount, 11, "dlfamt", "99999999999", "999,999,999.99", "999999999.99", "1000000000"},
    {GadgetPrefLateFeePercent, 11, "dlfpct", "9999999", "999.9999", "999.9999", "1000"},
};

std::string InLocale(const char* dotted) {
  std::string text = dotted;
  for (char& c : text) c = c == '.' ? DecimalSeparator[0] : c == ',' ? ThousandsSeparator[0] : c;
  return text;
}

class PreferenceFieldWidthsTest : public PreferencesWindowTest {
 protected:
  // The section's item in the tree clicked with the mouse, as the user chooses it.
  static void ClickSection(int item) {
    auto* tree = qobject_cast<QTreeWidget*>(GadgetWidget(GadgetPrefsTree));
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == item)
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
    QApplication::processEvents();
  }
  static void TypeAndLeave(GadgetId field, const std::string& text) {
    Field(field)->setFocus(Qt::TabFocusReason);
    Field(field)->selectAll();
    QTest::keyClicks(Field(field), QString::fromStdString(text));
    QTest::keyClick(Field(field), Qt::Key_Tab);
  }
  static void CancelAndDiscard() {
    ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  }
};

TEST_F(PreferenceFieldWidthsTest, EachFieldShowsItsWidestValueWholeAndRefusesADigitMore) {
  for (const Setting& setting : kSettings) {
    const ScopedUserLocale user{QLocale(setting.locale)};
    Rebuild(setting.width, setting.height);
    for (const PrefWidth& c : kPrefWidths) {
      SCOPED_TRACE(testing::Message() << setting.locale << " " << c.key);
      std::map<std::string, std::string> keys{
          {"drate", "0"}, {"dltfee", "1"}, {"dlfdys", "0"}, {"dlfamt", "0"}, {"dlfpct", "0"}};
      keys[c.key] = c.stored;
      Store(keys);
      Open([&](QWidget& window) {
        {
          ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
          ClickSection(c.section);
        }
        EXPECT_EQ(Text(c.field), InLocale(c.shown)) << "stored";
        EXPECT_FALSE(shown_whole::LineEditCut(*Field(c.field))) << "stored, on the screen";
        {
          ScriptedMessageBoxes refusal({mb::IdOk}, FailOnUnexpectedBox());
          TypeAndLeave(c.field, InLocale(c.wider));
          ASSERT_EQ(refusal.Asked().size(), 1u);
          EXPECT_EQ(refusal.Asked()[0].text, NumberEntryFaultText(NumberEntryFault::TooManyDigits));
        }
        EXPECT_TRUE(Field(c.field)->hasFocus());
        EXPECT_EQ(Text(c.field), InLocale(c.wider)) << "left whole for correction";
        {
          ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
          TypeAndLeave(c.field, InLocale(c.widest));
        }
        EXPECT_EQ(Text(c.field), InLocale(c.widest)) << "typed";
        EXPECT_FALSE(shown_whole::LineEditCut(*Field(c.field))) << "typed, on the screen";
        shown_whole::SavePicture(window, (std::string("preference_widths_") + setting.locale + "_" + c.key).c_str());
        CancelAndDiscard();
      });
    }
  }
}

// A flat fee of 1,000,000,000.00 and 123,456 days, one digit more than their
// fields take, stored by an older program or by hand.
TEST_F(PreferenceFieldWidthsTest, StoredLateFeesTooWideAreShownWholeAndRefusedOnlyWhenLeftOrSaved) {
  for (const Setting& setting : kSettings) {
    const ScopedUserLocale user{QLocale(setting.locale)};
    Rebuild(setting.width, setting.height);
    SCOPED_TRACE(setting.locale);
    Store({{"dltfee", "1"}, {"dlfdys", "123456"}, {"dlfamt", "100000000000"}, {"dlfpct", "0"}});
    Open([&](QWidget& window) {
      {
        ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
        ClickSection(11);
        EXPECT_EQ(GadgetIdOf(QApplication::focusWidget()), GadgetPrefLateFee);
        // Past the days and the amount without a change: the user has not left them yet.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      EXPECT_EQ(Text(GadgetPrefLateFeeDays), "123456");
      EXPECT_EQ(Text(GadgetPrefLateFeeAmount), InLocale("1000000000.00"));
      EXPECT_EQ(shown_whole::CutTexts(window), std::vector<std::string>{});
      shown_whole::SavePicture(window, (std::string("preference_late_fees_too_wide_") + setting.locale).c_str());
      {
        ScriptedMessageBoxes refusal({mb::IdOk}, FailOnUnexpectedBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(refusal.Asked().size(), 1u);
        EXPECT_EQ(refusal.Asked()[0].text, NumberEntryFaultText(NumberEntryFault::TooManyDigits));
      }
      EXPECT_TRUE(Field(GadgetPrefLateFeeDays)->hasFocus());
      {
        ScriptedMessageBoxes refusal({mb::IdOk}, FailOnUnexpectedBox());
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(refusal.Asked().size(), 1u);
        EXPECT_EQ(refusal.Asked()[0].title, "Illegal entry...");
      }
      CancelAndDiscard();
    });
  }
}

}  // namespace
