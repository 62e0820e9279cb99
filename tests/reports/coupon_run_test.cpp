// A coupon book run in a program folder: the picture taken from the pack for
// the writer and removed afterwards, and the message for each failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "coupon_input.h"
#include "coupon_pack.h"
#include "coupon_run.h"
#include "date64.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "coupon_test_support.h"
#include "pdf_test_support.h"
#include "test_locales.h"

using namespace pdftest;
using namespace coupontest;

namespace {

namespace fs = std::filesystem;

class CouponRunTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), 5);
    paths = CouponPathsIn(dir_.string());
    fs::create_directory(dir_ / "Data");
    fs::copy_file(std::string(TEST_DATA_DIR) + "/Vuruza.vnp", paths.pack);
  }
  CouponRunResult Run() { return RunCouponBook(input, {CouponOrderReadyToCut, true}, paths); }
  CouponBookInput input;
  CouponRunPaths paths;
};

TEST_F(CouponRunTest, BookWithItsPictureAndNoLeftovers) {
  WriteFile(paths.pdf, "an older book");
  int calls = 0, last = 0;
  const CouponRunResult result =
      RunCouponBook(input, {CouponOrderReadyToCut, true}, paths, [&](int printed, int count) {
        ++calls;
        last = printed * 100 / count;
      });
  EXPECT_FALSE(result.stopped);
  EXPECT_TRUE(result.written);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(last, 100);
  EXPECT_FALSE(fs::exists(paths.picture));
  EXPECT_TRUE(fs::is_empty(dir_ / "Data"));  // the picture's scratch file is gone too
  const std::string book = ReadFile(paths.pdf);
  EXPECT_EQ(Count(book, "/Subtype /Image"), 1);
  EXPECT_NE(book.find("/Title (Amortization Payment Coupons)"), std::string::npos);
  EXPECT_NE(book.find("/Author (Vantorel \\("), std::string::npos);
}

TEST_F(CouponRunTest, MissingPackStopsWithItsPath) {
  fs::remove(paths.pack);
  const CouponRunResult result = Run();
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(result.written);
  EXPECT_FALSE(fs::exists(paths.pdf));
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].title, "Problem encountered...");
  EXPECT_EQ(result.messages[0].flags, mb::Ok | mb::IconExclamation);
  EXPECT_EQ(result.messages[0].text, "Unable to locate the " + paths.pack +
                                         " file for the Payment Coupons.\r\n\r\nIf this file is missing from your " +
                                         dir_.string() + " program folder you will need to re-install Vantorel.");
}

TEST_F(CouponRunTest, PictureFileThatCannotBeMadeStops) {
  fs::remove_all(dir_ / "Data");
  const CouponRunResult result = Run();
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(fs::exists(paths.pdf));
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].text,
            "Unable to create a needed file for the Payment Coupons (" + std::string(std::strerror(ENOENT)) +
                ").\r\n\r\nPlease investigate and try again. (Is your Radiro10 '\\Data' folder marked Read-Only?)");
}

TEST_F(CouponRunTest, BadPictureIsToldAndTheBookPrintsWithoutIt) {
  struct Case {
    const char* what;
    std::string pack;
    const char* why;
  };
  const Case cases[] = {
      {"damaged picture", StoredPackEntry("no JPEG at all"), "is damaged and cannot be read."},
      {"empty pack", "", "is damaged and cannot be read."},
      {"length past the end", StoredPackEntry("1234").substr(0, 10), "is damaged and cannot be read."},
      {"compressed", std::string("\x10\0\0\0\x04\0\0\0JC\x01\x02", 12), "is stored compressed"},
  };
  for (const Case& c : cases) {
    WriteFile(paths.pack, c.pack);
    const CouponRunResult result = Run();
    EXPECT_FALSE(result.stopped) << c.what;
    EXPECT_TRUE(result.written) << c.what;
    ASSERT_EQ(result.messages.size(), 1u) << c.what;
    EXPECT_EQ(result.messages[0].title, "Please note...");
    EXPECT_NE(result.messages[0].text.find(paths.pack + " file " + c.why), std::string::npos)
        << result.messages[0].text;
    EXPECT_NE(result.messages[0].text.find("The coupons are printed without it."), std::string::npos);
    EXPECT_EQ(Count(ReadFile(paths.pdf), "/Subtype /Image"), 0) << c.what;
    EXPECT_FALSE(fs::exists(paths.picture)) << c.what;
  }
}

TEST_F(CouponRunTest, UnwritableBookIsNotReportedAsWritten) {
  paths.pdf = (dir_ / "no such folder" / "~tmpCoupons.pdf").string();
  const CouponRunResult result = Run();
  EXPECT_FALSE(result.written);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].text, "Unable to write the file named " + paths.pdf + " (" + std::strerror(ENOENT) +
                                         ")\r\n\r\nPlease investigate and try again.");
  EXPECT_FALSE(fs::exists(paths.picture));
}

TEST(CouponViewerMessage, NamesTheViewer) {
  EXPECT_EQ(CouponViewerMessage("", "/p/~tmpCoupons.pdf").text,
            "Unable to open (or find) your default PDF viewer...\r\n\r\nYou can manually open the Payment Coupon "
            "file:  /p/~tmpCoupons.pdf with any PDF viewer installed on your system (it will be kept until your "
            "next Payment Coupon file replaces it).");
  EXPECT_EQ(CouponViewerMessage("/usr/bin/viewer", "x").text.substr(0, 59),
            "Unable to open (or find) your preferred PDF viewer (/usr/bi");
}

}  // namespace
