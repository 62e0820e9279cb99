#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <regex>
#include <string>

#include "pdf.h"
#include "pdf_number.h"
#include "pdf_test_support.h"

using namespace pdftest;

namespace {

TEST(PdfNumber, FixedPointToTheNearestValue) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {28.346457, 2, "28.35"},  {813.5433, 2, "813.54"}, {-28.35, 2, "-28.35"},
      {0, 2, "0.00"},           {-0.001, 2, "0.00"},     {0.78431, 3, "0.784"},
      {1234567.891, 2, "1234567.89"}, {11.3385828, 3, "11.339"}, {2.5, 0, "2"},
      {1e300 * 1e300, 2, "0.00"},  // not finite
      // Exact halves go to the even digit; what only looks like a half does not.
      {0.125, 2, "0.12"},       {0.375, 2, "0.38"},      {-0.0625, 3, "-0.062"},
      {0.005, 2, "0.01"},       {1e-7, 3, "0.000"},      {3e15 + 0.5, 2, "3000000000000000.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(PdfFormatNumber(c.value, c.decimals), c.text) << c.value;
}

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocaleTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
      if (std::setlocale(LC_ALL, name)) break;
    previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  }
  void TearDown() override {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, "C");
    PdfTest::TearDown();
  }
  std::locale previous_;
};

TEST_F(CommaLocaleTest, NoNumberInTheFileHasAComma) {
  PdfCreate("P", "mm", "612.00,792.00");
  PdfAddPageDefault();
  PdfSetFont("Times", "U", 11);
  PdfSetFillRgb(214, 223, 247);
  PdfSetTextGray(0);
  PdfSetLineWidth(0.1f);
  PdfSetDash(4, 3);
  PdfLine(15.875f, 20.5f, 200.025f, 20.5f);
  PdfTextCellFilled(0, 5.984f, "Interest paid", 1, 1, "FJ", 1);
  PdfTextBox(60.3f, 4.862f, "Several words to wrap across three lines at least", -15, "J");
  const std::string file = Save();
  EXPECT_NE(file.find("/MediaBox [0 0 612.00 792.00]"), std::string::npos);
  EXPECT_FALSE(std::regex_search(file, std::regex("[0-9],[0-9]")));
  EXPECT_NE(file.find("0.839 0.875 0.969 rg"), std::string::npos);
}

}  // namespace
