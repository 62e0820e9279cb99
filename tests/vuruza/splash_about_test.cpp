// The splash and the About box: the version line, how the About box ends,
// and what the splash never offers.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QIODevice>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QSize>
#include <QString>
#include <QWidget>

#include <jmorecfg.h>
#include <sys/resource.h>

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "command_run.h"
#include "gadget_registry.h"
#include "ids.h"
#include "made_jpeg.h"
#include "program_commands.h"
#include "program_state.h"
#include "shell_test_env.h"
#include "splash_about.h"
#include "splash_picture.h"
#include "version_info.h"
#include "window_wait.h"

namespace {

class SplashAboutTest : public ShellTest {
 protected:
  // Runs the About command; `dismiss` ends the box once it is up and active.
  void RunAbout(const std::function<void(QWidget&)>& dismiss) {
    bool dismissed = false;
    WhenActive(WindowSplash, [&](QWidget& box) {
      EXPECT_FALSE(Window().isEnabled());
      dismiss(box);
      dismissed = true;
    });
    AboutCommand();
    EXPECT_TRUE(dismissed);
  }
  static QString Line(int gadget) {
    auto* label = qobject_cast<QLabel*>(GadgetWidget(gadget));
    return label ? label->text() : QString();
  }
};

TEST(SplashVersionText, ShortensTheFileVersion) {
  struct Case {
    const char* file;
    bool about;
    const char* shown;
  };
  for (const Case& c : {Case{"10.0.0.0", false, "10.0"}, Case{"10.0.0.0", true, "10.0.0"},
                        Case{"10.9.2.0", false, "10.9.2"}, Case{"10.9.2.0", true, "10.9.2"},
                        Case{"-", false, "-"}, Case{"-", true, "-"}})
    EXPECT_EQ(SplashVersionText(c.file, c.about), c.shown) << c.file << " " << c.about;
}

TEST_F(SplashAboutTest, AboutEndsOnEnterEscOkAndClose) {
  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); },
      [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); },
      [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetSplashOk), Qt::LeftButton); },
      [](QWidget& box) { box.close(); },
  };
  for (const auto& way : ways) {
    RunAbout(way);
    const QWidget* box = WindowWidget(WindowSplash);
    EXPECT_TRUE(!box || !box->isVisible());
    EXPECT_EQ(Session.FormParam, "");
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
}

TEST_F(SplashAboutTest, AboutShowsTheFullVersionAndClosesTheSplashFirst) {
  Session.FormParam = "START";
  SplashAboutWindow();
  Session.FormParam = "";
  QPointer<QWidget> splash = WindowWidget(WindowSplash);
  ASSERT_TRUE(splash);
  RunAbout([](QWidget& box) {
    const std::string version = GetFileVersion(kOwnProgramFile);
    EXPECT_NE(version, "-");
    EXPECT_EQ(Line(GadgetSplashVersion), "Version " + QString::fromStdString(SplashVersionText(version, true)));
    EXPECT_TRUE(GadgetWidget(GadgetSplashOk)->isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  QTest::qWait(0);
  EXPECT_FALSE(splash && splash->isVisible());
}

// The program reads its version from its own file, also when the program folder
// is named in Windows-1252: the About box above, run from such a folder.
TEST(OwnProgramFile, TheVersionIsReadInAProgramFolderNamedInWindows1252) {
  const std::filesystem::path self = std::filesystem::read_symlink(kOwnProgramFile);
  const std::filesystem::path folder = self.parent_path() / "Progr\xE4mme caf\xE9";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::create_hard_link(self, folder / "Vuruza");
  const CommandRun run = RunShellCommand("'" + (folder / "Vuruza").string() +
                                         "' --gtest_filter=SplashAboutTest.AboutShowsTheFullVersionAndClosesTheSplashFirst"
                                         " 2>&1");
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
}

TEST_F(SplashAboutTest, TheSplashHasNoOkButtonAndNoShortcut) {
  Session.FormParam = "START";
  SplashAboutWindow();
  QWidget* splash = WindowWidget(WindowSplash);
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_FALSE(GadgetWidget(GadgetSplashOk)->isVisible());
  EXPECT_TRUE(splash->findChildren<QShortcut*>().isEmpty());
  EXPECT_EQ(splash->mask().boundingRect().height(), 308);
  EXPECT_TRUE(Line(GadgetSplashStartupNote).contains("Initializing Vantorel"));
  splash->close();
}

// Counts the paints of the splash window, and those made once it had its
// final shape: the window as the desktop shows it for the rest of start-up.
class SplashPaints : public QObject {
 public:
  SplashPaints() { qApp->installEventFilter(this); }
  ~SplashPaints() override { qApp->removeEventFilter(this); }
  int paints = 0;
  int paintsInFinalShape = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    QWidget* splash = WindowWidget(WindowSplash);
    if (event->type() != QEvent::Paint || !splash || !widget || widget != splash) return false;
    ++paints;
    if (splash->mask().boundingRect() == QRect(0, 0, 474, 308)) ++paintsInFinalShape;
    return false;
  }
};

// What the desktop holds of the window: the platform's copy of its pixels,
// which only painting fills.
QImage Shown(QWidget* window) { return window->screen()->grabWindow(window->winId()).toImage(); }

struct JpegHeader {
  bool read = false;
  bool progressive = true;
  int width = 0, height = 0, components = 0;
};

jmp_buf headerFailure;

JpegHeader ReadJpegHeader(const QByteArray& bytes) {
  JpegHeader header;
  jpeg_decompress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  error.error_exit = [](j_common_ptr) { longjmp(headerFailure, 1); };
  if (setjmp(headerFailure)) {
    jpeg_destroy_decompress(&info);
    return header;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
  jpeg_read_header(&info, TRUE);
  header = {true, info.progressive_mode != 0, static_cast<int>(info.image_width),
            static_cast<int>(info.image_height), info.num_components};
  jpeg_destroy_decompress(&info);
  return header;
}

// Peak memory of this process so far, in KiB.
long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(SplashPicture, IsABaselineJpegCarriedInTheProgram) {
  ShellTestApp();
  QFile file(":/vuruza/splash.jpg");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const JpegHeader header = ReadJpegHeader(bytes);
  ASSERT_TRUE(header.read);
  EXPECT_FALSE(header.progressive);
  EXPECT_EQ(header.width, 473);
  EXPECT_EQ(header.height, 361);
  EXPECT_EQ(header.components, 3);

  const QImage picture = SplashPicture();
  EXPECT_EQ(picture.size(), QSize(473, 361));
  EXPECT_EQ(picture.pixelColor(200, 200), QColor(Qt::black));  // the black field behind the lines
  EXPECT_TRUE(DecodeJpeg(bytes.left(bytes.size() / 2)).isNull() ||
              DecodeJpeg(bytes.left(bytes.size() / 2)).size() == QSize(473, 361));
  EXPECT_TRUE(DecodeJpeg("not a picture").isNull());

  // The same picture whose frame header claims 60000 x 60000 pixels (10 GB): refused.
  QByteArray huge = bytes;
  const qsizetype frame = huge.indexOf("\xFF\xC0");
  ASSERT_GT(frame, 0);
  huge.replace(frame + 5, 4, QByteArray("\xEA\x60\xEA\x60", 4));
  EXPECT_TRUE(DecodeJpeg(huge).isNull());

  // A progressive picture whose frame claims 12000 x 12000 (432 MB as RGB): libjpeg
  // would reserve and clear the coefficients of the whole picture (288 MB) while
  // reading its scans, before a row comes out. It is refused from the frame header.
  const std::string small = pdftest::MakeJpeg(16, 16, 1, true);
  QByteArray progressive(small.data(), static_cast<qsizetype>(small.size()));
  ASSERT_EQ(DecodeJpeg(progressive).size(), QSize(16, 16));
  const qsizetype progressiveFrame = progressive.indexOf("\xFF\xC2");
  ASSERT_GT(progressiveFrame, 0);
  progressive.replace(progressiveFrame + 5, 4, QByteArray("\x2E\xE0\x2E\xE0", 4));
  const long before = PeakKiB();
  EXPECT_TRUE(DecodeJpeg(progressive).isNull());
  EXPECT_LT(PeakKiB() - before, 64 * 1024);
}

// Start-up waits without handling events as soon as the splash is up: by then
// the picture must be on the screen, with nothing left to paint.
TEST_F(SplashAboutTest, TheSplashIsPaintedBeforeStartUpWaits) {
  Session.FormParam = "START";
  auto paints = std::make_unique<SplashPaints>();
  SplashAboutWindow();
  QWidget* splash = WindowWidget(WindowSplash);
  ASSERT_NE(splash, nullptr);
  EXPECT_GE(paints->paintsInFinalShape, 1);
  const QImage shown = Shown(splash);
  shown.save(QDir::temp().filePath("splash_shown.png"));
  const QImage picture = SplashPicture().convertToFormat(QImage::Format_RGB32);
  // The right edge, where no line of text lies: the web line's band and the frame.
  int differing = 0;
  for (int y = 30; y < 145; ++y)
    for (int x = 450; x < 473; ++x)
      differing += shown.pixelColor(x, y) != picture.pixelColor(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(Line(GadgetSplashPlatformLine), "for Linux operating system");

  paints = std::make_unique<SplashPaints>();
  QApplication::processEvents();
  EXPECT_EQ(paints->paints, 0);  // nothing was left to paint
  splash->close();
}

}  // namespace
