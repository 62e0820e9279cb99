#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QTabWidget>
#include <QThread>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "command_states.h"
#include "crash_handler.h"
#include "field_protocol.h"
#include "file_queries.h"
#include "file_size_signal.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "ids.h"
#include "load_preferences.h"
#include "locale_settings.h"
#include "main_bindings.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "run_time_errors.h"
#include "schedule_grid_proc.h"
#include "screen_size.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "tip_at_startup.h"
#include "user_locale.h"
#include "whole_number.h"
#include "window_helpers.h"
#include "window_placement.h"

namespace {

const char* const kAlreadyActive =
    "Vantorel is already running.  Please switch to its window "
    "(use your desktop's task bar or window list if it is not visible) "
    "-OR- use your desktop's system monitor (task manager) "
    "to end the copy already active.";

// The lock file that keeps a second copy from starting could not be made: no
// copy runs, the folder is at fault.
std::string LockFolderUnwritable(const std::string& folder) {
  const std::string named = folder == "$HOME" ? "of your home ($HOME is not set)" : "'" + folder + "'";
  return "Vantorel cannot start: the folder " + named +
         " cannot be written.\r\n\r\nThe program keeps a small file there to make sure that only one copy of it "
         "runs at a time.  Please check that the folder exists and that you may write in it, then start the "
         "program again.";
}

// The application-starting cursor while no window of ours can carry it.
class StartingCursor {
 public:
  void Show() {
    if (shown_) return;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    shown_ = true;
  }
  void Normal() {
    if (!shown_) return;
    QGuiApplication::restoreOverrideCursor();
    shown_ = false;
  }
  ~StartingCursor() { Normal(); }

 private:
  bool shown_ = false;
};

class Startup {
 public:
  explicit Startup(const StartupOptions& options) : options_(options) {}
  std::unique_ptr<RunningProgram> Run();

 private:
  bool SplashOpen() const { return WindowWidget(WindowSplash) != nullptr; }
  void OpenSplash();
  void KeepSplashOnTop();
  void CloseSplash();
  // Ends the start-up: the splash closed, the mode ModeNoGo, the lock free.
  std::unique_ptr<RunningProgram> Abandon();
  bool ChooseWindowSize();
  bool BuildMainWindow();

  const StartupOptions& options_;
  std::unique_ptr<RunningProgram> program_ = std::make_unique<RunningProgram>();
  StartingCursor cursor_;
  QElapsedTimer startTime_;
};

void Startup::OpenSplash() {
  if (!options_.openSplash) return;
  options_.openSplash();
  QThread::msleep(options_.splashPauseMs);
}

// The main window has just been shown: the splash stays above it, painted,
// until start-up closes it.
void Startup::KeepSplashOnTop() {
  QWidget* splash = WindowWidget(WindowSplash);
  if (!splash) return;
  splash->raise();
  splash->repaint();
}

void Startup::CloseSplash() {
  if (QWidget* splash = WindowWidget(WindowSplash)) splash->close();
}

std::unique_ptr<RunningProgram> Startup::Abandon() {
  CloseSplash();
  Session.FormParam = FormParamValue::ModeNoGo;
  program_->shell.reset();
  program_->lock.Release();
  return nullptr;
}

bool Startup::ChooseWindowSize() {
  const StartupOptions::Screen screen = options_.screen ? *options_.screen : MeasureDisplay();
  // Asked in device pixels; the window's size in the units it is laid out in.
  const int desktopWidth = screen.InLayoutUnits(screen.desktopWidth);
  const int desktopHeight = screen.InLayoutUnits(screen.desktopHeight);
  const StartupWindowSize check = ChooseStartupWindowSize(screen.twips, screen.desktopWidth, screen.desktopHeight);
  StartupWindowSize size = ChooseStartupWindowSize(screen.LayoutTwips(), desktopWidth, desktopHeight);
  if (check.askUser) {
    const int answer = ShowMessageBox(nullptr,
                                      DisplayProblemText(screen.twips, check, screen.desktopWidth, screen.desktopHeight),
                                      "Display problem encountered...",
                                      mb::OkCancel | mb::IconExclamation | mb::DefButton2);
    if (answer != mb::IdOk) return false;
    size.width = desktopWidth;
    size.height = desktopHeight;
  }
  SetLayoutScale(size.width, size.height);
  return true;
}

bool Startup::BuildMainWindow() {
  try {
    program_->shell = std::make_unique<MainShell>();
    MainWindow& window = program_->shell->window;
    window.winId();  // the platform window, made now so that a failure shows here
    if (!window.windowHandle()) throw std::runtime_error("no platform window");
  } catch (const std::exception&) {
    program_->shell.reset();
    cursor_.Normal();
    ShowMessageBox(nullptr,
                   "Vantorel was unable to create its main window and must end.\r\n\r\n"
                   "Please check your desktop session (display) and start the program again.",
                   "Terminating Vantorel", mb::Ok | mb::IconStop);
    return false;
  }
  return true;
}

std::unique_ptr<RunningProgram> Startup::Run() {
  IgnoreFileSizeSignal();
  SetLayoutScale(790, 564);
  LocaleSetup(options_.locale ? *options_.locale : UserLocaleSource(QLocale::system()));
  Program.ProgramFolder = GetCurrentDir();
  Session.FormParam = FormParamValue::ModeStart;
  cursor_.Show();

  OpenSplash();
  startTime_.start();

  if (!program_->lock.Acquire(kInstanceName)) {
    cursor_.Normal();
    if (const std::string& folder = program_->lock.UnwritableFolder(); !folder.empty())
      ShowMessageBox(nullptr, LockFolderUnwritable(folder), "Terminating Vantorel", mb::Ok | mb::IconStop);
    else
      ShowMessageBox(nullptr, kAlreadyActive, "PROGRAM ALREADY ACTIVE", mb::Ok | mb::IconInformation);
    CloseSplash();
    return Abandon();
  }

  Session.CurrentTab = TabSchedule;
  Program.SuppressEvents = true;
  InstallRunTimeErrorHandler(ErrorHandler);

  std::error_code ignored;
  std::filesystem::create_directories(Program.ProgramFolder + "/Data", ignored);
  // A run that ended without its clean-up left the custom header of its loan;
  // the new loan on the form has none. Only now: a second copy refused above
  // must not take it from the copy that runs.
  RemoveTempHeader(Program.ProgramFolder);
  PrefsIniPath = Program.ProgramFolder + "/Data/Deviru.daz";
  if (!FileExists(PrefsIniPath)) {
    CloseSplash();
    Session.FormParam = FormParamValue::ModeIdle;
    cursor_.Normal();
    ShowMessageBox(nullptr,
                   "Unable to locate the Deviru.DAZ in the " + Program.ProgramFolder + "/Data folder... \r\n" +
                       "you may need to reinstall the program files using the original setup program.\r\n" +
                       "[Mainstart|csvchk]",
                   "Terminating Vantorel", mb::Ok | mb::IconStop);
    return Abandon();
  }

  cursor_.Normal();  // the main window carries the starting cursor from here on
  if (!ChooseWindowSize()) return Abandon();
  if (!BuildMainWindow()) return Abandon();
  MainShell& shell = *program_->shell;
  MainWindow& window = shell.window;
  SetCursorShape(WindowMain, "startup");
  Session.FormParam = FormParamValue::ModeStart;
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  RegistryKeyName = ProgramKeyName(ProgramFileVersion());
  PlaceMainWindow(window);
  KeepSplashOnTop();

  if (options_.openSplash && !SplashOpen()) {
    OpenSplash();
    startTime_.restart();
  }
  SetCursorShape(WindowMain, "startup");

  BindMainHandlers();
  if (LoadPreferences(shell.bench, {PrefsIniPath, FontGadget == FontDialog}) == 0) return Abandon();
  window.MenuItem(MenuShowToolTips)->setChecked(PrefToolTips == 1);

  Program.SuppressEvents = true;
  ResetLoanForm(shell.bench);
  ResetLoanCalculator(shell.bench);
  UpdateCommandStates(shell.bench);
  Session.ReportStyleOption = PrefReportStyle;

  if (SplashOpen()) {
    const qint64 left = options_.splashMinimumMs - startTime_.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
  }

  window.show();
  SetCursorShape(WindowMain, "normal");
  Session.FormParam = FormParamValue::ModeIdle;
  CloseSplash();

  SubclassScheduleList();
  Program.SuppressEvents = false;
  RetakeLoanFormSnapshots();
  SetMainToolTips(shell.bench);

  ShowTipAtStartup(window, Program.ProgramFolder, PrefsIniPath, Session.FormParam);

  if (!textkit::Trim(DateFormatWarning).empty()) {
    SetCursorShape(WindowMain, "normal");
    shell.ui.MessageBox(std::string(textkit::Trim(DateFormatWarning)), "Warning...", mb::Ok | mb::IconExclamation);
    DateFormatWarning.clear();
  }

  if (QWidget* rateType = GadgetWidget(GadgetRateType))
    rateType->setToolTip(shell.form.Text(GadgetRateType) == "Variable Rate" ? "Right-click to see Variable Rate options"
                                                                            : "");
  SetCursorShape(WindowMain, "normal");
  window.TabPanel()->setCurrentIndex(TabSchedule);
  if (QAction* copyValues = window.ToolButton(MenuToolCopyCalcValues)) copyValues->setEnabled(false);
  shell.form.SetFocus(GadgetLoanName);
  return std::move(program_);
}

}  // namespace

std::unique_ptr<RunningProgram> StartUp(const StartupOptions& options) { return Startup(options).Run(); }
