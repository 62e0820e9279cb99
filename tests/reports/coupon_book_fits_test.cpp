// A coupon book whose names and addresses fit their lines is written as it
// always was, byte for byte but for the date it is made, and its pages select
// no font that no text on them is set in and name none they do not use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "coupon_book.h"
#include "coupon_input.h"
#include "coupon_test_support.h"
#include "date64.h"
#include "locale_settings.h"
#include "pdf_test_support.h"
#include "test_locales.h"

using namespace pdftest;
using namespace coupontest;

namespace {

std::string WithoutCreationDate(std::string file) {
  static const std::regex date(R"(/CreationDate \(D:[0-9]{14}\))");
  return std::regex_replace(file, date, "/CreationDate (D:)");
}

// The fonts of the resource dictionary, by name ("F1").
std::set<std::string> ResourceFonts(const std::string& file) {
  const auto from = file.find("\n2 0 obj\n");
  const auto to = file.find("endobj", from);
  const std::string resources = file.substr(from, to - from);
  static const std::regex entry(R"(/(F[0-9]+) [0-9]+ 0 R)");
  std::set<std::string> fonts;
  for (auto it = std::sregex_iterator(resources.begin(), resources.end(), entry); it != std::sregex_iterator(); ++it)
    fonts.insert((*it)[1]);
  return fonts;
}

// What the text objects of a page do: each either only selects a font
// ("BT /F1 10.00 Tf ET") or shows one text in the font in force.
struct PageTexts {
  int unknown = 0;  // text objects of neither kind
  std::vector<std::string> selections;                  // "F1 10.00", in order
  std::vector<std::pair<size_t, std::string>> shown;  // the selections made before, and the font
};

PageTexts ReadPageTexts(const std::string& content) {
  static const std::regex op(R"(BT /(F[0-9]+ [0-9.]+) Tf ET|(BT [-0-9.]+ [-0-9.]+ Td \((?:\\.|[^\\)])*\) Tj ET)|BT )");
  PageTexts page;
  std::string inForce;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), op); it != std::sregex_iterator(); ++it) {
    const std::smatch& found = *it;
    if (found[1].matched) {
      page.selections.push_back(found[1]);
      inForce = found[1];
    } else if (found[2].matched) {
      page.shown.emplace_back(page.selections.size(), inForce);
    } else {
      ++page.unknown;
    }
  }
  return page;
}

class CouponBookFitsTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
  }
};

TEST_F(CouponBookFitsTest, WritesWhatItAlwaysWroteAndOnlyTheFontsItUses) {
  struct Case {
    const char* expected;  // in the fixtures
    int payments;
    bool nameOnStub;
    std::string lender;
  };
  // Two pages of coupons with no stub block; a single coupon whose lender's
  // name, typed with two blanks here and there, runs over two lines of the
  // stub.
  const Case cases[] = {{"coupon_book_fits.pdf", 5, false, "First Bank"},
                        {"coupon_book_fits_stub.pdf", 1, true, "First  National  Savings Bank  of  Springfield Heights"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    CouponBookInput input;
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), c.payments);
    input.loanAmount = "1,000.00";
    input.borrowerName = "Ann Lee";
    input.borrowerAddress1 = "1 Elm St";
    input.borrowerAddress2 = "Apt 4";
    input.borrowerCity = "Springfield, IL 62704";
    input.accountNumber = "77-1";
    input.lenderName = c.lender;
    input.lenderAddress = "9 Main St";
    input.design.nameOnStub = c.nameOnStub;
    ASSERT_TRUE(ComposeCouponBook(input, {CouponOrderSequential, true}, ""));
    const std::string file = Save();
    EXPECT_EQ(WithoutCreationDate(file),
              WithoutCreationDate(ReadFile(std::string(TEST_FIXTURES) + "/" + c.expected)));

    const std::set<std::string> named = ResourceFonts(file);
    for (int p = 1; p <= (c.payments + 3) / 4; ++p) {
      SCOPED_TRACE("page " + std::to_string(p));
      const PageTexts page = ReadPageTexts(PageContent(file, p));
      EXPECT_EQ(page.unknown, 0);
      ASSERT_FALSE(page.shown.empty());
      for (size_t s = 0; s < page.selections.size(); ++s) {
        const bool used = std::any_of(page.shown.begin(), page.shown.end(), [&](const auto& shown) {
          return shown.first > s && shown.second == page.selections[s];
        });
        EXPECT_TRUE(used) << "selection " << s << " of " << page.selections[s] << " sets no text";
      }
      std::set<std::string> used;
      for (const auto& shown : page.shown) used.insert(shown.second.substr(0, shown.second.find(' ')));
      EXPECT_EQ(used, named);
    }
    ExpectQpdfPasses("out.pdf");
  }
}

}  // namespace
