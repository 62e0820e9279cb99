// The coupon designer on the real widgets: it opens on the saved design, its
// samples and cut-line marks follow the boxes, Save writes the seven keys in one
// go, Cancel asks only after a change, and help requests find their topics.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWidget>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "coupon_design_window.h"
#include "event_deadline.h"
#include "field_popup_help.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "help_viewer.h"
#include "ids.h"
#include "ini_file.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "preferences_window_env.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "shown_whole.h"
#include "window_wait.h"

namespace {

namespace fs = std::filesystem;

const char* const kFactoryRows[] = {"Principal Paid:", "Interest Paid:", "Insur/Taxes/Other Paid:",
                                    "Total Payment:"};

class CouponDesignWindowTest : public PreferencesWindowTest {
 protected:
  void SetUp() override {
    PreferencesWindowTest::SetUp();
    ZideriInfo = {"First Bank", "1 Main St, Springfield"};
    CouponOptions = {0, 1, 1};
    CouponFields = {{{5, 3, 2, 7}, {4, 3, 5, 2}}};
  }
  void TearDown() override {
    chmod(PrefsIniPath.c_str(), 0644);
    PreferencesWindowTest::TearDown();
  }

  // Opens the designer as the preferences window does and runs `act` in it.
  std::string Run(const std::function<void(QWidget&)>& act) {
    Session.FormParam = "";
    WhenActive(WindowCouponDesign, act);
    CouponDesignWindow();
    if (QWidget* window = WindowWidget(WindowCouponDesign)) window->close();
    return Session.FormParam;
  }
  static QCheckBox* Box(int id) { return qobject_cast<QCheckBox*>(GadgetWidget(id)); }
  static QComboBox* List(int row) { return qobject_cast<QComboBox*>(GadgetWidget(GadgetDesignRow0 + row)); }
  static std::string Sample(int id) { return qobject_cast<QLabel*>(GadgetWidget(id))->text().toStdString(); }
  static bool Shown(int id) { return GadgetWidget(id)->isVisible(); }
  static void Click(int id) { QTest::mouseClick(GadgetWidget(id), Qt::LeftButton, {}, QPoint(6, 8)); }
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) rows.push_back(List(row)->currentText().toStdString());
    return rows;
  }
  std::string IniBytes() const {
    std::ifstream in(PrefsIniPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(CouponDesignWindowTest, OpensOnTheSavedDesign) {
  struct Case {
    const char* what;
    std::array<int32_t, 3> options;
    std::array<int32_t, 4> rows;
    std::vector<std::string> shown;
    bool asksOnCancel;  // what the lists show differs from the preferences
  };
  const Case cases[] = {
      {"factory", {0, 1, 1}, {5, 3, 2, 7}, {std::begin(kFactoryRows), std::end(kFactoryRows)}, false},
      {"total payment first", {1, 0, 0}, {7, 0, 1, 4},
       {"Total Payment:", "(blank)", "Balance before Pymt:", "Interest Rate:"}, false},
      {"a first row the list cannot show", {0, 1, 1}, {9, 0, 0, 0},
       {std::begin(kFactoryRows), std::end(kFactoryRows)}, true},
  };
  for (const Case& c : cases) {
    CouponOptions = c.options;
    CouponFields[0] = c.rows;
    ScriptedMessageBoxes boxes(std::vector<int>(c.asksOnCancel ? 1 : 0, mb::IdYes), FailOnUnexpectedBox());
    Run([&](QWidget& window) {
      EXPECT_EQ(Rows(), c.shown) << c.what;
      ASSERT_EQ(List(0)->count(), 8);
      EXPECT_EQ(List(0)->itemText(0), "(blank)");
      EXPECT_EQ(List(0)->itemData(7).toInt(), 2) << "each item carries its code";
      EXPECT_EQ(List(0)->itemData(1).toInt(), -1);
      EXPECT_EQ(Box(GadgetDesignNameOnStub)->isChecked(), c.options[0] == 1) << c.what;
      EXPECT_EQ(Box(GadgetDesignNameOnCoupon)->isChecked(), c.options[1] == 1) << c.what;
      EXPECT_EQ(Box(GadgetDesignCutLines)->isChecked(), c.options[2] == 1) << c.what;
      EXPECT_EQ(Shown(GadgetDesignCutFrame), c.options[2] == 1) << c.what;
      EXPECT_EQ(Shown(GadgetDesignStubLine), c.options[2] == 1) << c.what;
      EXPECT_EQ(QApplication::focusWidget(), Box(GadgetDesignNameOnStub)) << c.what;
      EXPECT_EQ(window.windowTitle(), "Payment Coupon Design/Layout");
      EXPECT_EQ(window.size(), QSize(605, 293));
      if (const char* shots = std::getenv("SHOT_DIR"))
        window.grab().save(QString(shots) + "/coupon_design_" + QString::number(&c - cases) + ".png");
      Press(GadgetDesignCancel);
    });
    EXPECT_EQ(boxes.Remaining(), 0u) << c.what;
  }
}

// The options' captions show whole inside their yellow boxes, and the boxes
// inside the window, at both scales.
TEST_F(CouponDesignWindowTest, EveryOptionCaptionShowsWholeInItsBoxAtBothScales) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    std::vector<std::string> cut;
    Run([&](QWidget& window) {
      for (int id : {GadgetDesignNameOnStub, GadgetDesignCutLines, GadgetDesignNameOnCoupon}) {
        if (shown_whole::ButtonCut(*Box(id))) cut.push_back(Box(id)->text().toStdString());
      }
      for (int id : {GadgetDesignStubCaption, GadgetDesignCouponCaption}) {
        if (shown_whole::LabelCut(*qobject_cast<QLabel*>(GadgetWidget(id)))) cut.push_back(Sample(id));
      }
      for (int id : {GadgetDesignNameOnStub, GadgetDesignStubCaption, GadgetDesignCutLines, GadgetDesignNameOnCoupon,
                     GadgetDesignCouponCaption}) {
        const QWidget* control = GadgetWidget(id);
        const QWidget* yellow = control->parentWidget();
        if (control->x() + control->width() > yellow->width()) cut.push_back(std::to_string(id) + " past its box");
        if (!window.rect().contains(yellow->geometry())) cut.push_back(std::to_string(id) + "'s box past the window");
      }
      shown_whole::SavePicture(window, "coupon_design_window");
      Click(GadgetDesignCancel);
    });
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

// Each sample's text at 1.5 stands clear of the edges of its white box: at
// least 2 pixels of white above it and beside it.
TEST_F(CouponDesignWindowTest, SamplesStandClearOfTheirBoxesEdgesAtOnePointFive) {
  const auto [width, height] = shown_whole::kSizesAtBothScales[1];
  Rebuild(width, height);
  std::vector<std::string> touching;
  Run([&](QWidget& window) {
    Click(GadgetDesignNameOnStub);
    QApplication::processEvents();
    for (int id : {GadgetDesignStubSample, GadgetDesignCouponSample}) {
      const QImage sample = GadgetWidget(id)->grab().toImage();
      const double ratio = sample.devicePixelRatio();
      int top = sample.height(), left = sample.width();
      for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x)
          if (qGray(sample.pixel(x, y)) < 160) {
            top = std::min(top, y);
            left = std::min(left, x);
          }
      if (top < 2 * ratio || left < 2 * ratio)
        touching.push_back(Sample(id) + " at " + std::to_string(left) + "," + std::to_string(top));
    }
    shown_whole::SavePicture(window, "coupon_design_samples");
    ScriptedMessageBoxes leave({mb::IdYes}, nullptr);
    Click(GadgetDesignCancel);
  });
  EXPECT_EQ(touching, std::vector<std::string>{});
}

TEST_F(CouponDesignWindowTest, SamplesAndCutLineMarksFollowTheBoxes) {
  ZideriInfo = {"  ", ""};
  Run([](QWidget&) {
    EXPECT_EQ(Sample(GadgetDesignStubSample), "");
    EXPECT_EQ(Sample(GadgetDesignCouponSample),
              "[Vuruza's name will go here - not currently recorded]\n"
              "[Vuruza's Address will go here - not currently recorded]");
    Click(GadgetDesignNameOnStub);
    EXPECT_EQ(Sample(GadgetDesignStubSample), "[Vuruza's name will go here - not currently recorded]");
    Click(GadgetDesignNameOnCoupon);
    EXPECT_EQ(Sample(GadgetDesignCouponSample),
              "\n          * Please return this portion of coupon with payment *");
    Click(GadgetDesignCutLines);
    EXPECT_FALSE(Shown(GadgetDesignCutFrame));
    EXPECT_FALSE(Shown(GadgetDesignStubLine));
    List(1)->setCurrentIndex(0);
    Press(GadgetDesignReset);
    EXPECT_FALSE(Box(GadgetDesignNameOnStub)->isChecked());
    EXPECT_TRUE(Box(GadgetDesignNameOnCoupon)->isChecked());
    EXPECT_TRUE(Box(GadgetDesignCutLines)->isChecked());
    EXPECT_TRUE(Shown(GadgetDesignCutFrame));
    EXPECT_TRUE(Shown(GadgetDesignStubLine));
    EXPECT_EQ(Sample(GadgetDesignStubSample), "");
    EXPECT_EQ(Sample(GadgetDesignCouponSample).substr(0, 20), "[Vuruza's name will ");
    EXPECT_EQ(Rows(), std::vector<std::string>(std::begin(kFactoryRows), std::end(kFactoryRows)));
    EXPECT_EQ(QApplication::focusWidget(), Box(GadgetDesignNameOnStub));
    // Reset stores nothing: leaving asks nothing either, as the design is the saved one.
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    Press(GadgetDesignCancel);
  });
  EXPECT_EQ(CouponOptions, (std::array<int32_t, 3>{0, 1, 1}));
}

TEST_F(CouponDesignWindowTest, SaveWritesTheSevenKeysAndTheDesignInMemory) {
  CouponOptions = {1, 0, 0};
  CouponFields = {{{7, 0, 1, 4}, {2, -99, -1, 1}}};
  // A changed design, then Reset and Save: the factory design.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> keys;  // dccomp0-2, dcdesc0-3
  };
  const Case cases[] = {
      {"changed",
       [] {
         Click(GadgetDesignNameOnCoupon);
         List(0)->setCurrentIndex(6);
         List(3)->setCurrentIndex(0);
       },
       {"1", "1", "0", "6,7", "0,-99", "1,-1", "0,-99"}},
      {"reset", [] { Press(GadgetDesignReset); }, {"0", "1", "1", "5,4", "3,3", "2,5", "7,2"}},
  };
  for (const Case& c : cases) {
    const std::string answer = Run([&](QWidget&) {
      c.act();
      ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
      // Where a screen shows it, the shortcut's click is animated: Save comes a
      // moment later. It answers the window before the window closes.
      WaitUntil([] { return Session.FormParam == "SAVE"; });
    });
    EXPECT_EQ(answer, "SAVE") << c.what;
    std::vector<std::string> stored;
    for (const char* key : {"dccomp0", "dccomp1", "dccomp2", "dcdesc0", "dcdesc1", "dcdesc2", "dcdesc3"})
      stored.push_back(Stored(key));
    EXPECT_EQ(stored, c.keys) << c.what;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(std::to_string(CouponOptions[k]), c.keys[k]) << c.what;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(std::to_string(CouponFields[0][i]) + "," + std::to_string(CouponFields[1][i]), c.keys[3 + i]);
  }
}

TEST_F(CouponDesignWindowTest, AFileThatCannotBeWrittenKeepsTheDesignerOpenAndChangesNothing) {
  chmod(PrefsIniPath.c_str(), 0444);
  const std::string before = IniBytes();
  bool stayed = false;
  const std::string answer = Run([&](QWidget& window) {
    List(2)->setCurrentIndex(7);
    ScriptedMessageBoxes boxes({mb::IdOk, mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetDesignSave);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Error During Save");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconExclamation);
    EXPECT_EQ(boxes.Asked()[0].text,
              "Unable to write data to the file... (" + std::string(std::strerror(EACCES)) +
                  ")\r\n\r\nVerify that your DEVIRU.DAZ file is present (and not 'Read Only') in the program's "
                  "\\Data folder and try again. (Or click Cancel on the Coupon Layout form to keep your previous "
                  "settings.)");
    stayed = window.isVisible();
    Press(GadgetDesignCancel);  // Yes, discard
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(answer, "CANCEL");
  EXPECT_EQ(IniBytes(), before);
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{5, 3, 2, 7}));
}

TEST_F(CouponDesignWindowTest, CancelAsksOnlyAfterAChange) {
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  EXPECT_EQ(Run([](QWidget&) { Press(GadgetDesignCancel); }), "CANCEL");
  EXPECT_EQ(Run([](QWidget& window) { window.close(); }), "CANCEL") << "the close box is Cancel";

  const std::string before = IniBytes();
  const std::string answer = Run([](QWidget& window) {
    List(1)->setCurrentIndex(7);
    {
      ScriptedMessageBoxes no({mb::IdNo}, FailOnUnexpectedBox());
      Press(GadgetDesignCancel);
      ASSERT_EQ(no.Asked().size(), 1u);
      EXPECT_EQ(no.Asked()[0].title, "Please confirm action...");
      EXPECT_EQ(no.Asked()[0].text, "Do you want to discard all changes made?");
      EXPECT_EQ(no.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Box(GadgetDesignNameOnStub));
    ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
    window.close();
    EXPECT_EQ(yes.Asked().size(), 1u);
  });
  EXPECT_EQ(answer, "CANCEL");
  EXPECT_EQ(IniBytes(), before);
  EXPECT_EQ(CouponFields[0], (std::array<int32_t, 4>{5, 3, 2, 7}));
}

TEST_F(CouponDesignWindowTest, HelpRequestsFindTheirTopics) {
  fs::copy_file(BUILT_HELP_BOOK, File(kHelpBook));
  const std::vector<HelpIdPair> owners = {{0, 0}, {GadgetPrefCouponLayout, 300}, {0, 0}};
  HelpIdTable = owners;
  struct Case {
    const char* what;
    QPoint pointer;  // in the designer
    const char* topicText;
  };
  const Case cases[] = {
      {"the picture in the column of the lists", {300, 125}, "Choose which amount this line of the coupon shows."},
      {"inside the lender's-name-on-coupon box", {590, 224},
       "Your company's name and address are printed on the coupon the borrower sends in."},
      {"the Reset button", {330, 260}, "Bring back the original coupon design."},
      {"the picture elsewhere", {100, 200}, nullptr},
  };
  Run([&](QWidget& window) {
    EXPECT_EQ(PopupTopicOf(GadgetDesignNameOnStub), 400);
    EXPECT_EQ(PopupTopicOf(GadgetDesignRow0 + 3), 410);
    EXPECT_EQ(PopupTopicOf(GadgetDesignCancel), 435);
    for (const Case& c : cases) {
      EndHelpPopup();
      PopupHelpOpen = 0;
      QHelpEvent request(QEvent::WhatsThis, c.pointer, window.mapToGlobal(c.pointer));
      QApplication::sendEvent(&window, &request);
      if (!c.topicText) {
        EXPECT_EQ(PopupHelpOpen, 0) << c.what;
        continue;
      }
      EXPECT_EQ(PopupHelpOpen, 1) << c.what;
      EXPECT_EQ(QToolTip::text().toStdString(), c.topicText) << c.what;
      EXPECT_EQ(HelpReturnGadget, GadgetDesignNameOnStub) << "the focus goes back there";
    }
    EndHelpPopup();
    // F1 asks for the focused control's topic.
    PopupHelpOpen = 0;
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(QToolTip::text().toStdString(), "Your company's name is printed on the stub the borrower keeps.");
    // The close box right after a pop-up only ends the pop-up.
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(PopupHelpOpen, 0);
    Press(GadgetDesignCancel);
  });
  EXPECT_EQ(HelpIdTable.size(), owners.size()) << "the preferences window's pop-ups are back";
  EXPECT_EQ(PopupTopicOf(GadgetPrefCouponLayout), 300);
}

TEST_F(CouponDesignWindowTest, ThePreferencesButtonOpensItAndTellsOfTheSave) {
  Open([&](QWidget& preferences) {
    const int32_t preferencesTopic = PopupTopicOf(GadgetPrefCouponLayout);
    EXPECT_NE(preferencesTopic, 0);
    bool ownerWaited = false;
    WhenActive(WindowCouponDesign, [&](QWidget&) {
      ownerWaited = !preferences.isEnabled();
      List(0)->setCurrentIndex(1);
      Press(GadgetDesignSave);
    });
    ScriptedMessageBoxes told({mb::IdOk}, FailOnUnexpectedBox());
    Press(GadgetPrefCouponLayout);
    ASSERT_EQ(told.Asked().size(), 1u);
    EXPECT_EQ(told.Asked()[0].title, "Please note...");
    EXPECT_EQ(told.Asked()[0].text, "Your Payment Coupon layout has been saved!");
    EXPECT_TRUE(ownerWaited);
    EXPECT_TRUE(preferences.isEnabled());
    const QWidget* designer = WindowWidget(WindowCouponDesign);
    EXPECT_TRUE(!designer || !designer->isVisible());
    EXPECT_EQ(PopupTopicOf(GadgetPrefCouponLayout), preferencesTopic) << "the preferences' pop-ups work again";
    Press(GadgetPrefsCancel);
  });
  EXPECT_EQ(Stored("dcdesc0"), "1,-1");
  EXPECT_EQ(CouponFields[1][0], -1);
}

}  // namespace

namespace {

// No focus trap: Tab from the first control reaches every control once and
// comes back to it.
TEST_F(CouponDesignWindowTest, TabVisitsEveryControlOnceAndComesBack) {
  std::vector<int> visited;
  Run([&](QWidget&) {
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (int step = 0; step < 20; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(GadgetIdOf(QApplication::focusWidget()));
      if (QApplication::focusWidget() == first) break;
    }
    Click(GadgetDesignCancel);
  });
  std::vector<int> sorted = visited;
  std::sort(sorted.begin(), sorted.end());
  const std::vector<int> controls = {GadgetDesignNameOnStub, GadgetDesignNameOnCoupon, GadgetDesignCutLines,
                                     GadgetDesignRow0,       GadgetDesignRow0 + 1,     GadgetDesignRow0 + 2,
                                     GadgetDesignRow0 + 3,   GadgetDesignSave,         GadgetDesignHelp,
                                     GadgetDesignReset,      GadgetDesignCancel};
  EXPECT_EQ(sorted, controls);
  EXPECT_EQ(visited.back(), GadgetDesignNameOnStub);
}

}  // namespace
