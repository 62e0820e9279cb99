// Pastes into the multi-line boxes while another program owns the clipboard,
// and into the fields by every way in. Offscreen the clipboard never leaves
// the test's own process and there is no X selection, so the boxes and fields
// are pasted into by x_paste/x_paste_windows, run on an X server of the
// test's own (Xvfb) on the toolkit's X11 platform, while a program built on Tk
// owns the clipboard or the selection; for the boxes every core is kept busy,
// as it was when such pastes ended the program.
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

#include "command_run.h"
#include "test_prerequisites.h"

namespace {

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

// Twice as many endless loops as the machine has cores; each also ends as soon
// as the test's process is gone.
class BusyCores {
 public:
  BusyCores() {
    const QString loop = QString("while kill -0 %1 2>/dev/null; do i=0; while [ $i -lt 20000 ]; do i=$((i+1)); done; done")
                             .arg(::getpid());
    for (int n = 0; n < 2 * QThread::idealThreadCount(); ++n) {
      loops_.push_back(std::make_unique<QProcess>());
      loops_.back()->start("sh", {"-c", loop});
    }
  }
  ~BusyCores() {
    for (auto& loop : loops_) {
      loop->kill();
      loop->waitForFinished(5000);
    }
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::vector<std::unique_ptr<QProcess>> loops_;
};

// Runs the tests of x_paste_windows that `filter` names on the server, with
// `scale` as the screen factor; fails the test when one of them fails.
void RunUnderX(const XServer& server, const QString& filter, const QString& scale = "1") {
  SCOPED_TRACE(filter.toStdString() + " at " + scale.toStdString());
  QProcess windows;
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
  windows.setProcessEnvironment(environment);
  windows.setProcessChannelMode(QProcess::MergedChannels);
  windows.start(X_PASTE_WINDOWS, {"--gtest_filter=" + filter});
  ASSERT_TRUE(windows.waitForFinished(240000)) << windows.readAll().toStdString();
  const std::string output = windows.readAll().toStdString();
  EXPECT_EQ(windows.exitStatus(), QProcess::NormalExit) << "the windows' program crashed:\n" << output;
  EXPECT_EQ(windows.exitCode(), 0) << output;
}

void RequireTk() {
  REQUIRE_PREREQUISITE(RunShellCommand("/usr/bin/python3 -c 'import tkinter' 2>/dev/null").exitCode == 0,
                       "Python's tkinter (python3-tk) is not installed");
}

TEST(PasteUnderX, TheBoxesTakeWhatAnotherProgramCopiedOnABusyMachine) {
  REQUIRE_TOOL("Xvfb");
  RequireTk();
  XServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  BusyCores busy;
  RunUnderX(server, "XClipboardPasteTest.*");
}

// Every way into the number and name fields, with the clipboard and the X
// selection owned by another program and a text dragged by the server's own
// pointer; the "," locale once more on a screen scaled by 1.25.
TEST(PasteUnderX, TheFieldsTakeWhatIsPastedOrDroppedAsTyped) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TOOL("xdotool");
  RequireTk();
  {
    XServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
    RunUnderX(server, "*XFieldPasteTest.*:*XPreferencesPasteTest.*");
  }
  // A server of its own: one ends as its last client goes.
  XServer scaled;
  ASSERT_FALSE(scaled.Display().isEmpty()) << "Xvfb did not start";
  RunUnderX(scaled, "*XFieldPasteTest.*/Comma:*XPreferencesPasteTest.*/Comma", "1.25");
}

}  // namespace
