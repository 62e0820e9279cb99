#pragma once
// The main window on the offscreen platform, on the test program's one
// application; each test builds its own window.
#include <QApplication>
#include <QDir>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine_state.h"
#include "factory_preferences.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "main_shell.h"
#include "main_window.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "scoped_environment.h"
#include "window_helpers.h"
#include "workbench.h"

// The application with the main program's style and fonts, set up once.
inline QApplication& ShellTestApp() {
  static QApplication& app = [] () -> QApplication& {
    QApplication& made = TestApp();
    QApplication::setStyle("Fusion");
    StartUiLayer();
    return made;
  }();
  return app;
}

// A United States locale, or the same with "," as decimal and "." as thousands separator.
inline void UseLocale(const std::string& decimal, const std::string& thousands) {
  LocaleSource source;
  source.decimalSeparator = decimal;
  source.thousandsSeparator = thousands;
  source.dateSeparator = "/";
  source.localeDateSeparator = "/";
  source.shortDatePicture = "M/d/yyyy";
  source.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                       "July",    "August",   "September", "October", "November", "December"};
  source.currencySymbol = "$";
  LocaleSetup(source);
}

// The program-wide values as a process of its own starts with them: the
// tests of the test program run one after another in one process, and none
// may build on what an earlier one left (a layout scale of 1.5, preferences
// loaded from another file, a pending report-tab layout).
inline void StartWithFreshProgramState() {
  Program = ProgramState{};
  Session = SessionState{};
  QuitRequested = false;
  PrefsIniPath.clear();
  RegistryKeyName.clear();
  ReportTabLayoutPending = false;
  SetLayoutScale(790, 564);
  RestoreFactoryPreferences();
}

// Builds a fresh main window at the given inner size, shown and active, on a
// settings store of the test's own: the report preview puts the page set-up
// it replaced back there, which must reach neither the next test nor the
// user's own store.
class ShellTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ShellTestApp(); }

  void Build(int width = 790, int height = 564) {
    shell_.reset();
    Program = ProgramState{};
    Session = SessionState{};
    SetLayoutScale(width, height);
    shell_ = std::make_unique<MainShell>();
    MainWindow& window = shell_->window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void SetUp() override {
    workingFolder_ = QDir::currentPath();
    settingsStore_.emplace("XDG_CONFIG_HOME", settingsHome_.path().toStdString());
    StartWithFreshProgramState();
    UseLocale(".", ",");
    Build();
  }
  // Help calls make the test's program folder current, and it goes with the
  // test: the tests that follow in the same process start where this one did.
  void TearDown() override {
    shell_.reset();
    QDir::setCurrent(workingFolder_);
    settingsStore_.reset();
  }

  MainWindow& Window() { return shell_->window; }

  std::unique_ptr<MainShell> shell_;
  QString workingFolder_;
  QTemporaryDir settingsHome_;
  std::optional<ScopedEnvironment> settingsStore_;
};
