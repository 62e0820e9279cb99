// The help viewer over a small book written here: entries by name, pages with
// links between them, a missing page, and pop-up texts.
#include <QTemporaryDir>
#include <QTextBrowser>

#include <minizip/zip.h>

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

}  // namespace
