// The text fields of the preferences window: what leaving them makes of the
// text, what they refuse, and when they are not checked at all.
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <tuple>

#include "beep.h"

#include "preferences_window_env.h"

namespace {

class PreferenceFieldsTest : public PreferencesWindowTest {
 protected:
  // Runs `act` in the open window on the section of tree item `item`, then
  // cancels, throwing away what the case changed or left typed.
  void InSection(int item, const std::function<void()>& act) {
    Open([&](QWidget&) {
      {
        ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
        SelectPrefsSection(item);
        act();
      }
      // A value left in the focused field is a change Cancel asks about.
      ScriptedMessageBoxes discard({mb::IdYes}, FailOnUnexpectedBox());
      Press(GadgetPrefsCancel);
    });
  }
  // The user enters the field, the text is typed over, and the focus goes on to `next`.
  static void Enter(int gadget, const char* text, int next) {
    Field(gadget)->setFocus();
    Field(gadget)->setText(text);
    GadgetWidget(next)->setFocus();
    QApplication::processEvents();
  }
};

TEST_F(PreferenceFieldsTest, RateIsReformattedAndFlagsOnlyAChange) {
  InSection(3, [] {
    Enter(GadgetPrefRate, "", GadgetPrefNonCdn);
    EXPECT_EQ(Text(GadgetPrefRate), "0.0000");
    EXPECT_FALSE(Session.DataModified);  // the saved rate is zero
    Enter(GadgetPrefRate, "7.125", GadgetPrefNonCdn);
    EXPECT_EQ(Text(GadgetPrefRate), "7.1250");
    EXPECT_TRUE(Session.DataModified);
  });
}

TEST_F(PreferenceFieldsTest, RefusedRatesKeepTheirTextAndTheFocus) {
  const std::pair<const char*, const char*> cases[] = {
      {"-2", "A negative number cannot be entered into this field... please try again."},
      {"123", "Your entry has more digits than this field can hold... please try again."},
      // Read without its separator it was 75 %, the default of every new loan.
      {"7,5", "Your entry contains an illegal character... please try again."},
  };
  for (const auto& [typed, message] : cases) {
    InSection(3, [&] {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Enter(GadgetPrefRate, typed, GadgetPrefNonCdn);
      ASSERT_EQ(boxes.Asked().size(), 1u) << typed;
      EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
      EXPECT_EQ(boxes.Asked()[0].text, message);
      EXPECT_TRUE(Field(GadgetPrefRate)->hasFocus()) << typed;
      EXPECT_EQ(Text(GadgetPrefRate), typed);
    });
  }
}

TEST_F(PreferenceFieldsTest, LeavingForCancelOrResetChecksNothing) {
  InSection(11, [] {
    ClickButton(GadgetWidget(GadgetPrefLateFee));
    for (GadgetId button : {GadgetPrefsReset, GadgetPrefsCancel}) {
      ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
      Field(GadgetPrefLateFeeAmount)->setFocus();
      Field(GadgetPrefLateFeeAmount)->setText("-5");
      ClickButton(GadgetWidget(button));  // only the button's own question
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_NE(boxes.Asked()[0].title, "Illegal entry...");
    }
  });
}

// The preferences file keeps 8-bit text: what it cannot hold is refused on
// leaving the field and again by Save, so no "?" is stored in its place.
TEST_F(PreferenceFieldsTest, LenderTextTheFileCannotHoldIsRefusedAndNeverStored) {
  const std::string refusal = "These characters cannot be saved:  \u0141 \u017A \u017B \u0142\r\n\r\n"
                              "Please replace or remove them.";
  Open([&](QWidget&) {
    SelectPrefsSection(1);
    Press(GadgetPrefToolTips);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Enter(GadgetPrefAddress, "\u0141\u00F3d\u017A - ul. \u017B\u00F3\u0142ta 5", GadgetPrefName);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
      EXPECT_EQ(boxes.Asked()[0].text, refusal);
      EXPECT_TRUE(Field(GadgetPrefAddress)->hasFocus());
      EXPECT_EQ(Text(GadgetPrefAddress), "\u0141\u00F3d\u017A - ul. \u017B\u00F3\u0142ta 5");
    }
    {
      // Save as Alt+S gives it, without the field losing the focus.
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].text, refusal);
      EXPECT_TRUE(Field(GadgetPrefAddress)->hasFocus());
      EXPECT_EQ(PrefsWindowDone, 0);
    }
    EXPECT_EQ(Stored("dnam2"), "");
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Enter(GadgetPrefAddress, "L\u00F3dz - ul. Z\u00F3lta 5 \u20AC", GadgetPrefName);
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("dnam2"), "L\u00F3dz - ul. Z\u00F3lta 5 \u20AC");
  EXPECT_EQ(ZideriInfo[1], "L\u00F3dz - ul. Z\u00F3lta 5 \u20AC");
}

// A folder whose name Windows-1252 cannot hold is taken when chosen, stored as
// its own bytes and the data folder again at the next start.
TEST_F(PreferenceFieldsTest, ADataFolderOfAnyNameIsTakenStoredAndFoundAgain) {
  const std::string documents =
      folder + "/\u0142ukasz-\u65E5\u672C/\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";
  std::filesystem::create_directories(documents);
  Open([&](QWidget&) {
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    SelectPrefsSection(2);
    ShowFolderInTree(documents);
    GadgetWidget(GadgetPrefFolderTree)->setFocus();
    QTest::keyClick(GadgetWidget(GadgetPrefFolderTree), Qt::Key_Return);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), documents);
    EXPECT_TRUE(Session.DataModified);
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(ReadPrefPath("Prefs", "ddir", PrefsIniPath), documents);
  DataFolder = "";
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  Reload();
  EXPECT_EQ(DataFolder, documents);
}

TEST_F(PreferenceFieldsTest, FlatAmountAndPercentExcludeEachOther) {
  InSection(11, [] {
    ClickButton(GadgetWidget(GadgetPrefLateFee));
    Enter(GadgetPrefLateFeePercent, "1.5", GadgetPrefLateFeeDays);
    EXPECT_EQ(Text(GadgetPrefLateFeePercent), "1.5000");
    Enter(GadgetPrefLateFeeAmount, "5", GadgetPrefLateFeeDays);
    EXPECT_EQ(Text(GadgetPrefLateFeeAmount), "5.00");
    EXPECT_EQ(Text(GadgetPrefLateFeePercent), "0.0000");
    Enter(GadgetPrefLateFeePercent, "2", GadgetPrefLateFeeDays);
    EXPECT_EQ(Text(GadgetPrefLateFeeAmount), "0.00");
    // Wide values are shown whole, without thousands separators.
    Enter(GadgetPrefLateFeeAmount, "1,234.5", GadgetPrefLateFeeDays);
    EXPECT_EQ(Text(GadgetPrefLateFeeAmount), "1234.50");
    Enter(GadgetPrefLateFeeDays, "120", GadgetPrefLateFeeAmount);
    EXPECT_EQ(Text(GadgetPrefLateFeeDays), "120");
  });
}

TEST_F(PreferenceFieldsTest, EscapeBringsBackTheTextTheFieldHadOnFocus) {
  InSection(11, [] {
    ClickButton(GadgetWidget(GadgetPrefLateFee));
    Field(GadgetPrefLateFeeDays)->setFocus();
    QTest::keyClicks(Field(GadgetPrefLateFeeDays), "15");
    QTest::keyClicks(Field(GadgetPrefLateFeeDays), "x");  // refused with a beep
    QTest::keyClick(Field(GadgetPrefLateFeeDays), Qt::Key_Escape);
    EXPECT_EQ(Text(GadgetPrefLateFeeDays), "0");
  });
}

TEST_F(PreferenceFieldsTest, NameFields) {
  InSection(1, [] {
    Enter(GadgetPrefName, "(your name goes here)", GadgetPrefAddress);
    EXPECT_EQ(Text(GadgetPrefName), "");
    EXPECT_FALSE(Session.DataModified);
    {
      ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
      Field(GadgetPrefName)->setFocus();
      QTest::keyClicks(Field(GadgetPrefName), "Acme \"Best\"");
      EXPECT_EQ(boxes.Asked().size(), 2u);
      EXPECT_EQ(Text(GadgetPrefName), "Acme Best");
    }
    QTest::keyClick(Field(GadgetPrefName), Qt::Key_Escape);  // empty on focus: nothing changes
    EXPECT_EQ(Text(GadgetPrefName), "Acme Best");
    GadgetWidget(GadgetPrefAddress)->setFocus();
    EXPECT_TRUE(Session.DataModified);
  });
}

// Alt and a key is a menu key: where no button takes it, it types nothing into
// a field, in a "," locale's number fields as in the lender's name.
TEST_F(PreferenceFieldsTest, MenuKeysTypeNothing) {
  UseLocale(",", ".");
  const std::tuple<int, GadgetId, const char*> cases[] = {
      {3, GadgetPrefRate, "4,7500"},
      {11, GadgetPrefLateFeeDays, "10"},
      {11, GadgetPrefLateFeeAmount, "25,00"},
      {11, GadgetPrefLateFeePercent, "1,5000"},
      {1, GadgetPrefName, "Acme"},
  };
  for (const auto& [section, field, text] : cases) {
    SCOPED_TRACE(field);
    InSection(section, [&] {
      if (section == 11) ClickButton(GadgetWidget(GadgetPrefLateFee));
      Field(field)->setFocus();
      Field(field)->setText(text);
      const int64_t beeps = BeepCount();
      for (char key : {'q', 'k', '5', ','}) QTest::keyClick(Field(field), key, Qt::AltModifier);
      EXPECT_EQ(Text(field), text);
      EXPECT_EQ(BeepCount() - beeps, 4);
      QTest::keyClick(Field(field), '1');
      EXPECT_EQ(Text(field), std::string(text) + "1") << "a plain key still types";
    });
  }
}

}  // namespace
