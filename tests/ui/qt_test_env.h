#pragma once
// Widget tests need one QApplication for the whole test program; gtest_main owns
// main(), so the application is created on first use instead.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "message_box.h"

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "ui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Tests run without a display; a caller may still choose another platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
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
