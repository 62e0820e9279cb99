#pragma once
// A window test program run on an X server of the test's own (Xvfb) on the
// toolkit's X11 platform. Offscreen the clipboard never leaves the test's own
// process and there is no X selection nor a pointer of the server's: what is
// pasted from another program or dragged with the pointer is tried there.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"
#include "test_prerequisites.h"

// An X server on the first free display, ended with the test (and when its
// last client leaves, should the test itself end first).
class XServer {
 public:
  XServer() {
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-terminate"});
    if (server_.waitForReadyRead(30000)) display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
  }
  ~XServer() {
    server_.kill();
    server_.waitForFinished(5000);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", or empty when the server did not start.
  const QString& Display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

// The tests of the window test `program` that `filter` names, running on the
// server with `scale` as the screen factor.
class RunningUnderX {
 public:
  RunningUnderX(const XServer& server, const QString& program, const QString& filter, const QString& scale = "1")
      : what_(filter.toStdString() + " at " + scale.toStdString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", server.Display());
    environment.insert("QT_SCALE_FACTOR", scale);
    // No desktop bus: the user's own session is not the test's to talk to.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Built with AddressSanitizer: the X11 keyboard library copies its names
    // with strndup of a length past their end, which is sound C but what the
    // strict string checks report.
    if (environment.contains("ASAN_OPTIONS"))
      environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    windows_.setProcessEnvironment(environment);
    windows_.setProcessChannelMode(QProcess::MergedChannels);
    windows_.start(program, {"--gtest_filter=" + filter});
  }
  RunningUnderX(const RunningUnderX&) = delete;
  RunningUnderX& operator=(const RunningUnderX&) = delete;

  // Waits for the program's end; fails the test when one of its tests failed.
  void ExpectPassed() {
    SCOPED_TRACE(what_);
    ASSERT_TRUE(windows_.waitForFinished(240000)) << windows_.readAll().toStdString();
    const std::string output = windows_.readAll().toStdString();
    EXPECT_EQ(windows_.exitStatus(), QProcess::NormalExit) << "the windows' program crashed:\n" << output;
    EXPECT_EQ(windows_.exitCode(), 0) << output;
  }

 private:
  std::string what_;
  QProcess windows_;
};

// Runs the tests of `program` that `filter` names on the server and waits for them.
inline void RunUnderX(const XServer& server, const QString& program, const QString& filter,
                      const QString& scale = "1") {
  RunningUnderX(server, program, filter, scale).ExpectPassed();
}

// Debian's own Python, whose Tk the package list installs, for the program
// that owns the clipboard (clipboard_owner.h).
inline bool HaveTk() { return RunShellCommand("/usr/bin/python3 -c 'import tkinter' 2>/dev/null").exitCode == 0; }

#define REQUIRE_TK() REQUIRE_PREREQUISITE(HaveTk(), "Python's tkinter (python3-tk) is not installed")
