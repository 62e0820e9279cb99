// Pastes and drops into the utility's name fields by every way in, on X
// servers of the test's own (Xvfb): offscreen the clipboard never leaves the
// test's own process and there is no X selection nor a pointer of the
// server's. The fields are pasted into by x_paste/pelmora_x_paste_window, run
// there on the toolkit's X11 platform, while a program built on Tk owns the
// clipboard or the selection.
#include <gtest/gtest.h>

#include "test_prerequisites.h"
#include "x_server.h"

namespace {

// In English and in German, and in German once more on a screen scaled by
// 1.25: each on a server of its own, all at once.
TEST(UtilityPasteUnderX, TheNameFieldsTakeWhatIsPastedOrDroppedAsTyped) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TK();
  XServer english, german, scaled;
  for (const XServer* server : {&english, &german, &scaled})
    ASSERT_FALSE(server->Display().isEmpty()) << "Xvfb did not start";
  RunningUnderX runs[] = {{english, X_PASTE_WINDOW, "*XNameFieldPasteTest.*/en_US"},
                          {german, X_PASTE_WINDOW, "*XNameFieldPasteTest.*/de_DE"},
                          {scaled, X_PASTE_WINDOW, "*XNameFieldPasteTest.*/de_DE", "1.25"}};
  for (RunningUnderX& run : runs) run.ExpectPassed();
}

}  // namespace
