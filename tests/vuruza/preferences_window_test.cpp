// The preferences window on the real widgets: how it opens and lays out its
// sections, the option rules as the user meets them, Save, Reset and Cancel,
// and what a save reaches afterwards.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QStatusBar>
#include <QTreeWidget>

#include <filesystem>
#include <functional>

#include "design_geometry.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "ini_file.h"
#include "item_colours.h"
#include "load_preferences.h"
#include "main_bindings.h"
#include "menu_command_env.h"
#include "message_box_codes.h"
#include "option_commands.h"
#include "preference_choosers.h"
#include "preferences.h"
#include "preferences_layout.h"
#include "preferences_window.h"
#include "preferences_working.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class PreferencesWindowTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    BindMainHandlers();
    PrefsIniPath = File("Data/Deviru.daz");
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz", PrefsIniPath,
                               std::filesystem::copy_options::overwrite_existing);
    Reload();
  }
  void TearDown() override {
    SetPrefsFontChooser(nullptr);
    SetPrefsFileDialogs(nullptr);
    MenuCommandTest::TearDown();
  }
  // A main window at another size, with the bench and program folder it needs.
  void Rebuild(int width, int height) {
    bench.reset();
    Build(width, height);
    BindMainHandlers();
    Program.ProgramFolder = folder;
    bench = std::make_unique<Workbench>(Workbench{shell_->form, shell_->ui, shell_->extras, dialogs, shell_->engine,
                                                  Program, Session, shell_->bench.clickButton});
  }
  void Reload() { ASSERT_EQ(LoadPreferences(*bench, {PrefsIniPath, true}), 1); }
  // Opens the window from the menu command and runs `act` in it once it is up.
  void Open(const std::function<void(QWidget&)>& act) {
    WhenActive(WindowPreferences, act);
    PreferencesCommand(*bench);
  }
  static void Press(GadgetId button) { ClickButton(GadgetWidget(button)); }
  static bool Checked(int gadget) { return qobject_cast<QAbstractButton*>(GadgetWidget(gadget))->isChecked(); }
  static bool Enabled(int gadget) { return GadgetWidget(gadget)->isEnabled(); }
  static QComboBox* Combo(int gadget) { return qobject_cast<QComboBox*>(GadgetWidget(gadget)); }
  // A user's pick from a list: the selection and its event.
  static void Pick(int gadget, int item) {
    Combo(gadget)->setCurrentIndex(item);
    emit Combo(gadget)->activated(item);
  }
  static std::string StatusText() {
    return qobject_cast<QStatusBar*>(GadgetWidget(PrefsStatusBar))->currentMessage().toStdString();
  }
  std::string Stored(const std::string& key) const { return ReadPref("Prefs", key, PrefsIniPath); }
};

TEST_F(PreferencesWindowTest, OpensOnGeneralAndLeavesTheLoansChangedFlagAlone) {
  for (bool loanChanged : {false, true}) {
    Session.DataModified = loanChanged;
    bool opened = false;
    Open([&](QWidget& window) {
      opened = true;
      EXPECT_EQ(window.windowTitle(), "Program Preferences (defaults)");
      EXPECT_TRUE(GadgetWidget(GadgetPrefsFirstSection)->isVisible());
      for (int section = 578; section <= 590; ++section) EXPECT_FALSE(GadgetWidget(section)->isVisible()) << section;
      EXPECT_TRUE(GadgetWidget(GadgetPrefsTree)->hasFocus());
      EXPECT_EQ(StatusText(), "Choose a section in the 'tree' to review/change the default settings");
      auto* tree = qobject_cast<QTreeWidget*>(GadgetWidget(GadgetPrefsTree));
      for (int heading = 0; heading < tree->topLevelItemCount(); ++heading)
        EXPECT_TRUE(tree->topLevelItem(heading)->isExpanded()) << heading;
      EXPECT_FALSE(Session.DataModified);  // the window's own flag starts clear
      EXPECT_FALSE(Window().isEnabled());
      SelectPrefsSection(1);
      Press(GadgetPrefToolTips);  // a change, then Cancel and Yes
      EXPECT_TRUE(Session.DataModified);
      ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
      Press(GadgetPrefsCancel);
      EXPECT_EQ(boxes.Asked().size(), 1u);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(Session.DataModified, loanChanged);
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_EQ(PrefToolTips, 1);  // nothing was stored
  }
}

// Siblings in a section must not overlap, except what a frame encloses; every
// section is grabbed for a look when VURUZA_SCREENSHOTS names a folder.
TEST_F(PreferencesWindowTest, EverySectionLaysOutClearAtBothScales) {
  for (auto [width, height] : {std::pair{790, 564}, std::pair{1185, 846}}) {
    Rebuild(width, height);
    Open([&](QWidget& window) {
      EXPECT_EQ(window.size(), QSize(RoundHalfEven(565 * ScaleX), RoundHalfEven(367 * ScaleY)));
      for (int item = 0; item < kPrefsTreeItems; ++item) {
        SelectPrefsSection(item);
        QApplication::processEvents();
        QWidget* section = GadgetWidget(GadgetPrefsFirstSection + item);
        ASSERT_TRUE(section->isVisible()) << item;
        const QList<QWidget*> children = section->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : children)
          for (QWidget* b : children) {
            if (a >= b || a->isHidden() || b->isHidden()) continue;
            if (qobject_cast<QGroupBox*>(a) || qobject_cast<QGroupBox*>(b)) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << "section " << item << ": " << GadgetIdOf(a) << " and " << GadgetIdOf(b) << " at " << width;
          }
        if (const char* dir = std::getenv("VURUZA_SCREENSHOTS"))
          window.grab().save(QDir(dir).filePath(QString("prefs%1_%2.png").arg(item).arg(width)));
      }
      Press(GadgetPrefsCancel);
    });
  }
}

TEST_F(PreferencesWindowTest, FrequencyAndBasisFollowEachOther) {
  PrefInterestBasis = 2;  // a saved 365/360 basis
  Open([&](QWidget&) {
    SelectPrefsSection(3);
    Press(GadgetPrefBasis360x360);
    Pick(GadgetPrefFrequency, 9);  // Weekly while 360/360 is selected
    EXPECT_TRUE(Checked(GadgetPrefBasis365x360));
    EXPECT_FALSE(Enabled(GadgetPrefBasis360x360));
    Pick(GadgetPrefFrequency, 6);  // semi-monthly
    EXPECT_TRUE(Checked(GadgetPrefBasis360x360));
    EXPECT_FALSE(Enabled(GadgetPrefBasis365x365));
    EXPECT_FALSE(Enabled(GadgetPrefBasis365x360));
    Press(GadgetPrefCdn);
    EXPECT_TRUE(Enabled(GadgetPrefFrequencyCdn));
    EXPECT_FALSE(Enabled(GadgetPrefFrequency));
    EXPECT_TRUE(Session.DataModified);
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
}

TEST_F(PreferencesWindowTest, SaveSettlesConflictsFirst) {
  Open([&](QWidget&) {
    SelectPrefsSection(3);
    // Weekly on 360/360 by the program's own doing: the save asks, and No keeps the window.
    Combo(GadgetPrefFrequency)->setCurrentIndex(9);
    Press(GadgetPrefBasis360x360);
    Session.DataModified = true;
    {
      ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Conflicting Options...");
    }
    EXPECT_EQ(PrefsShownSection, 580);
    EXPECT_TRUE(GadgetWidget(GadgetPrefFrequency)->hasFocus());
    EXPECT_EQ(Stored("dfreq"), "2");
    // A fiscal year without its day.
    Pick(GadgetPrefFrequency, 2);
    Press(GadgetPrefFiscalYear);
    Combo(GadgetPrefFiscalMonth)->setCurrentIndex(3);
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(0);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Incomplete entry");
    }
    EXPECT_EQ(PrefsShownSection, 586);
    EXPECT_TRUE(GadgetWidget(GadgetPrefFiscalDay)->hasFocus());
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(15);
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("dyrfisc0"), "3");
  EXPECT_EQ(Stored("dyrfisc1"), "15");
  EXPECT_EQ(Stored("dyrtype"), "1");
}

TEST_F(PreferencesWindowTest, SaveWithoutChangesSaysSo) {
  const std::string before = ReadBytes(PrefsIniPath);
  Open([&](QWidget&) {
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    }
    EXPECT_TRUE(GadgetWidget(GadgetPrefsCancel)->hasFocus());
    Press(GadgetPrefsCancel);  // nothing changed: no question
  });
  EXPECT_EQ(ReadBytes(PrefsIniPath), before);
}

TEST_F(PreferencesWindowTest, ResetThenSaveStoresTheFactoryValuesForTheNextLoanAndStart) {
  for (const auto& [key, value] : std::map<std::string, std::string>{
           {"dfreq", "9"}, {"dcalc", "1"}, {"drate", "52500"}, {"dname", "Acme"}, {"dcmt0", "Mine1"}})
    WritePref("Prefs", key, value, PrefsIniPath);
  Reload();
  Open([&](QWidget&) {
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsReset);
    EXPECT_EQ(PrefsShownSection, 578);
    EXPECT_TRUE(Session.DataModified);
    EXPECT_EQ(PrefFrequency, 9);  // nothing stored before Save
    Press(GadgetPrefsSave);
  });
  for (const char* key : {"dfreq", "dcalc", "drate", "dname", "dcmt0", "dtips", "dstyl"})
    EXPECT_EQ(Stored(key), ReadPref("Prefs", key, std::string(TEST_DATA_DIR) + "/Data/Deviru.daz")) << key;

  // The next new loan and the next start take the saved values.
  Open([&](QWidget&) {
    SelectPrefsSection(3);
    Pick(GadgetPrefFrequency, 3);  // Quarterly
    Press(GadgetPrefFullPayLast);
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  Press(GadgetClearButton);
  EXPECT_EQ(shell_->form.State(GadgetFrequency), 3);
  EXPECT_EQ(shell_->form.State(GadgetFullPayLast), 0);
  PrefFrequency = 2;
  Reload();
  EXPECT_EQ(PrefFrequency, 3);
  EXPECT_EQ(PrefFullPayLast, 0);
}

TEST_F(PreferencesWindowTest, AReadOnlyFileKeepsTheWindowOpenAndLosesNothing) {
  std::filesystem::permissions(PrefsIniPath, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  const std::string before = ReadBytes(PrefsIniPath);
  Open([&](QWidget& window) {
    SelectPrefsSection(9);
    Press(GadgetPrefNameFooter);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Error During Save");
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Checked(GadgetPrefNameFooter));  // the change is still on screen
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
  EXPECT_EQ(ReadBytes(PrefsIniPath), before);
  EXPECT_EQ(PrefNameFooter, 0);
}

TEST_F(PreferencesWindowTest, RowColourSampleFollowsTheOptions) {
  Open([&](QWidget&) {
    SelectPrefsSection(7);
    Press(GadgetPrefUseColor);  // off: grey, options disabled
    EXPECT_EQ(ColorGetCell(GadgetPrefRowSample, 1, 0, 2), kRowShadeGrey);
    EXPECT_EQ(ColorGetCell(GadgetPrefRowSample, 0, 0, 2), 0xFFFFFFu);
    EXPECT_FALSE(Enabled(GadgetPrefLightBlue));
    Press(GadgetPrefUseColor);
    Press(GadgetPrefGoldenrod);
    EXPECT_EQ(ColorGetCell(GadgetPrefRowSample, 3, 1, 2), RowShadeRGB[3]);
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
}

TEST_F(PreferencesWindowTest, FiscalDaysFollowTheMonth) {
  Open([&](QWidget&) {
    SelectPrefsSection(9);
    Press(GadgetPrefFiscalYear);
    Pick(GadgetPrefFiscalMonth, 4);  // April
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(30);
    Pick(GadgetPrefFiscalMonth, 2);  // February: the last day stays the last
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->count(), 29);
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 28);
    Pick(GadgetPrefFiscalMonth, 3);  // March: still the last day
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 31);
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(29);
    Pick(GadgetPrefFiscalMonth, 2);  // 29 March, then February: no day
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 0);
    Pick(GadgetPrefFiscalMonth, 3);
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(15);
    Pick(GadgetPrefFiscalMonth, 2);  // 15 March, then February: the 15th
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 15);
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
}

TEST_F(PreferencesWindowTest, ChoosersShowWhatWasChosen) {
  SetPrefsFontChooser([](const std::string& face, int points) -> std::optional<ChosenFont> {
    EXPECT_EQ(face, "Arial");
    EXPECT_EQ(points, 11);
    return ChosenFont{"Tahoma", 6, true};
  });
  std::filesystem::create_directories(folder + "/loans");
  Open([&](QWidget&) {
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetPrefSelectFont);
    }
    EXPECT_EQ(ReportFontSize, 8);  // a 6-point choice is raised
    EXPECT_EQ(PrefsForm().Text(GadgetPrefFontLabel), "Tahoma - 8pt. - Bold weight");
    EXPECT_TRUE(Session.DataModified);
    // The folder tree: Enter accepts the selection; the root stays "/".
    SelectPrefsSection(2);
    ShowFolderInTree("/");
    GadgetWidget(GadgetPrefFolderTree)->setFocus();
    QTest::keyClick(GadgetWidget(GadgetPrefFolderTree), Qt::Key_Return);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), "/");
    ShowFolderInTree(folder + "/loans");
    QTest::keyClick(GadgetWidget(GadgetPrefFolderTree), Qt::Key_Return);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), folder + "/loans");
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("ddir"), folder + "/loans");
  EXPECT_EQ(Stored("dfont"), "Tahoma");
  EXPECT_EQ(Stored("dsize"), "800");
  EXPECT_EQ(Stored("dbold"), "Bold");
}

TEST_F(PreferencesWindowTest, ViewerMustBeAProgramOrConfirmed) {
  const std::string program = File("viewer"), text = File("notes.txt");
  WriteBytes(program, "#!/bin/sh\n");
  WriteBytes(text, "text\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  SetPrefsFileDialogs(&dialogs);
  Open([&](QWidget&) {
    SelectPrefsSection(13);
    Press(GadgetPrefPreferredViewer);
    EXPECT_TRUE(Enabled(GadgetPrefBrowseViewer));
    dialogs.names = {text, program};
    {
      ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
      Press(GadgetPrefBrowseViewer);  // not a program: asked, and No keeps "(n/a)"
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Possible problem...");
    }
    EXPECT_EQ(PrefsForm().Text(GadgetPrefViewerPath), "(n/a)");
    Press(GadgetPrefBrowseViewer);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefViewerPath), program);
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("dpdfopt"), "1");
  EXPECT_EQ(Stored("dpdfpth"), program);
}

TEST_F(PreferencesWindowTest, CancelRightAfterAFieldPopUpOnlyEndsThePopUp) {
  Open([&](QWidget& window) {
    GadgetWidget(GadgetPrefsTree)->setFocus();
    QTest::keyClick(&window, Qt::Key_F1);
    Press(GadgetPrefsCancel);
    EXPECT_TRUE(window.isVisible());
    Press(GadgetPrefsCancel);
  });
}

}  // namespace
