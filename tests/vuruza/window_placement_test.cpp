// The main window's placement in the settings store: the key's name, the
// defaults and lower bounds, and the round trip through an exit and a start.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QTabWidget>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "main_window.h"
#include "program_state.h"
#include "settings_store.h"
#include "startup_test_env.h"
#include "window_placement.h"

namespace {

void Store(const std::string& value, const std::string& text) {
  RegWriteString(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", value, text);
}

class PlacementTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    RegistryKeyName = "Vantorel10";
  }
  // A fresh main window placed as start-up places it.
  MainWindow& Place() {
    shell_.reset();
    shell_ = std::make_unique<MainShell>();
    PlaceMainWindow(shell_->window);
    return shell_->window;
  }
  std::unique_ptr<MainShell> shell_;
};

TEST_F(PlacementTest, StoredValuesTakeTheirDefaultsAndLowerBounds) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> stored;
    MainPlacement expected;
  };
  const Case cases[] = {
      {{}, {false, 0, 0, 790, 564}},
      {{{"MainWidth", "500"}, {"MainHeight", "300"}, {"MainLeft", "-20"}, {"MainTop", "x"}}, {false, 0, 0, 790, 564}},
      {{{"MainLeft", "120"}, {"MainTop", "40"}, {"MainWidth", "900"}, {"MainHeight", "700"}},
       {false, 120, 40, 900, 700}},
      {{{"MainMaximized", "1"}}, {true, 0, 0, 790, 564}},
  };
  for (const Case& c : cases) {
    for (const char* value : {"MainMaximized", "MainLeft", "MainTop", "MainWidth", "MainHeight"})
      RegRemoveValue(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", value);
    for (const auto& [value, text] : c.stored) Store(value, text);
    const MainPlacement got = ReadMainPlacement();
    EXPECT_EQ(got.maximized, c.expected.maximized);
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.top, c.expected.top);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
  }
}

TEST_F(PlacementTest, FirstStartStoresBothTicksUnsetAndKeepsTheCreatedSize) {
  MainWindow& window = Place();
  EXPECT_EQ(Stored("WinposMain"), "0");
  EXPECT_EQ(Stored("WinposPrvu"), "0");
  EXPECT_FALSE(window.MenuItem(MenuRememberMain)->isChecked());
  EXPECT_FALSE(window.MenuItem(MenuRememberPreview)->isChecked());
  EXPECT_EQ(window.width(), 790);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(PlacementTest, PlacementRoundTripsThroughExitAndStart) {
  Store("WinposMain", "1");
  Store("WinposPrvu", "1");
  MainWindow& first = Place();
  EXPECT_TRUE(first.MenuItem(MenuRememberMain)->isChecked());
  EXPECT_TRUE(first.MenuItem(MenuRememberPreview)->isChecked());
  first.move(4, 70);
  first.resize(792, 690);
  QApplication::processEvents();
  const QRect before = first.geometry();
  const QPoint position = first.pos();
  SavePlacementOnExit(first);
  EXPECT_EQ(Stored("MainMaximized"), "0");
  EXPECT_EQ(Stored("MainLeft"), std::to_string(position.x()));
  EXPECT_EQ(Stored("MainWidth"), "792");
  EXPECT_EQ(Stored("MainHeight"), "690");
  EXPECT_EQ(Stored("MainSmlSize"), "0");

  MainWindow& second = Place();
  QApplication::processEvents();
  EXPECT_EQ(second.pos(), position);
  EXPECT_EQ(second.size(), before.size());
  EXPECT_TRUE(ReportTabLayoutPending);
}

// A start on a remembered size, normal or maximized, lays the controls out as
// a live resize to that size does: the Filename box ends where the list ends.
TEST_F(PlacementTest, RememberedSizeLaysOutTheFilenameBoxAtTheListsEdge) {
  const auto rightEdge = [](QWidget& window, int gadget) {
    QWidget* control = GadgetWidget(gadget);
    return control->mapTo(&window, QPoint(control->width(), 0)).x();
  };
  Store("WinposMain", "1");
  Store("MainLeft", "40");
  Store("MainTop", "30");
  Store("MainWidth", "1100");
  Store("MainHeight", "720");
  for (const char* maximized : {"0", "1"}) {
    SCOPED_TRACE(maximized);
    Store("MainMaximized", maximized);
    MainWindow& window = Place();
    QApplication::processEvents();
    // The other tabs' pages get their size only as they show.
    for (int tab : {1, 0}) window.TabPanel()->setCurrentIndex(tab);
    window.grab().save(QDir::temp().filePath(QString("placement_remembered_%1.png").arg(maximized)));
    EXPECT_EQ(rightEdge(window, GadgetFileNameLabel), rightEdge(window, GadgetScheduleGrid));
  }
}

// A place kept from a larger screen is moved, and shrunk where it must be, onto
// the screen: the list, the Filename box, the status bar and the buttons under
// the list can all be reached.
TEST_F(PlacementTest, ARememberedPlaceOffTheScreenIsBroughtOntoIt) {
  struct Case {
    const char* what;
    int left, top, width, height;
    bool sizeKept;
  };
  const Case cases[] = {
      {"larger than the screen", 120, 70, 1100, 1000, false},
      {"fits, but placed past the corner", 600, 500, 790, 600, true},
  };
  Store("WinposMain", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store("MainLeft", std::to_string(c.left));
    Store("MainTop", std::to_string(c.top));
    Store("MainWidth", std::to_string(c.width));
    Store("MainHeight", std::to_string(c.height));
    MainWindow& window = Place();
    QApplication::processEvents();
    const QRect area = window.screen()->availableGeometry();
    ASSERT_LT(area.width(), 1100) << "the test screen must be smaller than the place kept";
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    if (c.sizeKept) {
      EXPECT_EQ(window.size(), QSize(c.width, c.height));
    }
    for (int gadget : {GadgetScheduleGrid, GadgetFileNameLabel, GadgetCalcButton, GadgetClearButton}) {
      QWidget* control = GadgetWidget(gadget);
      EXPECT_TRUE(area.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()))) << gadget;
    }
    QWidget* status = window.statusBar();
    EXPECT_TRUE(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
  }
}

TEST_F(PlacementTest, MaximizedWindowStoresTheDesignSizeAndReopensMaximized) {
  Store("WinposMain", "1");
  MainWindow& first = Place();
  first.showMaximized();
  QApplication::processEvents();
  SaveMainWindowPos(first);
  for (const auto& [value, text] : std::vector<std::pair<std::string, std::string>>{
           {"MainMaximized", "1"}, {"MainLeft", "0"}, {"MainTop", "0"}, {"MainWidth", "790"}, {"MainHeight", "564"}})
    EXPECT_EQ(Stored(value), text) << value;
  EXPECT_TRUE(Place().isMaximized());
}

// Without a stored placement the window opens where it was created: centred
// on the screen, not in its top-left corner.
TEST_F(PlacementTest, FirstStartOpensCentredOnTheScreen) {
  MainWindow& window = Place();
  const QRect screen = window.screen()->availableGeometry();
  const QPoint offset = window.frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(offset.x()), 1) << window.frameGeometry().x();
  EXPECT_LE(std::abs(offset.y()), 1) << window.frameGeometry().y();
}

}  // namespace
