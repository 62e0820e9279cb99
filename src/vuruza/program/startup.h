#pragma once
// From the program's first instruction to the main loop: the checks that may
// end the program, the main window built, placed and bound, the preferences
// loaded and the form reset, and what the user sees before taking control.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display_measure.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "main_shell.h"
#include "single_instance.h"

// The name of the single-instance lock.
inline constexpr const char* kInstanceName = "jkukRoapfnvo69";

struct StartupOptions {
  // The user's locale; the desktop's when not given.
  std::optional<LocaleSource> locale;
  // The screen's twips per pixel and the primary desktop's size; read from the
  // screen when not given.
  using Screen = DisplayMeasure;
  std::optional<Screen> screen;
  // Opens the splash window (number WindowSplash); without it there is no
  // splash and no waiting for one.
  std::function<void()> openSplash;
  int splashPauseMs = 500;     // after the splash opens
  int splashMinimumMs = 2000;  // the splash stays up at least this long
};

// The program while it runs: the instance lock and the main window with its ports.
struct RunningProgram {
  InstanceLock lock;
  std::unique_ptr<MainShell> shell;
};

// Runs the start-up in the current directory. nullptr when it ended the program
// (the user was told why, and the lock is free again).
std::unique_ptr<RunningProgram> StartUp(const StartupOptions& options = {});
