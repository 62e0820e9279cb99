// The Payment Coupons command from the style dialog to the viewer: the book in
// the program folder, the wait window while it is composed, a real viewer
// program started with the book, and what the user is told on each failure.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QObject>
#include <QProcess>
#include <QProgressBar>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "coupon_pack.h"
#include "event_deadline.h"
#include "gadget_registry.h"
#include "ids.h"
#include "menu_command_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "pdf_viewer.h"
#include "preferences.h"
#include "print_commands.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "scoped_environment.h"
#include "shutdown.h"
#include "window_wait.h"

namespace {

namespace fs = std::filesystem;

struct WaitState {
  std::string text;
  int progress;
  bool onTop;
};

class CouponBookCommandTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    fs::copy_file(std::string(TEST_DATA_DIR) + "/Vuruza.vnp", File("Vuruza.vnp"));
    for (auto [field, text] : {std::pair{GadgetBorrowerName, "Ada Borrower"}, {GadgetBorrowerAddress1, "12 Elm St"},
                               {GadgetBorrowerCity, "Springfield"}})
      shell_->form.SetText(field, text);
  }

  // Monthly rows from 01/15/2025, each paying 1,000.00.
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) {
      const int month = i % 12 + 1, year = 2025 + i / 12;
      const std::string due = (month < 10 ? "0" : "") + std::to_string(month) + "/15/" + std::to_string(year);
      shell_->form.AppendListRow(GadgetScheduleGrid,
                                 {"", due, "6.0000", "1,000.00", "500.00", "500.00", "0.00", "0.00", "99,500.00"});
    }
  }

  // Runs the command, answering the style dialog with `order` and Okay, and
  // notes the wait window's text, bar and stacking as they change.
  void Run(bool sequential) {
    WhenActive(WindowCouponStyle, [sequential](QWidget&) {
      if (sequential) QTest::mouseClick(GadgetWidget(GadgetCouponSequential), Qt::LeftButton);
      QTest::mouseClick(GadgetWidget(GadgetCouponStyleOkay), Qt::LeftButton);
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [this] { NoteWaitWindow(); });
    watch.start(0);
    PrintCouponsCommand(*bench);
  }
  void NoteWaitWindow() {
    QWidget* window = WindowWidget(WindowPleaseWait);
    auto* text = qobject_cast<QLabel*>(GadgetWidget(GadgetWaitText));
    auto* bar = qobject_cast<QProgressBar*>(GadgetWidget(GadgetWaitProgress));
    if (!window || !window->isVisible() || !text || !bar) return;
    const WaitState now{text->text().toStdString(), bar->value(),
                        window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
    if (!seen.empty() && seen.back().text == now.text && seen.back().progress == now.progress) return;
    seen.push_back(now);
    const char* shots = std::getenv("SHOT_DIR");
    if (shots && shotName && now.progress >= 40 && !shot) shot = window->grab().save(QString(shots) + "/" + shotName);
  }

  std::string Book() const { return File("~tmpCoupons.pdf"); }
  static std::string PdfText(const std::string& path) {
    QProcess run;
    run.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    run.waitForFinished(30000);
    return run.readAllStandardOutput().toStdString();
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // A program at `path` that writes down how it was started into Record(), then ends.
  void InstallRecorder(const std::string& path) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << Record() << ".part'\nmv '" << Record()
                        << ".part' '" << Record() << "'\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  std::string Record() const { return File("started.out"); }
  // What the recorder wrote down once it ran: the count of its arguments and each on a line.
  std::string Recorded() const {
    QElapsedTimer clock;
    clock.start();
    while (!fs::exists(Record()) && clock.elapsed() < kEventDeadlineMs) QTest::qWait(20);
    std::ifstream in(Record());
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Replaces the real launcher by one that only notes what it was asked.
  void RecordLaunches() {
    SetPdfViewerLauncher([this](const std::string& program, const std::string& file, ProgramEnded) {
      launched.push_back(program + "|" + file);
      return true;
    });
  }

  std::vector<WaitState> seen;
  const char* shotName = nullptr;  // the wait window is grabbed once under this name
  bool shot = false;
  std::vector<std::string> launched;
};

TEST_F(CouponBookCommandTest, WritesTheBookAndStartsTheViewerProgramWithIt) {
  AddRows(600);
  shell_->form.SetState(GadgetLateFee, 1);
  shell_->form.SetText(GadgetLateFeeDays, "10");
  shell_->form.SetText(GadgetLateFeeAmount, "25.00");
  shell_->form.SetText(GadgetLateFeePercent, "5.0000");
  const std::string viewer = File("pdf viewer");
  InstallRecorder(viewer);
  PrefPdfViewerMode = 1;
  PrefPdfViewerPath = viewer;
  std::ofstream(Book()) << "an older book";

  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  shotName = "coupon_wait_window.png";
  Run(false);

  EXPECT_EQ(Recorded(), "1\n" + Book() + "\n") << "one argument, the book's full path";

  const std::string text = PdfText(Book());
  EXPECT_EQ(Count(text, "\f"), 150) << "600 coupons, four to a page";
  EXPECT_EQ(Count(text, "Borrower: Ada Borrower"), 600);
  EXPECT_EQ(Count(text, "$1,076.25"), 600) << "5 % of 1,025.00 on top of the payment and the flat fee";
  EXPECT_FALSE(fs::exists(File("Data/VN4up0.jpg")));

  // The wait window counted the coupons, then told of the saving, staying on
  // top while composing and no longer once done.
  ASSERT_GE(seen.size(), 3u);
  const auto composing = std::find_if(seen.begin(), seen.end(),
                                      [](const WaitState& s) { return s.text == "Composing 600 payment coupons..."; });
  ASSERT_NE(composing, seen.end());
  EXPECT_TRUE(composing->onTop);
  int last = -1;
  for (auto it = composing; it != seen.end() && it->text == composing->text; ++it) {
    EXPECT_GE(it->progress, last);
    last = it->progress;
  }
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](const WaitState& s) { return s.text == composing->text; }), 10);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const WaitState& s) {
    return s.text == "Saving and opening the Payment Coupons PDF file\n\n... Please Wait ..." && s.progress == 100;
  }));
  // Closed; the widget itself goes at a later turn of the event loop.
  const QWidget* wait = WindowWidget(WindowPleaseWait);
  EXPECT_TRUE(!wait || !wait->isVisible()) << "the command closes it";
}

// A program folder and a viewer's folder named in Windows-1252: the preferred
// viewer, and with none the desktop's opener, is started and handed the book's
// real path, its bytes as they are. A viewer named without its folder is
// found on PATH.
TEST_F(CouponBookCommandTest, AViewerInAFolderNamedInWindows1252GetsTheBooksPathAsItsBytes) {
  AddRows(1);
  const std::string programFolder = File("Progr\xE4mme alt");
  fs::create_directories(programFolder + "/Data");
  fs::copy_file(File("Vuruza.vnp"), programFolder + "/Vuruza.vnp");
  Program.ProgramFolder = programFolder;
  const std::string viewer = File("Daten/\xC4rger/caf\xE9 alt/viewer.sh");
  InstallRecorder(viewer);
  InstallRecorder(File("desktop/xdg-open"));
  InstallRecorder(File("desktop/pdf-viewer"));
  const std::string path = std::getenv("PATH");
  setenv("PATH", (File("desktop") + ":" + path).c_str(), 1);
  for (const auto& [mode, preferred] : {std::pair{1, viewer}, std::pair{0, std::string()},
                                        std::pair{1, std::string("pdf-viewer")}}) {
    SCOPED_TRACE(preferred);
    PrefPdfViewerMode = mode;
    PrefPdfViewerPath = preferred;
    fs::remove(Record());
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Run(true);
    EXPECT_EQ(Recorded(), "1\n" + programFolder + "/~tmpCoupons.pdf\n");
    EXPECT_TRUE(fs::is_regular_file(programFolder + "/~tmpCoupons.pdf"));
  }
  setenv("PATH", path.c_str(), 1);
}

TEST_F(CouponBookCommandTest, EachFailureIsToldOverAWaitWindowThatNoLongerStaysOnTop) {
  AddRows(5);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string title, text;
    bool opened;  // the viewer is still started
  };
  const std::string pack = File("Vuruza.vnp");
  const Case cases[] = {
      {"missing pack", [&] { fs::remove(pack); }, "Problem encountered...",
       "Unable to locate the " + pack + " file for the Payment Coupons.\r\n\r\nIf this file is missing from your " +
           folder + " program folder you will need to re-install Vantorel.",
       false},
      {"damaged picture", [&] { std::ofstream(pack, std::ios::binary) << StoredPackEntry("not a JPEG"); },
       "Please note...",
       "The background picture of the Payment Coupons in the " + pack +
           " file is damaged and cannot be read.\r\n\r\nThe coupons are printed without it. Re-installing Vantorel "
           "restores the file.",
       true},
      {"book that cannot be written",
       [&] {
         fs::create_directories(Book());
         std::ofstream(Book() + "/held") << "x";
       },
       "Please note...",
       "Unable to write the file named " + Book() + " (" + std::strerror(EISDIR) +
           ")\r\n\r\nPlease investigate and try again.",
       false},
  };
  for (const Case& c : cases) {
    fs::remove_all(Book());
    fs::copy_file(std::string(TEST_DATA_DIR) + "/Vuruza.vnp", pack, fs::copy_options::overwrite_existing);
    c.arrange();
    launched.clear();
    RecordLaunches();
    std::vector<bool> waitOnTopAtBox;
    ScriptedMessageBoxes boxes({}, [&](const AskedMessageBox&, const std::string&) {
      QWidget* wait = WindowWidget(WindowPleaseWait);
      waitOnTopAtBox.push_back(wait && wait->isVisible() && wait->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    });
    Run(true);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Asked()[0].title, c.title) << c.what;
    EXPECT_EQ(boxes.Asked()[0].text, c.text) << c.what;
    EXPECT_FALSE(waitOnTopAtBox[0]) << c.what;
    EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.what;
    EXPECT_FALSE(fs::exists(File("Data/VN4up0.jpg"))) << c.what;
  }
}

TEST_F(CouponBookCommandTest, AViewerThatCannotStartIsNamed) {
  AddRows(1);
  for (int mode : {1, 0}) {
    PrefPdfViewerMode = mode;
    PrefPdfViewerPath = File("no such viewer");
    if (mode == 0) SetPdfViewerLauncher([](const std::string&, const std::string&, ProgramEnded) { return false; });
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Run(true);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
    const std::string viewer =
        mode == 1 ? "preferred PDF viewer (" + File("no such viewer") + ")..." : "default PDF viewer...";
    EXPECT_EQ(boxes.Asked()[0].text, "Unable to open (or find) your " + viewer +
                                         "\r\n\r\nYou can manually open the Payment Coupon file:  " + Book() +
                                         " with any PDF viewer installed on your system (it will be kept until "
                                         "your next Payment Coupon file replaces it).");
    EXPECT_TRUE(fs::exists(Book())) << "the book stays for the user";
  }
}

// On a desktop without a PDF viewer the opener starts and ends with a failure:
// the user is told where the book is once it has ended, and the book stays
// there when the program ends.
TEST_F(CouponBookCommandTest, ADesktopOpenerThatFindsNoViewerIsReportedAndTheBookStays) {
  AddRows(5);
  PrefPdfViewerMode = 0;
  const std::string programs = File("programs");
  fs::create_directories(programs);
  std::ofstream(programs + "/xdg-open") << "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n";
  fs::permissions(programs + "/xdg-open", fs::perms::owner_all);
  const ScopedEnvironment path("PATH", programs + ":/usr/bin:/bin");
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Run(true);
  WaitUntil([&] { return !boxes.Asked().empty(); });
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
  EXPECT_EQ(boxes.Asked()[0].text, "Unable to open (or find) your default PDF viewer...\r\n\r\nYou can manually "
                                   "open the Payment Coupon file:  " +
                                       Book() + " with any PDF viewer installed on your system (it will be "
                                                "kept until your next Payment Coupon file replaces it).");
  DeleteTemporaryFiles(folder);
  EXPECT_TRUE(fs::is_regular_file(Book()));
  EXPECT_FALSE(fs::exists(File("Data/VN4up0.jpg")));
  // Nor does the next run delete it when it ends, which knows nothing of this
  // one; a book a viewer shows is the program's working file again.
  ForgetPdfViewerRuns();
  DeleteTemporaryFiles(folder);
  EXPECT_TRUE(fs::is_regular_file(Book()));
  SetPdfViewerLauncher([](const std::string&, const std::string&, ProgramEnded) { return true; });
  Run(true);
  DeleteTemporaryFiles(folder);
  EXPECT_FALSE(fs::exists(Book()));
}

}  // namespace
