// The preferences window on the real widgets: how it opens and lays out its
// sections, Save, Reset and Cancel, and what a save reaches afterwards.
#include <QDir>
#include <QLineEdit>
#include <QGroupBox>
#include <QToolTip>
#include <QTreeWidget>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design_geometry.h"
#include "field_popup_help.h"
#include "help_calls.h"
#include "help_viewer.h"
#include "preferences_layout.h"
#include "preferences_window_env.h"
#include "shown_whole.h"

namespace {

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
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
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

// Every caption, tree item and hint that a control puts in the status line,
// in every section; each section is saved as a picture.
TEST_F(PreferencesWindowTest, EveryTextAndHintShowsWholeAtBothScales) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    std::set<std::string> cut;
    Open([&](QWidget& window) {
      for (int item = 0; item < kPrefsTreeItems; ++item) {
        SelectPrefsSection(item);
        QApplication::processEvents();
        for (const std::string& text : shown_whole::CutTexts(window)) cut.insert(text);
        shown_whole::SavePicture(window, ("preferences_window_" + std::to_string(item)).c_str());
        for (QWidget* control : GadgetWidget(GadgetPrefsFirstSection + item)->findChildren<QWidget*>()) {
          if (!control->isVisibleTo(&window) || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus) continue;
          control->setFocus(Qt::TabFocusReason);
          for (const std::string& text : shown_whole::CutTexts(window)) cut.insert(text);
        }
      }
      for (int button : {GadgetPrefsSave, GadgetPrefsReset, GadgetPrefsHelp, GadgetPrefsCancel}) {
        GadgetWidget(button)->setFocus(Qt::TabFocusReason);
        for (const std::string& text : shown_whole::CutTexts(window)) cut.insert(text);
      }
      Press(GadgetPrefsCancel);
    });
    EXPECT_EQ(cut, std::set<std::string>{});
  }
}

// A flat late fee in the separators of a "," decimal locale shows whole in its
// field, as do the days and the percent beside it, at 1.0, 1.25 and 1.5.
TEST_F(PreferencesWindowTest, LateFeeValuesShowWholeInACommaLocaleAtEveryScale) {
  UseLocale(",", ".");
  for (const auto& [key, value] : std::map<std::string, std::string>{
           {"dltfee", "1"}, {"dlfdys", "999"}, {"dlfamt", "123450"}, {"dlfpct", "0"}})
    WritePref("Prefs", key, value, PrefsIniPath);
  for (auto [width, height] : {std::pair{790, 564}, std::pair{988, 705}, std::pair{1185, 846}}) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    Reload();
    std::vector<std::string> cut;
    Open([&](QWidget& window) {
      SelectPrefsSection(11);
      QApplication::processEvents();
      EXPECT_EQ(PrefsForm().Text(GadgetPrefLateFeeAmount), "1.234,50");
      cut = shown_whole::CutTexts(window);
      shown_whole::SavePicture(window, "preferences_late_fee");
      Press(GadgetPrefsCancel);
    });
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

// No control covers a side of a frame, in any section, at either scale.
TEST_F(PreferencesWindowTest, EveryFrameShowsAllFourSides) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    std::set<std::string> hidden;
    Open([&](QWidget& window) {
      for (int item = 0; item < kPrefsTreeItems; ++item) {
        SelectPrefsSection(item);
        QApplication::processEvents();
        for (const std::string& text : shown_whole::HiddenFrameLines(window))
          hidden.insert("section " + std::to_string(item) + ": " + text);
      }
      Press(GadgetPrefsCancel);
    });
    EXPECT_EQ(hidden, std::set<std::string>{});
  }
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

// The fiscal-year option decides, whatever the annual-totals box shows: cleared,
// it leaves the fiscal option selected though disabled, and the save still stops.
TEST_F(PreferencesWindowTest, AnUnfinishedFiscalYearStopsASaveWithOrWithoutAnnualTotals) {
  for (bool totals : {true, false}) {
    Open([&](QWidget&) {
      Press(GadgetPrefFiscalYear);
      Combo(GadgetPrefFiscalMonth)->setCurrentIndex(3);
      Combo(GadgetPrefFiscalDay)->setCurrentIndex(0);
      ASSERT_EQ(PrefsForm().State(GadgetPrefAnnualTotals), 1);
      if (!totals) Press(GadgetPrefAnnualTotals);
      ASSERT_EQ(PrefsForm().State(GadgetPrefFiscalYear), 1);
      {
        ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
        Press(GadgetPrefsSave);
        ASSERT_EQ(boxes.Asked().size(), 1u) << totals;
        EXPECT_EQ(boxes.Asked()[0].title, "Incomplete entry");
      }
      EXPECT_EQ(PrefsShownSection, 586);
      // Without annual totals the lists are disabled and cannot take the focus.
      if (totals) {
        EXPECT_TRUE(GadgetWidget(GadgetPrefFiscalDay)->hasFocus());
      }
      ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
      Press(GadgetPrefsCancel);
    });
    EXPECT_EQ(Stored("dyrtots"), "1");
    EXPECT_EQ(Stored("dyrtype"), "0");
  }
}

// Stored late-fee terms come back whole in the window, so that saving an
// unrelated change stores them as they were.
TEST_F(PreferencesWindowTest, LateFeeTermsSurviveASaveOfAnotherChange) {
  struct Case {
    const char* days;
    const char* percent;
    const char* daysShown;
    const char* percentShown;
  };
  for (const Case& c : {Case{"1234", "150000", "1234", "15.0000"}, Case{"30", "100000", "30", "10.0000"},
                        Case{"999", "1500000", "999", "150.0000"}, Case{"45", "12345", "45", "1.2345"}}) {
    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"dltfee", "1"}, {"dlfdys", c.days}, {"dlfamt", "0"}, {"dlfpct", c.percent}})
      WritePref("Prefs", key, value, PrefsIniPath);
    Reload();
    Open([&](QWidget& window) {
      EXPECT_EQ(PrefsForm().Text(GadgetPrefLateFeeDays), c.daysShown);
      EXPECT_EQ(PrefsForm().Text(GadgetPrefLateFeePercent), c.percentShown);
      if (const char* dir = std::getenv("VURUZA_SCREENSHOTS")) {
        SelectPrefsSection(11);
        window.grab().save(QDir(dir).filePath(QString("prefs_late_fee_%1.png").arg(c.days)));
      }
      SelectPrefsSection(1);
      Press(GadgetPrefToolTips);
      ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
      Press(GadgetPrefsSave);
    });
    EXPECT_EQ(Stored("dlfdys"), c.days);
    EXPECT_EQ(Stored("dlfpct"), c.percent);
    Open([&](QWidget&) {  // and once more from what was saved
      EXPECT_EQ(PrefsForm().Text(GadgetPrefLateFeeDays), c.daysShown);
      EXPECT_EQ(PrefsForm().Text(GadgetPrefLateFeePercent), c.percentShown);
      Press(GadgetPrefsCancel);
    });
  }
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

// A button's Alt key is a click on it: the change of the control that still has
// the focus counts first, so Alt+C asks before it throws the change away and
// Alt+S stores it.
TEST_F(PreferencesWindowTest, AButtonsAltKeyCountsTheFocusedChangeFirst) {
  const int stored = PrefGridFont;
  const int other = stored == 1 ? 2 : 1;
  Open([&](QWidget& window) {
    SelectPrefsSection(1);
    GadgetWidget(GadgetPrefGridFont)->setFocus(Qt::TabFocusReason);
    Pick(GadgetPrefGridFont, other);
    {
      ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
      QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Please confirm action...");
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(GadgetWidget(GadgetPrefsCancel)->hasFocus());
    GadgetWidget(GadgetPrefGridFont)->setFocus(Qt::TabFocusReason);
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
  });
  EXPECT_EQ(PrefGridFont, other);
  EXPECT_EQ(Stored("dgfnt"), std::to_string(other));
}

// A value being typed is a change for Cancel's question, whichever way Cancel
// comes (Alt+C, a click on the button, the close box) and in every kind of
// field the window has; No keeps the window and what was typed, and nothing
// is stored.
TEST_F(PreferencesWindowTest, AValueBeingTypedIsAChangeCancelAsksAbout) {
  const std::string before = ReadBytes(PrefsIniPath);
  ASSERT_EQ(PrefInterestBasis, 0);
  struct Case {
    const char* what;
    int section;
    int control;
    std::vector<std::string> typed;  // one for each way of cancelling; none for a list or an option
  };
  const Case cases[] = {
      {"default rate", 3, GadgetPrefRate, {"4.75", "0.5", "12"}},
      {"late-fee days", 11, GadgetPrefLateFeeDays, {"15", "7", "30"}},
      {"late-fee amount", 11, GadgetPrefLateFeeAmount, {"12.50", "3", "1250"}},
      {"late-fee percent", 11, GadgetPrefLateFeePercent, {"1.5", "2", "0.25"}},
      {"lender's name", 1, GadgetPrefName, {"Acme", "Best Loans", "Z"}},
      {"lender's address", 1, GadgetPrefAddress, {"1 Main St", "PO Box 7", "Springfield"}},
      {"grid font", 1, GadgetPrefGridFont, {}},
      {"interest basis", 3, GadgetPrefBasis360x360, {}},
  };
  const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
      {"Alt+C", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier); }},
      {"the Cancel button", [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetPrefsCancel), Qt::LeftButton); }},
      {"the close box", [](QWidget& window) { window.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open([&](QWidget& window) {
      SelectPrefsSection(c.section);
      if (c.section == 11) Press(GadgetPrefLateFee);
      for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(ways[way].first);
        Session.DataModified = false;  // nothing counted yet
        QWidget* control = GadgetWidget(c.control);
        control->setFocus(Qt::TabFocusReason);
        if (!c.typed.empty()) {
          qobject_cast<QLineEdit*>(control)->selectAll();
          QTest::keyClicks(control, QString::fromStdString(c.typed[way]));
        } else if (c.control == GadgetPrefGridFont) {
          Pick(c.control, (PrefGridFont + 1 + static_cast<int>(way)) % Combo(c.control)->count());
        } else {
          // The arrow keys move the choice among the options: 365/365, 365/360, back to 365/365.
          int chosen = 0;
          while (!Checked(GadgetPrefBasis360x360 + chosen)) ++chosen;
          GadgetWidget(GadgetPrefBasis360x360 + chosen)->setFocus(Qt::TabFocusReason);
          QTest::keyClick(QApplication::focusWidget(), way == 2 ? Qt::Key_Up : Qt::Key_Down);
        }
        ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
        ways[way].second(window);
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].title, "Please confirm action...");
        EXPECT_EQ(boxes.Asked()[0].text,
                  "Your changes have not yet been saved...\r\n\r\nDo you want to continue (and discard any changes)?");
        EXPECT_TRUE(window.isVisible());
        if (!c.typed.empty()) {
          EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text().toStdString(), c.typed[way]) << "kept as typed";
        }
        if (way == 0) shown_whole::SavePicture(window, ("preferences_kept_" + std::to_string(c.control)).c_str());
      }
      ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
      Press(GadgetPrefsCancel);
    });
  }
  EXPECT_EQ(ReadBytes(PrefsIniPath), before);
}

// F1 shows the note on the setting that has the focus, and the note stays until
// the next key or click.
TEST_F(PreferencesWindowTest, F1ShowsTheFocusedSettingsNote) {
  std::filesystem::copy_file(BUILT_HELP_BOOK, File(kHelpBook));
  const std::string note =
      PopupTopicText(ReadHelpBookEntry(BUILT_HELP_BOOK, kHelpPopupsEntry).value_or(""), 145);
  ASSERT_FALSE(note.empty());
  Open([&](QWidget& window) {
    SelectPrefsSection(3);
    GadgetWidget(GadgetPrefFullPayLast)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), note);
    QTest::keyClick(&window, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(PopupHelpOpen, 0);
    EXPECT_TRUE(GadgetWidget(GadgetPrefFullPayLast)->hasFocus());  // the key only ended the note
    Press(GadgetPrefsCancel);
  });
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
