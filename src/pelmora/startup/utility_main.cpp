#include "utility_main.h"

#include <QApplication>
#include <QLocale>

#include <memory>

#include "display_check.h"
#include "file_queries.h"
#include "file_size_signal.h"
#include "gadget_colours.h"
#include "locale_settings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "open_backup_window.h"
#include "program_start.h"
#include "user_locale.h"
#include "utility_bindings.h"
#include "utility_loop.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

ScreenFacts CurrentScreen() { return MeasureDisplay(); }

UtilityWindow* StartBackupUtility(const std::string& parameter, const ScreenFacts& screen) {
  IgnoreFileSizeSignal();
  Utility.ProgramParameter = parameter;
  ColorLibInit();
  LocaleSetup(UserLocaleSource(QLocale::system()));

  // Asked in device pixels; the window's size in the units it is laid out in.
  const int desktopWidth = screen.InLayoutUnits(screen.desktopWidth);
  const int desktopHeight = screen.InLayoutUnits(screen.desktopHeight);
  const UtilityWindowSize size = ChooseUtilityWindowSize(screen.LayoutTwips(), desktopWidth, desktopHeight);
  Utility.WindowWidth = static_cast<float>(size.width);
  Utility.WindowHeight = static_cast<float>(size.height);
  if (ChooseUtilityWindowSize(screen.twips, screen.desktopWidth, screen.desktopHeight).tooSmall) {
    const int answer =
        ShowMessageBox(nullptr, UtilityDisplayProblemText(screen.twips, screen.desktopWidth, screen.desktopHeight),
                       "Display problem encountered...", mb::OkCancel | mb::DefButton2 | mb::IconExclamation);
    if (answer != mb::IdOk) return nullptr;
    Utility.WindowWidth = static_cast<float>(desktopWidth);
    Utility.WindowHeight = static_cast<float>(desktopHeight);
  }
  UtilityWindow* window = OpenBackupWindow();
  BindUtilityHandlers();
  return window;
}

void EndBackupUtility(UtilityWindow* window) {
  const std::string mainProgram = Utility.ProgramFolder + "/Vuruza";
  if (Utility.RelaunchRequested && FileExists(mainProgram)) {
    if (window) window->hide();
    if (ShowMessageBox(nullptr, "Would you like to re-launch the Vantorel program now?", "Restart Vantorel?",
                       mb::YesNo | mb::IconQuestion) == mb::IdYes &&
        !StartProgram(mainProgram, {}, Utility.ProgramFolder))
      ShowMessageBox(nullptr, "There was a problem restarting the Vantorel application.", "Error encountered...",
                     mb::Ok | mb::IconExclamation);
  }
  ColorLibEnd();
}

int BackupUtilityMain(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  QApplication::setQuitOnLastWindowClosed(false);
  StartUiLayer();
  std::unique_ptr<UtilityWindow> window(StartBackupUtility(argc > 1 ? argv[1] : "", CurrentScreen()));
  if (!window) return 0;
  {
    UtilityLoop loop(*window);
    loop.Run();
  }
  EndBackupUtility(window.get());
  return 0;
}
