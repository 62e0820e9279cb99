// The help viewer over a small book written here: entries by name, pages with
// links between them, a missing page, and pop-up texts; the window's buttons,
// keys and place.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>
#include <QWidget>

#include <minizip/zip.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "help_viewer.h"
#include "qt_test_env.h"

namespace {

class HelpViewerTest : public QtTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    book = dir_.filePath("Book.dar").toStdString();
    Write(book, {{"First.htm", "<html><head><title>First</title></head><body><a href=\"Second.htm\">on</a>"
                               "</body></html>"},
                 {"Second.htm", "<html><head><title>Second</title></head><body>B</body></html>"},
                 {kHelpPopupsEntry, ".topic 10\r\nTen, first line\r\nsecond line\r\n.topic 20\r\nTwenty\r\n"}});
  }
  static void Write(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
      ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0),
                ZIP_OK);
      ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
      ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
  }

  QTemporaryDir dir_;
  std::string book;
};

TEST_F(HelpViewerTest, EntriesAreFoundByNameInAnyLetterCase) {
  EXPECT_EQ(ReadHelpBookEntry(book, "second.HTM").value_or(""),
            "<html><head><title>Second</title></head><body>B</body></html>");
  EXPECT_FALSE(ReadHelpBookEntry(book, "Third.htm"));
  EXPECT_FALSE(ReadHelpBookEntry(dir_.filePath("none.dar").toStdString(), "First.htm"));
}

TEST_F(HelpViewerTest, APageShowsAndItsLinksLeadIntoTheBook) {
  ASSERT_TRUE(ShowHelpTopic(book, "First.htm"));
  QTextBrowser* browser = HelpBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->window()->isVisible());
  EXPECT_EQ(browser->documentTitle(), "First");
  browser->setSource(QUrl("Second.htm"));
  EXPECT_EQ(browser->documentTitle(), "Second");
}

// Closes the help window and waits until it is gone, so the next topic opens a new one.
void CloseHelpWindow() {
  if (!HelpBrowser()) return;
  HelpBrowser()->window()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(HelpBrowser(), nullptr);
}

QPushButton* HelpButton(const char* caption) {
  for (QPushButton* button : HelpBrowser()->window()->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

TEST_F(HelpViewerTest, BackAndForwardButtonsWalkThePagesSeenAndEscapeCloses) {
  CloseHelpWindow();
  ASSERT_TRUE(ShowHelpTopic(book, "First.htm"));
  QPushButton* back = HelpButton("< Back");
  QPushButton* forward = HelpButton("Forward >");
  ASSERT_TRUE(back && forward);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  HelpBrowser()->setSource(QUrl("Second.htm"));
  ASSERT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(HelpBrowser()->documentTitle(), "First");
  EXPECT_FALSE(back->isEnabled());
  ASSERT_TRUE(forward->isEnabled());
  forward->click();
  EXPECT_EQ(HelpBrowser()->documentTitle(), "Second");

  QWidget* window = HelpBrowser()->window();
  ShowAndActivate(*window);
  QTest::keyClick(window, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HelpBrowser(), nullptr);
}

// The window opens beside the window it was asked from, on its right when
// there is room, else on its left, else over its right part; never off the
// screen.
TEST_F(HelpViewerTest, TheWindowOpensBesideTheActiveWindow) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  enum Side { Right, Left, Over };
  struct Case {
    const char* what;
    QPoint at;
    QSize size;
    Side side;
  };
  const Case cases[] = {
      {"room on the right", area.topLeft(), {150, 100}, Right},
      {"room on the left", {area.right() - 160, area.top() + 30}, {150, 100}, Left},
      {"room on neither side", area.topLeft(), {area.width() - 20, 200}, Over},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseHelpWindow();
    QWidget owner;
    owner.move(c.at);
    owner.resize(c.size);
    ShowAndActivate(owner);
    const QRect by = owner.frameGeometry();
    ASSERT_TRUE(ShowHelpTopic(book, "First.htm"));
    const QRect opened = HelpBrowser()->window()->frameGeometry();
    const int left[] = {by.right() + 1, by.left() - opened.width(), by.right() + 1 - opened.width()};
    EXPECT_EQ(opened.topLeft(), QPoint(left[c.side], by.top()));
    EXPECT_TRUE(area.contains(opened));
  }
  CloseHelpWindow();
}

TEST_F(HelpViewerTest, AMissingPageIsReportedInTheWindow) {
  EXPECT_FALSE(ShowHelpTopic(book, "Third.htm"));
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains("Third.htm"));
}

TEST_F(HelpViewerTest, PopupTexts) {
  const std::string popups = ReadHelpBookEntry(book, kHelpPopupsEntry).value_or("");
  EXPECT_EQ(PopupTopicText(popups, 10), "Ten, first line\nsecond line");
  EXPECT_EQ(PopupTopicText(popups, 20), "Twenty");
  EXPECT_EQ(PopupTopicText(popups, 15), "");
  EXPECT_TRUE(ShowHelpPopup(book, 20, QPoint(10, 10)));
  EXPECT_FALSE(ShowHelpPopup(book, 15, QPoint(10, 10)));
}

// A pop-up stays up until the next key, which only ends it; the key after that types.
TEST_F(HelpViewerTest, APopupGoesAtTheNextKeyAndOnlyThat) {
  QLineEdit field;
  ShowAndActivate(field);
  ASSERT_TRUE(ShowHelpPopup(book, 10, field.mapToGlobal(QPoint(0, field.height()))));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Ten, first line\nsecond line");
  QTest::keyClick(&field, Qt::Key_Shift);  // a modifier alone is not a key of its own
  EXPECT_TRUE(QToolTip::isVisible());
  QTest::keyClick(&field, Qt::Key_A);
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_EQ(field.text(), "");
  QTest::keyClick(&field, Qt::Key_B);
  EXPECT_EQ(field.text(), "b");
}

}  // namespace
