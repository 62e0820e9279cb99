// Windows opened under a window manager on an X server of the test's own: the
// offscreen platform frames no window, moves none from outside and has no
// panels, so the places windows open at are tried there too.
#include <gtest/gtest.h>

#include "test_prerequisites.h"
#include "window_manager.h"
#include "x_server.h"

namespace {

TEST(UnderAWindowManager, WindowsOpenOverTheirOwnersAndWithinTheWorkArea) {
  REQUIRE_TOOL("Xvfb");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xdotool");
  REQUIRE_TOOL("xwininfo");
  REQUIRE_TOOL("xprop");
  XServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  WindowManager manager(server);
  ASSERT_TRUE(manager.Ready()) << "the window manager did not start";
  RunUnderX(server, WINDOWS_UNDER_A_MANAGER, "WindowsUnderAManager.*");
}

}  // namespace
