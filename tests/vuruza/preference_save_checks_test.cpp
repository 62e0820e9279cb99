// Save checks every text field of the preferences window as leaving it does,
// whichever way the save comes, and stores only what the window shows: no
// value a loan's field could not hold, and never two late fees.
#include <QClipboard>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "beep.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "preferences_window_env.h"
#include "shown_whole.h"

namespace {

constexpr const char* kTooWide = "Your entry has more digits than this field can hold... please try again.";
constexpr const char* kDiscard =
    "Your changes have not yet been saved...\r\n\r\nDo you want to continue (and discard any changes)?";

class PreferenceSaveChecksTest : public PreferencesWindowTest {
 protected:
  // The user goes into the field and types `text` over what it holds (or
  // pastes it, where the keyboard has no keys for it).
  static void TypeInto(int gadget, const std::string& text) {
    Field(gadget)->setFocus(Qt::TabFocusReason);
    Field(gadget)->selectAll();
    const QString typed = QString::fromStdString(text);
    if (std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 0x80; }))
      QTest::keyClicks(Field(gadget), typed);
    else
      Field(gadget)->insert(typed);
  }
  static void ClickOn(GadgetId button) { QTest::mouseClick(GadgetWidget(button), Qt::LeftButton); }
  static std::vector<std::string> Titles(const ScriptedMessageBoxes& boxes) {
    std::vector<std::string> titles;
    for (const AskedMessageBox& asked : boxes.Asked()) titles.push_back(asked.title);
    return titles;
  }
  static std::string LastText(const ScriptedMessageBoxes& boxes) {
    return boxes.Asked().empty() ? "" : boxes.Asked().back().text;
  }
  // Throws away what the case left in the window.
  static void CancelAndDiscard() {
    ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  }
};

// The ways a save reaches the fields: Alt+S with another change waiting and
// without one, a click on Save, and a click on Cancel answered No before Save.
struct SaveWay {
  const char* what;
  std::function<void(QWidget& window)> save;
  std::vector<std::string> titles;  // the boxes asked, the refusal last
};

const SaveWay kWays[] = {
    {"Alt+S with another change", [](QWidget& window) {
       QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
     }, {"Illegal entry..."}},
    {"Alt+S alone", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier); },
     {"Illegal entry..."}},
    {"the Save button", [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetPrefsSave), Qt::LeftButton); },
     {"Illegal entry..."}},
    {"Cancel, No, Save from another section",
     [](QWidget&) {
       QTest::mouseClick(GadgetWidget(GadgetPrefsCancel), Qt::LeftButton);
       SelectPrefsSection(1);
       QTest::mouseClick(GadgetWidget(GadgetPrefsSave), Qt::LeftButton);
     },
     {"Please confirm action...", "Illegal entry..."}},
};

// A value the field refuses is never stored: Save tells why, shows the
// field's section and gives it the focus, and the file stays as it was.
TEST_F(PreferenceSaveChecksTest, ARefusedValueStopsTheSaveWhicheverWayItComes) {
  Store({{"dltfee", "1"}, {"dlfdys", "10"}, {"dlfamt", "0"}, {"dlfpct", "0"}});
  struct Case {
    const char* what;
    int section;
    GadgetId field;
    const char* typed;
    std::string refusal;
  };
  const Case cases[] = {
      {"default rate", 3, GadgetPrefRate, "123", kTooWide},
      {"late-fee days a loan cannot hold", 11, GadgetPrefLateFeeDays, "123456", kTooWide},
      {"late-fee days", 11, GadgetPrefLateFeeDays, "12345678901", kTooWide},
      {"flat amount", 11, GadgetPrefLateFeeAmount, "1234567890", kTooWide},
      {"percent a loan cannot hold", 11, GadgetPrefLateFeePercent, "1234.5678", kTooWide},
      {"lender's name", 1, GadgetPrefName, "\u0141\u00F3d\u017A",
       "These characters cannot be saved:  \u0141 \u017A\r\n\r\nPlease replace or remove them."},
  };
  const std::string before = ReadBytes(PrefsIniPath);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const SaveWay& way : kWays) {
      SCOPED_TRACE(way.what);
      Open([&](QWidget& window) {
        if (&way == &kWays[0]) {
          SelectPrefsSection(9);
          Press(GadgetPrefNameFooter);
        }
        SelectPrefsSection(c.section);
        TypeInto(c.field, c.typed);
        {
          const std::vector<int> answers = way.titles.size() == 2 ? std::vector<int>{mb::IdNo, mb::IdOk}
                                                                   : std::vector<int>{mb::IdOk};
          ScriptedMessageBoxes boxes(answers, FailOnUnexpectedBox());
          way.save(window);
          EXPECT_EQ(Titles(boxes), way.titles);
          EXPECT_EQ(LastText(boxes), c.refusal);
        }
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(PrefsWindowDone, 0);
        EXPECT_EQ(PrefsShownSection, GadgetPrefsFirstSection + c.section);
        EXPECT_TRUE(Field(c.field)->hasFocus());
        EXPECT_EQ(Text(c.field), c.typed) << "kept for correction";
        CancelAndDiscard();
      });
      EXPECT_EQ(ReadBytes(PrefsIniPath), before);
    }
  }
}

// What a save stores is what the window shows once each field is checked, and
// the late fee typed last is the one kept: a flat amount typed over a saved
// percent, or a percent over a saved amount.
TEST_F(PreferenceSaveChecksTest, TheLateFeeTypedLastIsTheOneStored) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> stored;
    GadgetId field;
    const char* typed;
    const char* amount;
    const char* percent;
  };
  const Case cases[] = {
      {"amount over a percent", {{"dlfamt", "0"}, {"dlfpct", "15000"}}, GadgetPrefLateFeeAmount, "25", "2500", "0"},
      {"percent over an amount", {{"dlfamt", "2500"}, {"dlfpct", "0"}}, GadgetPrefLateFeePercent, "2", "0", "20000"},
  };
  const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
      {"Alt+S", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier); }},
      {"Cancel, No, Save",
       [](QWidget&) {
         {
           ScriptedMessageBoxes no({mb::IdNo}, FailOnUnexpectedBox());
           ClickOn(GadgetPrefsCancel);
           EXPECT_EQ(LastText(no), kDiscard);
         }
         ClickOn(GadgetPrefsSave);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [way, save] : ways) {
      SCOPED_TRACE(way);
      std::map<std::string, std::string> keys = c.stored;
      keys.insert({{"dltfee", "1"}, {"dlfdys", "10"}});
      Store(keys);
      Open([&](QWidget& window) {
        SelectPrefsSection(11);
        TypeInto(c.field, c.typed);
        ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
        save(window);
      });
      EXPECT_EQ(Stored("dlfamt"), c.amount);
      EXPECT_EQ(Stored("dlfpct"), c.percent);
      EXPECT_TRUE(PrefLateFeeAmount == 0 || PrefLateFeePercent == 0);
      Open([&](QWidget&) {  // and shown so the next time
        EXPECT_TRUE(ValLocale(Text(GadgetPrefLateFeeAmount)) == 0 || ValLocale(Text(GadgetPrefLateFeePercent)) == 0);
        Press(GadgetPrefsCancel);
      });
    }
  }
}

// A value stored wider than its field (by an older program, or by hand) is
// shown whole, and a save of another change refuses it rather than storing
// what is left of it.
TEST_F(PreferenceSaveChecksTest, AStoredValueWiderThanItsFieldIsShownWholeAndNotSavedCut) {
  struct Case {
    const char* key;
    const char* value;
    int section;
    GadgetId field;
    const char* shown;
  };
  const Case cases[] = {
      {"drate", "1230000", 3, GadgetPrefRate, "123.0000"},
      {"dlfdys", "123456", 11, GadgetPrefLateFeeDays, "123456"},
      {"dlfamt", "1234567890150", 11, GadgetPrefLateFeeAmount, "12345678901.50"},
      {"dlfpct", "12345678", 11, GadgetPrefLateFeePercent, "1234.5678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::map<std::string, std::string> keys{
        {"drate", "0"}, {"dltfee", "1"}, {"dlfdys", "0"}, {"dlfamt", "0"}, {"dlfpct", "0"}};
    keys[c.key] = c.value;
    Store(keys);
    const std::string before = ReadBytes(PrefsIniPath);
    Open([&](QWidget& window) {
      EXPECT_EQ(Text(c.field), c.shown);
      SelectPrefsSection(1);
      Press(GadgetPrefToolTips);
      {
        ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(Titles(boxes), std::vector<std::string>{"Illegal entry..."});
        EXPECT_EQ(LastText(boxes), kTooWide);
      }
      EXPECT_EQ(PrefsShownSection, GadgetPrefsFirstSection + c.section);
      EXPECT_TRUE(Field(c.field)->hasFocus());
      CancelAndDiscard();
    });
    EXPECT_EQ(ReadBytes(PrefsIniPath), before);
  }
}

// The font dialog's size is whole points: a decimal separator typed into it
// is refused there and then, a point or a comma, whichever the user's locale
// writes, so 10.5 or 10,5 never turns into 105 points unseen.
TEST_F(PreferenceSaveChecksTest, AFontSizeWithDecimalsIsRefusedAsItIsTyped) {
  struct Case {
    QLocale locale;
    const char* typed;
    std::vector<const char*> pasted;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "10.", {"10.5", "12a"}},
      {QLocale(QLocale::German, QLocale::Germany), "10,", {"10,5", "10.5", "12a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const ScopedUserLocale user(c.locale);
    // The preferences as the test's start has them, their values in the locale's separators.
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz", PrefsIniPath,
                               std::filesystem::copy_options::overwrite_existing);
    Reload();
    Open([&](QWidget&) {
      SelectPrefsSection(5);
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QLineEdit* size = nullptr;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
          if (qobject_cast<const QIntValidator*>(edit->validator())) size = edit;
        if (!size) {
          ADD_FAILURE() << "no size box";
          dialog->reject();
          return;
        }
        size->setFocus();
        size->selectAll();
        {
          ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
          QTest::keyClicks(size, c.typed);
          EXPECT_EQ(Titles(boxes), std::vector<std::string>{"Illegal entry..."}) << c.typed;
          EXPECT_EQ(LastText(boxes), NumberEntryFaultText(NumberEntryFault::IllegalCharacter));
          EXPECT_EQ(size->text().toStdString(), "10") << c.typed;
          EXPECT_EQ(dialog->focusWidget(), size);
        }
        // Pasted, a decimal separator brings the same message, and a letter
        // the beep; the size stays as it was.
        for (const char* pasted : c.pasted) {
          ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
          size->selectAll();
          QApplication::clipboard()->setText(pasted);
          const int64_t beeps = BeepCount();
          QTest::keyClick(size, Qt::Key_Insert, Qt::ShiftModifier);
          EXPECT_EQ(boxes.Asked().size() + (BeepCount() - beeps), 1u) << pasted;
          EXPECT_EQ(size->text().toStdString(), "10") << pasted;
        }
        if (c.locale.language() == QLocale::English)
          shown_whole::SavePicture(*dialog, "preferences_font_size_refused");
        dialog->accept();
      });
      {
        ScriptedMessageBoxes information({mb::IdOk}, FailOnUnexpectedBox());
        ClickButton(GadgetWidget(GadgetPrefSelectFont));
      }
      EXPECT_NE(PrefsForm().Text(GadgetPrefFontLabel).find(" - 10pt. - "), std::string::npos)
          << PrefsForm().Text(GadgetPrefFontLabel);
      ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
    });
    EXPECT_EQ(Stored("dsize"), "1000");
  }
}

// The late-fee section as a German user at 1.25 sees it, holding a stored
// amount wider than its field, and after Save refused it.
TEST_F(PreferenceSaveChecksTest, PictureOfARefusalInGermanAtOneAndAQuarter) {
  const ScopedUserLocale german(QLocale(QLocale::German, QLocale::Germany));
  Rebuild(988, 705);
  Store({{"dltfee", "1"}, {"dlfdys", "10"}, {"dlfamt", "123456789012"}, {"dlfpct", "0"}});
  Open([&](QWidget& window) {
    EXPECT_EQ(Text(GadgetPrefLateFeeAmount), "1234567890,12");
    SelectPrefsSection(11);
    QApplication::processEvents();
    EXPECT_EQ(shown_whole::CutTexts(window), std::vector<std::string>{});
    shown_whole::SavePicture(window, "preferences_wide_amount_de");
    SelectPrefsSection(1);
    Press(GadgetPrefToolTips);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
      EXPECT_EQ(LastText(boxes), kTooWide);
    }
    EXPECT_TRUE(Field(GadgetPrefLateFeeAmount)->hasFocus());
    EXPECT_EQ(shown_whole::CutTexts(window), std::vector<std::string>{});
    shown_whole::SavePicture(window, "preferences_save_refused_de");
    CancelAndDiscard();
  });
}

}  // namespace
