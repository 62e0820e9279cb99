#include <QApplication>

#include <memory>

#include "crash_handler.h"
#include "main_loop.h"
#include "program_state.h"
#include "splash_about.h"
#include "startup.h"
#include "window_helpers.h"

int main(int argc, char** argv) {
  ReportingApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  // Only the exit sequence ends the program, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  StartUiLayer();
  StartupOptions options;
  options.openSplash = [] { SplashAboutWindow(); };
  std::unique_ptr<RunningProgram> program = StartUp(options);
  if (!program) return 1;
  {
    MainLoop loop(*program->shell);
    loop.Run();
  }
  AfterMainLoop(Program.ProgramFolder);
  program->lock.Release();
  return 0;
}
