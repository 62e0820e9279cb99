// Pastes into the multi-line boxes while another program owns the clipboard,
// and into the fields by every way in. Offscreen the clipboard never leaves
// the test's own process and there is no X selection, so the boxes and fields
// are pasted into by x_paste/x_paste_windows, run on an X server of the
// test's own (Xvfb) on the toolkit's X11 platform, while a program built on Tk
// owns the clipboard or the selection; for the boxes every core is kept busy,
// as it was when such pastes ended the program.
#include <QProcess>
#include <QString>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

#include "test_prerequisites.h"
#include "x_server.h"

namespace {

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

TEST(PasteUnderX, TheBoxesTakeWhatAnotherProgramCopiedOnABusyMachine) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TK();
  XServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  BusyCores busy;
  RunUnderX(server, X_PASTE_WINDOWS, "XClipboardPasteTest.*");
}

// Every way into the number and name fields, with the clipboard and the X
// selection owned by another program and a text dragged by the server's own
// pointer; the "," locale once more on a screen scaled by 1.25.
TEST(PasteUnderX, TheFieldsTakeWhatIsPastedOrDroppedAsTyped) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TK();
  {
    XServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
    RunUnderX(server, X_PASTE_WINDOWS, "*XFieldPasteTest.*:*XPreferencesPasteTest.*");
  }
  // A server of its own: one ends as its last client goes.
  XServer scaled;
  ASSERT_FALSE(scaled.Display().isEmpty()) << "Xvfb did not start";
  RunUnderX(scaled, X_PASTE_WINDOWS, "*XFieldPasteTest.*/Comma:*XPreferencesPasteTest.*/Comma", "1.25");
}

}  // namespace
