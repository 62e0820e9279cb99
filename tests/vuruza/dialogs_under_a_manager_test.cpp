// The file dialog over the main window and the toolkit's dialogs over the
// report preview, under a window manager on an X server of the test's own:
// offscreen no window manager frames a window, so a place that leaves the
// frame out of account goes unseen there. At the scales 1.0 and 1.25.
#include <gtest/gtest.h>

#include "window_manager.h"
#include "x_server.h"

namespace {

TEST(DialogsUnderAWindowManager, OpenCentredOnTheWindowTheyBelongTo) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xwininfo");
  REQUIRE_TOOL("xprop");
  XServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  WindowManager manager(server);
  ASSERT_TRUE(manager.Ready()) << "the window manager did not start";
  for (const char* scale : {"1", "1.25"}) RunUnderX(server, DIALOGS_UNDER_A_MANAGER, "*UnderAManager.*", scale);
}

}  // namespace
