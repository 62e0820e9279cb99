// A text dropped from another program on the loan's fields, under a window
// manager on an X server of the test's own: offscreen there is no other
// program, and no window manager to make it the active one as its field is
// pressed. The drops are made by x_paste/x_drop_from_another_program.cpp.
#include <gtest/gtest.h>

#include "test_prerequisites.h"
#include "window_manager.h"
#include "x_server.h"

namespace {

TEST(DropFromAnotherProgram, TheLoansFieldsTakeItAsTyped) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xprop");
  XServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  WindowManager manager(server);
  ASSERT_TRUE(manager.Ready()) << "the window manager did not start";
  RunUnderX(server, X_PASTE_WINDOWS, "XDropFromAnotherProgramTest.*");
}

}  // namespace
