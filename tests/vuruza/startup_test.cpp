// Start-up: the checks that end the program, the window size by resolution,
// what the user finds when the window opens, and how long that takes.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "ini_file.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "main_window.h"
#include "program_state.h"
#include "scoped_environment.h"
#include "shared_window_ids.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "option_commands.h"
#include "preferences.h"
#include "preferences_window.h"
#include "settings_store.h"
#include "command_states.h"
#include "data_file_save.h"
#include "shell_test_env.h"
#include "single_instance.h"
#include "size_limited_run.h"
#include "splash_about.h"
#include "startup.h"
#include "startup_test_env.h"
#include "ui.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

using StartupTest = ProgramFolderTest;

StartupOptions OnScreen(int twips, int width, int height) {
  StartupOptions options;
  options.screen = StartupOptions::Screen{twips, width, height};
  options.locale = ActiveLocale();  // the test's own, set up by the fixture
  return options;
}

ScriptedMessageBoxes::UnexpectedHandler Fail() {
  return [](const AskedMessageBox& asked, const std::string& why) {
    ADD_FAILURE() << "unexpected message box \"" << asked.title << "\" (" << why << ")";
  };
}

TEST_F(StartupTest, OpensTheMainWindowReadyForInput) {
  auto program = StartUp(OnScreen(15, 1920, 1080));
  ASSERT_TRUE(program);
  MainWindow& window = program->shell->window;
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Session.FormParam, "");
  EXPECT_FALSE(Program.SuppressEvents);
  EXPECT_EQ(Program.ProgramFolder, folder_);
  EXPECT_EQ(DataFolder, folder_ + "/Data");
  EXPECT_EQ(window.TabPanel()->currentIndex(), 0);
  EXPECT_FALSE(window.ToolButton(MenuToolCopyCalcValues)->isEnabled());
  EXPECT_TRUE(window.MenuItem(MenuShowToolTips)->isChecked());
  EXPECT_FALSE(window.MenuItem(MenuRememberMain)->isChecked());
  EXPECT_EQ(RegReadString(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", "WinposMain"), "0");
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetLoanName));
  EXPECT_TRUE(program->lock.Held());
}

// A user who never chose a data folder, with the program folder under a home
// folder Windows-1252 cannot name: a preferences Save of the rate alone, and
// the next start uses the same data folder without a word.
TEST_F(StartupTest, UnderAHomeOfAnyNameSavingPreferencesKeepsTheDataFolder) {
  const std::string home = root_.path().toStdString() + "/\u0142ukasz-\u65E5\u672C";
  const std::string program = home + "/.local/share/Vantorel10";
  const std::string prefs = program + "/Data/Deviru.daz";
  std::filesystem::create_directories(program + "/Data");
  std::filesystem::copy_file(Prefs(), prefs);
  ScopedEnvironment homeFolder("HOME", home);
  std::filesystem::current_path(program);
  {
    ScriptedMessageBoxes none({}, Fail());
    auto running = StartUp(OnScreen(15, 1920, 1080));
    ASSERT_TRUE(running);
    EXPECT_EQ(DataFolder, program + "/Data");
    WhenActive(WindowPreferences, [](QWidget&) {
      SelectPrefsSection(3);
      auto* rate = qobject_cast<QLineEdit*>(GadgetWidget(GadgetPrefRate));
      rate->setFocus();
      rate->setText("6.5");
      ClickButton(GadgetWidget(GadgetPrefsSave));
    });
    PreferencesCommand(running->shell->bench);
  }
  EXPECT_EQ(ReadPref("Prefs", "drate", prefs), "65000");
  EXPECT_EQ(ReadPrefPath("Prefs", "ddir", prefs), program + "/Data");

  StartWithFreshProgramState();
  ScriptedMessageBoxes none({}, Fail());
  auto running = StartUp(OnScreen(15, 1920, 1080));
  ASSERT_TRUE(running);
  EXPECT_EQ(DataFolder, program + "/Data");
  EXPECT_EQ(ReadPrefPath("Prefs", "ddir", prefs), program + "/Data");
}

TEST_F(StartupTest, ShowsTheWindowWithin300MsApartFromTheSplash) {
  // Warm up once, then take the best of three, in processor time: the figure
  // is the program's, not the machine's other work.
  const auto processorMs = [] {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
  };
  std::vector<qint64> times;
  for (int run = 0; run < 4; ++run) {
    const qint64 start = processorMs();
    auto program = StartUp(OnScreen(15, 1920, 1080));
    times.push_back(processorMs() - start);
    ASSERT_TRUE(program);
  }
  const qint64 best = *std::min_element(times.begin() + 1, times.end());
  RecordProperty("startup_ms", static_cast<int>(best));
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)  // the bound is for builds we ship
  EXPECT_LT(best, 300);
#endif
}

TEST_F(StartupTest, SecondCopyIsRefusedAndTheFirstKeepsRunning) {
  auto first = StartUp(OnScreen(15, 1920, 1080));
  ASSERT_TRUE(first);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, Fail());
    EXPECT_FALSE(StartUp(OnScreen(15, 1920, 1080)));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "PROGRAM ALREADY ACTIVE");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
    EXPECT_EQ(Session.FormParam, "NOGO");
  }
  EXPECT_TRUE(first->lock.Held());
  EXPECT_TRUE(first->shell->window.isVisible());
  InstanceLock other;
  EXPECT_FALSE(other.Acquire(kInstanceName));
}

// A run ended without its clean-up (killed, or the power gone) leaves the
// custom header of the loan it had open: the next start clears it, so a new
// loan has none, for its reports or its save. A second copy that is refused
// leaves the header of the copy that runs.
TEST_F(StartupTest, TheCustomHeaderOfARunThatEndedAbnormallyIsGoneAtTheNextStart) {
  const std::string header = folder_ + "/Data/~tmpHdr.hdr";
  const std::string lines = "h1=Other Loan Bank~Times New Roman~12~1~0~0~1\r\nh2=Second line\r\nh3=\r\nh4=\r\n";
  std::ofstream(header, std::ios::binary) << lines;

  auto program = StartUp(OnScreen(15, 1920, 1080));
  ASSERT_TRUE(program);
  ASSERT_EQ(PrefIncludeHeader, 0) << "the factory preferences would tick a custom header there is";
  Form& form = program->shell->form;
  EXPECT_FALSE(std::filesystem::exists(header));
  EXPECT_EQ(form.State(GadgetCustomHeader), 0);
  EXPECT_FALSE(form.Enabled(GadgetCustomHeader));
  const std::string saved = folder_ + "/new loan.vnx";
  ASSERT_EQ(SaveDataFile(program->shell->bench, saved), 1);
  EXPECT_EQ(ReadPref("header", "hdr", saved), "-99");
  for (const char* key : {"h1", "h2", "h3", "h4"}) EXPECT_EQ(ReadPref("header", key, saved), "") << key;

  // The running copy's loan has a header now; a second copy does not take it.
  std::ofstream(header, std::ios::binary) << lines;
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, Fail());
    EXPECT_FALSE(StartUp(OnScreen(15, 1920, 1080)));
  }
  EXPECT_TRUE(std::filesystem::exists(header));
}

// Under a shell's `ulimit -f` the program, started as it starts, fails a
// save that outgrows the limit as on a full disk: it says so and goes on, the
// old file whole and nothing left beside it. In a child process, which the
// limit's signal would end on the spot.
TEST_F(StartupTest, ASaveOutgrowingTheFileSizeLimitFailsAsOnAFullDisk) {
  ExpectInAChildProcess([this] {
    const std::string loan = folder_ + "/Data/loan.vnx";
    const std::string old = "[version]\r\nver=10.0\r\n";
    std::ofstream(loan, std::ios::binary) << old;
    auto program = StartUp(OnScreen(15, 1920, 1080));
    if (!program) return std::string("the program did not start");
    ScriptedMessageBoxes boxes({mb::IdOk}, [](const AskedMessageBox&, const std::string&) {});
    if (!LimitFileSizes(256)) return std::string("no limit");
    const int saved = SaveDataFile(program->shell->bench, loan);
    std::string wrong;
    if (saved != 0) wrong += "the save succeeded\n";
    if (boxes.Asked().size() != 1 ||
        boxes.Asked()[0].text != "Unable to write to the file '" + loan + " (" + std::strerror(EFBIG) +
                                     ")\r\n\r\nPlease investigate and try again.")
      wrong += "the failure was not told as on a full disk\n";
    std::ifstream in(loan, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != old) wrong += "the old file changed\n";
    for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/Data"))
      if (entry.path().filename().string().starts_with('.')) wrong += "left behind: " + entry.path().string() + "\n";
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_.path().toStdString());
    return wrong;
  });
}

// A lock file that cannot be made means a folder at fault, not another copy:
// the user is told which folder, and nothing starts.
TEST_F(StartupTest, AnUnwritableLockFolderIsNamedNotTakenForAnotherCopy) {
  const std::string root = root_.path().toStdString();
  std::ofstream(root + "/plain-file") << "x";
  struct Case {
    const char* what;
    std::string runtime, home;  // "" leaves the variable empty
    std::string named;          // the folder the message names
  };
  const Case cases[] = {
      {"home folder missing", "", root + "/gone", "'" + root + "/gone/.cache'"},
      {"home folder under a file", "", root + "/plain-file/home", "'" + root + "/plain-file/home/.cache'"},
      {"runtime folder under a file", root + "/plain-file/run", root, "'" + root + "/plain-file/run'"},
      {"no home folder set", "", "", "of your home ($HOME is not set)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.runtime);
    ScopedEnvironment home("HOME", c.home);
    ScriptedMessageBoxes boxes({mb::IdOk}, Fail());
    EXPECT_FALSE(StartUp(OnScreen(15, 1920, 1080)));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Terminating Vantorel");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconStop);
    EXPECT_EQ(boxes.Asked()[0].text,
              "Vantorel cannot start: the folder " + c.named +
                  " cannot be written.\r\n\r\nThe program keeps a small file there to make sure that only one "
                  "copy of it runs at a time.  Please check that the folder exists and that you may write in it, "
                  "then start the program again.");
    EXPECT_EQ(Session.FormParam, "NOGO");
    EXPECT_EQ(WindowWidget(WindowMain), nullptr);
  }
  EXPECT_FALSE(std::filesystem::exists(root + "/gone")) << "no home folder is made up";
}

TEST_F(StartupTest, MissingPreferencesFileEndsWithTheLockFree) {
  std::filesystem::remove_all(folder_ + "/Data");
  ScriptedMessageBoxes boxes({mb::IdOk}, Fail());
  EXPECT_FALSE(StartUp(OnScreen(15, 1920, 1080)));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Terminating Vantorel");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconStop);
  EXPECT_EQ(boxes.Asked()[0].text, "Unable to locate the Deviru.DAZ in the " + folder_ +
                                       "/Data folder... \r\nyou may need to reinstall the program files using the "
                                       "original setup program.\r\n[Mainstart|csvchk]");
  EXPECT_TRUE(std::filesystem::is_directory(folder_ + "/Data"));  // created, but never the file
  EXPECT_FALSE(std::filesystem::exists(Prefs()));
  EXPECT_EQ(Session.FormParam, "NOGO");
  EXPECT_EQ(WindowWidget(WindowMain), nullptr);
  InstanceLock next;
  EXPECT_TRUE(next.Acquire(kInstanceName));
}

TEST_F(StartupTest, ResolutionAndDesktopDecideTheWindowSize) {
  struct Case {
    int twips, desktopWidth, desktopHeight;
    std::vector<int> answers;  // to "Display problem encountered..."
    bool starts;
    int width, height;
  };
  const Case cases[] = {
      {15, 640, 480, {}, true, 790, 564},            // 96 dpi: no check at all
      {12, 1024, 768, {}, true, 988, 705},           // 120 dpi, minimum 995 x 745 fits
      {12, 800, 600, {mb::IdOk}, true, 800, 600},    // too small: OK takes the desktop
      {12, 800, 600, {mb::IdCancel}, false, 0, 0},  // Cancel ends
      {10, 1920, 1200, {}, true, 1185, 846},         // 144 dpi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.twips) + " " + std::to_string(c.desktopWidth));
    ScriptedMessageBoxes boxes(c.answers, Fail());
    auto program = StartUp(OnScreen(c.twips, c.desktopWidth, c.desktopHeight));
    EXPECT_EQ(boxes.Remaining(), 0u);
    ASSERT_EQ(program != nullptr, c.starts);
    if (!c.answers.empty()) {
      EXPECT_EQ(boxes.Asked()[0].title, "Display problem encountered...");
      EXPECT_EQ(boxes.Asked()[0].flags, mb::OkCancel | mb::IconExclamation | mb::DefButton2);
      EXPECT_NE(boxes.Asked()[0].text.find("DPI setting of 120 which will require a minimum window size of 995x745"),
                std::string::npos);
      EXPECT_NE(boxes.Asked()[0].text.find("desktop size is set for 800x600,"), std::string::npos);
    }
    if (!program) {
      InstanceLock next;
      EXPECT_TRUE(next.Acquire(kInstanceName));
      continue;
    }
    EXPECT_EQ(MainWindowWidth, c.width);
    EXPECT_EQ(MainWindowHeight, c.height);
    EXPECT_DOUBLE_EQ(ScaleX, std::max(1.0, c.width / 790.0));
  }
}

TEST_F(StartupTest, AScreenTheToolkitScalesGetsItsSizeInLayoutUnits) {
  // 120 dots per inch shown at 1.25: the design already grows by the scaling.
  struct Case {
    int desktopWidth, desktopHeight;
    std::vector<int> answers;
    int width, height;
  };
  for (const Case& c : {Case{1024, 768, {}, 790, 564}, Case{640, 480, {mb::IdOk}, 512, 384}}) {
    SCOPED_TRACE(std::to_string(c.desktopWidth));
    StartupOptions options = OnScreen(12, c.desktopWidth, c.desktopHeight);
    options.screen->layoutScale = 1.25;
    ScriptedMessageBoxes boxes(c.answers, Fail());
    auto program = StartUp(options);
    ASSERT_TRUE(program);
    EXPECT_EQ(boxes.Remaining(), 0u);
    EXPECT_EQ(MainWindowWidth, c.width);
    EXPECT_EQ(MainWindowHeight, c.height);
  }
}

TEST_F(StartupTest, SplashStaysUpItsMinimumTimeAndIsGoneAfterwards) {
  StartupOptions options = OnScreen(15, 1920, 1080);
  QWidget* splash = nullptr;
  int opened = 0;
  options.openSplash = [&] {
    splash = new QWidget;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    RegisterWindow(WindowSplash, splash);
    splash->show();
    ++opened;
  };
  options.splashPauseMs = 20;
  options.splashMinimumMs = 250;
  QElapsedTimer timer;
  timer.start();
  auto program = StartUp(options);
  ASSERT_TRUE(program);
  EXPECT_GE(timer.elapsed(), 250);
  EXPECT_EQ(opened, 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowWidget(WindowSplash), nullptr);
}

TEST_F(StartupTest, BlankTipSettingShowsTheTipAndStoresIt) {
  WritePref("Prefs", "dstod", "", Prefs());
  bool tipShown = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* tip = WindowWidget(WindowTipOfDay);
    if (!tip || !tip->isVisible()) return;
    tipShown = true;
    closer.stop();
    QTest::keyClick(tip, Qt::Key_Escape);
  });
  closer.start(20);
  auto program = StartUp(OnScreen(15, 1920, 1080));
  ASSERT_TRUE(program);
  EXPECT_TRUE(tipShown);
  EXPECT_EQ(ReadPref("Prefs", "dstod", Prefs()), "1");
  EXPECT_EQ(Session.FormParam, "");
  EXPECT_TRUE(program->shell->window.isEnabled());
}

// The splash is raised over the main window once that is shown, and keeps
// the stay-on-top state, so the main window never covers it while it is up.
TEST_F(StartupTest, TheSplashStaysAboveTheMainWindowUntilItCloses) {
  struct Watch : QObject {
    bool raisedOverMain = false;
    bool onTop = false;
    bool eventFilter(QObject* object, QEvent* event) override {
      QWidget* splash = WindowWidget(WindowSplash);
      QWidget* main = WindowWidget(WindowMain);
      if (event->type() == QEvent::ZOrderChange && splash && object == splash && main &&
          main->isVisible()) {
        raisedOverMain = true;
        onTop = splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      }
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  StartupOptions options = OnScreen(15, 1920, 1080);
  options.openSplash = [] { SplashAboutWindow(); };
  options.splashPauseMs = 0;
  options.splashMinimumMs = 100;
  auto program = StartUp(options);
  qApp->removeEventFilter(&watch);
  ASSERT_TRUE(program);
  EXPECT_TRUE(watch.raisedOverMain);
  EXPECT_TRUE(watch.onTop);
}

// While the program starts, its window shows the application-starting arrow
// (the busy arrow), not the hourglass of a long operation.
TEST_F(StartupTest, TheStartingCursorIsTheBusyArrow) {
  MainShell shell;
  Session.FormParam = "START";
  UpdateCommandStates(shell.bench);
  EXPECT_EQ(shell.window.cursor().shape(), Qt::BusyCursor);
  EXPECT_EQ(Session.FormParam, "START");
  shell.ui.SetCursorShape(CursorShape::Wait);
  EXPECT_EQ(shell.window.cursor().shape(), Qt::WaitCursor);
  shell.ui.SetCursorShape(CursorShape::Normal);
  EXPECT_EQ(shell.window.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
