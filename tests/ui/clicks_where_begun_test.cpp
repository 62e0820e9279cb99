// A click answers only the window it began on: a window that comes up under
// the pointer takes no release of a press made before it was up, and no
// second click of a double-click whose first click went elsewhere. The events
// go the way the window system's do, through the application's window-system
// queue to the windows, and land on a control that acts on whatever reaches
// it, a release alone included.
#include "qt_test_env.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes every mouse button event it gets, in order.
class ClickRecorder : public QWidget {
 public:
  explicit ClickRecorder(Qt::WindowFlags flags = {}) : QWidget(nullptr, flags) { setGeometry(100, 100, 300, 200); }
  QStringList got;

 protected:
  void mousePressEvent(QMouseEvent*) override { got << "press"; }
  void mouseReleaseEvent(QMouseEvent*) override { got << "release"; }
  void mouseDoubleClickEvent(QMouseEvent*) override { got << "double"; }
};

// The window below, a window that opens over it at the same place, and a popup.
struct ClickScene {
  ClickScene() { ShowAndActivate(below); }
  ClickRecorder& Named(const std::string& name) { return name == "below" ? below : name == "above" ? above : popup; }
  ClickRecorder below, above, popup{Qt::Popup};
};

// One step of a case: "show" or "hide" a window, or a "press" or "release" of
// the left button in its middle, `ms` after the case began.
struct ClickStep {
  std::string what;
  std::string window;
  int ms = 0;
};

class ClicksWhereBegunTest : public QtTest {
 protected:
  void SetUp() override {
    // After every press and release the tests before sent: the window system's clock runs on.
    clock = QTest::lastMouseTimestamp + 10 * QTest::mouseDoubleClickInterval;
  }
  void TearDown() override { QTest::lastMouseTimestamp = clock; }

  void Run(ClickScene& scene, const std::vector<ClickStep>& steps) {
    for (const ClickStep& step : steps) {
      ClickRecorder& on = scene.Named(step.window);
      if (step.what == "show") {
        on.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&on));
      } else if (step.what == "hide") {
        on.hide();
      } else {
        const bool press = step.what == "press";
        QWindow* window = on.windowHandle();
        const QPoint global = on.mapToGlobal(QPoint(150, 100));
        qt_handleMouseEvent(window, QPointF(window->mapFromGlobal(global)), QPointF(global),
                            press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                            press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, Qt::NoModifier,
                            clock + step.ms);
      }
    }
    // No two cases make one double-click.
    clock += 10 * QTest::mouseDoubleClickInterval + steps.back().ms;
  }

  int clock = 0;
};

TEST_F(ClicksWhereBegunTest, AWindowTakesOnlyClicksBegunOnItWhileItWasUp) {
  const struct {
    const char* name;
    std::vector<ClickStep> steps;
    QStringList below, above;
  } cases[] = {
      {"a press that opens a window and its release over it",
       {{"press", "below", 0}, {"show", "above"}, {"release", "above", 40}},
       {"press"},
       {}},
      {"a double-click whose first click opens a window",
       {{"press", "below", 0}, {"release", "below", 40}, {"show", "above"}, {"press", "above", 80},
        {"release", "above", 120}},
       {"press", "release"},
       {}},
      {"a double-click on a window that was up",
       {{"show", "above"}, {"press", "above", 0}, {"release", "above", 40}, {"press", "above", 80},
        {"release", "above", 120}},
       {},
       {"press", "release", "double", "release"}},
      {"a double-click whose first click closes a window that opens again",
       {{"show", "above"}, {"press", "above", 0}, {"release", "above", 40}, {"hide", "above"}, {"show", "above"},
        {"press", "above", 80}, {"release", "above", 120}},
       {},
       {"press", "release"}},
      {"a click on the window that opened, after a double-click's time",
       {{"press", "below", 0}, {"release", "below", 40}, {"show", "above"}, {"press", "above", 2000},
        {"release", "above", 2040}},
       {"press", "release"},
       {"press", "release"}},
  };
  for (const auto& c : cases) {
    ClickScene scene;
    Run(scene, c.steps);
    EXPECT_EQ(scene.below.got, c.below) << c.name;
    EXPECT_EQ(scene.above.got, c.above) << c.name;
  }
}

// A press that opens a popup (a menu, a combo box's list) and a release over
// its item choose that item: the popup takes that release.
TEST_F(ClicksWhereBegunTest, APopupTakesTheReleaseOfThePressThatOpenedIt) {
  ClickScene scene;
  Run(scene, {{"press", "below", 0}, {"show", "popup"}, {"release", "popup", 300}});
  EXPECT_EQ(scene.popup.got, QStringList{"release"});
}

}  // namespace
