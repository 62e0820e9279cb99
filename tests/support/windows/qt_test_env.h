#pragma once
// What the window tests of every program share: the one application of the
// test program, windows shown and active, message boxes that fail a test
// when no script expects them, and a case run in a locale of its own.
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "clicks_where_begun.h"
#include "crash_handler.h"
#include "locale_settings.h"
#include "message_box.h"
#include "user_locale.h"

// A process has one application, and a test program runs the tests of a whole
// folder: every test that needs the application gets this one. gtest_main owns
// main(), so it is made on first use. It is of the programs' own class, which
// catches errors at event dispatch, so the crash handler's tests can use it too,
// and a click answers only the window it began on, as in the programs.
inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "vantorel_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Tests run without a display; a caller may still choose another platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A settings store of the test program's own, which a test may change for
    // one of its own: what windows keep there never reaches the user's own store.
    static QTemporaryDir store;
    setenv("XDG_CONFIG_HOME", store.path().toLocal8Bit().constData(), 1);
    // The toolkit's dialogs (the font dialog) as widgets of its own, which a test can drive.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* made = new ReportingApplication(argc, argv);
    // Clicks go where the programs' own start-up sends them.
    MakeClicksAnswerOnlyWhereBegun();
    return made;
  }();
  return *app;
}

// Offscreen, focus events reach a window only while it is the active one, and
// another test's window may have taken that role: call this in every set-up.
inline void ShowAndActivate(QWidget& window) {
  TestApp();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A fixture base that makes sure the application exists before any widget.
class QtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApp(); }
};

// Message boxes answered from a script; a box beyond the script or an answer
// that is not one of its buttons fails the running test.
inline ScriptedMessageBoxes::UnexpectedHandler FailOnUnexpectedBox() {
  return [](const AskedMessageBox& asked, const std::string& why) {
    ADD_FAILURE() << "unexpected message box \"" << asked.title << "\": " << asked.text << " (" << why << ")";
  };
}

// Every box answered with its dismissive button, and counted.
class CountedBoxes : public ScriptedMessageBoxes {
 public:
  CountedBoxes() : ScriptedMessageBoxes({}, [](const AskedMessageBox&, const std::string&) {}) {}
};

// A window test's case as a user of `locale` (de_DE, say) has it: the
// program's separators and names from that locale, and the toolkit's own
// locale, which is put back at the end of the scope (the globals guard puts the
// program's values back after the test).
class ScopedUserLocale {
 public:
  explicit ScopedUserLocale(const QLocale& locale) {
    QLocale::setDefault(locale);
    LocaleSetup(UserLocaleSource(locale));
  }
  ~ScopedUserLocale() { QLocale::setDefault(before_); }
  ScopedUserLocale(const ScopedUserLocale&) = delete;
  ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

 private:
  QLocale before_;
};
