#pragma once
// One window, WindowSplash, in two roles: the splash that stays up while the
// program starts, and the modal About box of the Help menu.
#include <string>

// The product's home page, which the About box names and "Check Internet for
// program updates..." opens.
inline constexpr const char* UpdatePageAddress = "https://www.vantorel.example/";
inline constexpr const char* MakerWebSite = "www.vantorel.example";

// With FormParam ModeAbout: the About box, over the main window (disabled
// meanwhile), until Enter, Esc, OK or closing; it returns with the window
// hidden for the caller to close. Any other FormParam: the splash, shown and
// left open. Either way no keyboard shortcut is left on the window. Always 0.
int SplashAboutWindow();

// Shows the window, growing out of its centre over 450 ms, without activating it. Always 0.
int ShowWindowAnimated(int window);

// The version line's number from the program file's version "a.b.c.d": "a.b",
// with ".c" when c is above 0 or in the About box; any other text unchanged.
std::string SplashVersionText(const std::string& fileVersion, bool about);
