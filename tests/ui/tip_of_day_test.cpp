#include "tip_of_day.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>

#include "gadget_registry.h"
#include "ini_file.h"
#include "qt_test_env.h"
#include "shared_window_ids.h"

namespace {

class TipOfDay : public QtTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    prefs_ = Path("Deviru.daz");
  }
  std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }
  void WriteTips(const std::string& bytes) {
    std::ofstream(Path("TIPOFDAY.TXT"), std::ios::binary) << bytes;
  }
  // Runs the window; while it is open, the steps run one after the other.
  void Run(std::function<void()> whileOpen) {
    QTimer::singleShot(0, [&] {
      whileOpen();
      if (QWidget* w = WindowWidget(WindowTipOfDay)) QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(TipOfDayWindow(0, folder_.path().toStdString(), prefs_), 0);
    if (QWidget* w = WindowWidget(WindowTipOfDay)) w->close();
  }
  static QString Tip() { return static_cast<QLabel*>(GadgetWidget(GadgetTipText))->text(); }
  static void Next() { static_cast<QPushButton*>(GadgetWidget(GadgetTipNext))->click(); }
  static QCheckBox* ShowAtStartup() { return static_cast<QCheckBox*>(GadgetWidget(GadgetTipShowAtStartup)); }

  QTemporaryDir folder_;
  std::string prefs_;
};

TEST_F(TipOfDay, SingleTipShowsAgainOnNext) {
  WriteTips("Press F1 for help.\r\n");
  Run([] {
    EXPECT_EQ(Tip(), "Press F1 for help.");
    Next();
    EXPECT_EQ(Tip(), "Press F1 for help.");
  });
}

TEST_F(TipOfDay, RandomStartThenFileOrderWithEmptyLinesAndWindows1252) {
  const QStringList tips = {"First tip", "", "Caf\u00e9 tip"};
  WriteTips("First tip\r\n\r\nCaf\xE9 tip\r\n");
  for (int opening = 0; opening < 2; ++opening) {
    Run([&] {
      const qsizetype start = tips.indexOf(Tip());
      ASSERT_GE(start, 0) << Tip().toStdString();
      for (int step = 1; step <= 4; ++step) {
        Next();
        EXPECT_EQ(Tip(), tips[(start + step) % 3]);
      }
    });
  }
}

TEST_F(TipOfDay, MissingFileExplainsAndNextChangesNothing) {
  Run([] {
    const QString shown = Tip();
    EXPECT_TRUE(shown.startsWith("...that the 'TipOfDay.txt' file was not found?"));
    Next();
    EXPECT_EQ(Tip(), shown);
  });
  EXPECT_EQ(LoadTips("  "), 0);
  EXPECT_EQ(LoadTips(Path("none.txt")), 0);
}

TEST_F(TipOfDay, CheckBoxIsStoredAtOnceAndEscapeKeepsIt) {
  WriteTips("A tip\r\n");
  Run([&] {
    EXPECT_TRUE(ShowAtStartup()->isChecked());  // no key yet counts as "1"
    ShowAtStartup()->click();
    EXPECT_EQ(ReadPref("Prefs", "dstod", prefs_), "0");
  });
  EXPECT_EQ(ReadPref("Prefs", "dstod", prefs_), "0");
  Run([&] {
    EXPECT_FALSE(ShowAtStartup()->isChecked());
    ShowAtStartup()->click();
    EXPECT_EQ(ReadPref("Prefs", "dstod", prefs_), "1");
  });
}

TEST(ShippedTips, EveryLineIsATipInWindows1252WithCrLf) {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/TIPOFDAY.TXT", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  int lines = 0;
  for (size_t at = 0, end; at < bytes.size(); at = end + 2) {
    end = bytes.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = bytes.substr(at, end - at);
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    ++lines;
  }
  EXPECT_GE(lines, 15);
  EXPECT_LE(lines, 25);
}

}  // namespace
