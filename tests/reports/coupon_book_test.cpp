// The written coupon book read back: which payment sits in which slot of which
// page in each order, the closing note, the texts of a coupon and the cut lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "coupon_book.h"
#include "coupon_input.h"
#include "coupon_test_support.h"
#include "coupon_pack.h"
#include "date64.h"
#include "locale_settings.h"
#include "pdf.h"
#include "pdf_test_support.h"
#include "schedule_grid.h"
#include "test_locales.h"
#include "test_prerequisites.h"

using namespace pdftest;
using namespace coupontest;

namespace {

class CouponBookTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.borrowerName = "Ann Lee";
    input.borrowerAddress1 = "1 Elm St";
    input.loanAmount = "1,000.00";
    input.lenderName = "First Bank";
    input.lenderAddress = "9 Main St";
  }
  BookPages Write(int count, CouponOrder order, bool cutLines = false) {
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), count);
    EXPECT_TRUE(ComposeCouponBook(input, {order, cutLines}, ""));
    PdfSave(Path("c.pdf"));
    return ReadBook(Path("c.pdf"));
  }
  static std::string PageText(const std::vector<Word>& words) {
    std::string text;
    for (const Word& word : words) text += word.text + " ";
    return text;
  }
  CouponBookInput input;
};

// The page and slot of payment n (from 1) as the order places it.
std::pair<int, int> ExpectedPlace(int n, int count, CouponOrder order) {
  const int full = order == CouponOrderReadyToCut ? count / 4 : 0;
  if (n > 4 * full) {
    const int rest = n - 4 * full - 1;
    return {full + rest / 4, rest % 4};
  }
  return {(n - 1) % full, (n - 1) / full};
}

TEST_F(CouponBookTest, OrderTablePutsEveryPaymentInItsSlotOnce) {
  REQUIRE_TOOL("pdftotext");
  for (int count : {1, 3, 4, 5, 12, 14, 15, 600}) {
    for (CouponOrder order : {CouponOrderSequential, CouponOrderReadyToCut}) {
      const BookPages pages = Write(count, order);
      const auto slots = SlotPayments(pages);
      ASSERT_EQ(static_cast<int>(pages.size()), (count + 3) / 4) << count;
      std::vector<int> seen(count + 1, 0);
      int found = 0;
      for (size_t p = 0; p < slots.size(); ++p) {
        for (const auto& [slot, n] : slots[p]) {
          ++found;
          ASSERT_TRUE(n >= 1 && n <= count);
          ++seen[n];
          EXPECT_EQ(std::make_pair(static_cast<int>(p), slot), ExpectedPlace(n, count, order))
              << count << " payments, order " << order << ", payment " << n;
        }
      }
      EXPECT_EQ(found, count);
      EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), count) << count;
    }
  }
}

TEST_F(CouponBookTest, ClosingNoteSeventeenMillimetresBelowTheLastCoupon) {
  REQUIRE_TOOL("pdftotext");
  struct Case {
    int count;
    CouponOrder order;
    const char* note;  // "" for none
    int lastSlot;
  };
  const Case cases[] = {
      {5, CouponOrderReadyToCut, "PLACE ABOVE COUPON LAST", 0},
      {14, CouponOrderReadyToCut, "PLACE ABOVE COUPONS LAST", 1},
      {15, CouponOrderReadyToCut, "PLACE ABOVE COUPONS LAST", 2},
      {4, CouponOrderReadyToCut, "", 0},
      {3, CouponOrderReadyToCut, "", 0},
      {5, CouponOrderSequential, "", 0},
  };
  for (const Case& c : cases) {
    const BookPages pages = Write(c.count, c.order);
    const std::string last = PageText(pages.back());
    if (*c.note == '\0') {
      EXPECT_EQ(last.find("PLACE"), std::string::npos) << c.count;
      continue;
    }
    EXPECT_NE(last.find(std::string(c.note) + " IN THE COUPON BOOK SEQUENCE >>> DISCARD BALANCE OF THIS PAGE <<<"),
              std::string::npos)
        << last;
    const auto place = std::find_if(pages.back().begin(), pages.back().end(),
                                    [](const Word& w) { return w.text == "PLACE"; });
    const double top = (c.lastSlot == 0 ? 3 : c.lastSlot * 70 + 2) + 73;
    EXPECT_NEAR(place->top, top, 1.5) << c.count;
  }
}

TEST_F(CouponBookTest, CouponTextsWithAndWithoutLateFee) {
  REQUIRE_TOOL("pdftotext");
  std::string text = PageText(Write(1, CouponOrderSequential).front());
  for (const char* part :
       {"Borrower: Ann Lee", "Address: 1 Elm St", "Payment #1", "Date Due: 01/15/2024", "Thank You", "For Your",
        "Prompt Payment!", "Principal Paid: 89.99", "Interest Paid: 10.01", "Insur/Taxes/Other Paid: 0.00",
        "Total Payment: 100.00", "First Bank", "9 Main St"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  input.lateFee = {true, "10", "25.00", "5"};
  input.design.nameOnCoupon = false;
  input.design.nameOnStub = true;
  text = PageText(Write(1, CouponOrderSequential).front());
  for (const char* part : {"If payment received", "on or after:", "1/25/2024", "Delinquent payment =",
                           "(Payment + Late Fee)", "$131.25"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  EXPECT_EQ(text.find("Thank You"), std::string::npos);
  EXPECT_EQ(text.find("First Bank"), std::string::npos);
  // The stub block shows the return notice too, wrapped into the stub.
  EXPECT_EQ(Count(text, "Please return this portion"), 2) << text;
}

// The largest amounts and long free texts: figures print whole, each in its
// own column; names, addresses and the account stay within the coupon's edge;
// the stub's lender block ends above the stub's payment number.
TEST_F(CouponBookTest, LargestFiguresAndLongTextsStayInTheirBoxes) {
  REQUIRE_TOOL("pdftotext");
  input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), 4);
  for (auto& row : input.rows)
    for (const GridColumn c : {ColPayment, ColInterest, ColPrincipal, ColEscrow, ColOther, ColBalance})
      row[c] = "999,999,999.99";
  input.loanAmount = "999,999,999.99";
  input.lateFee = {true, "99999", "999,999,999.99", "999.9999"};
  input.design = {true, true, {1, 3, 2, 6}, {-1, ColInterest, ColEscrow, ColBalance}};
  const std::string words = "Refinancing of the harbour warehouse and the adjoining cold storage buildings";
  input.borrowerName = input.borrowerAddress1 = input.lenderName = input.lenderAddress = words + " " + words;
  input.accountNumber = std::string(80, '7');
  EXPECT_TRUE(ComposeCouponBook(input, {CouponOrderSequential, false}, ""));
  PdfSave(Path("c.pdf"));

  const std::regex figure(R"(\$?\d{1,3}(,\d{3})*\.\d\d)");
  struct Column {
    double left, right;  // mm
  };
  const Column number{61, 81}, value{136, 158}, lateFee{165, 205}, couponLine{61, 201}, stub{9, 51};
  int figures = 0, stubLines = 0;
  for (const PdfWord& word : PdfWords(Path("c.pdf"))) {
    const double left = word.xMin / kPointsPerMm, right = word.xMax / kPointsPerMm, middle = (left + right) / 2;
    const double top = word.yMin / kPointsPerMm, bottom = word.yMax / kPointsPerMm;
    const int slot = static_cast<int>((top - 2) / 70);
    const double y0 = slot == 0 ? 3 : slot * 70 + 2;
    EXPECT_LE(right, 215.9) << word.text;  // on the page
    if (word.text.find("999") != std::string::npos) {
      ++figures;
      EXPECT_TRUE(std::regex_match(word.text, figure)) << "split or run together: " << word.text;
      for (const Column& c : {number, value, lateFee})
        if (middle > c.left && middle < c.right) {
          EXPECT_GE(left, c.left) << word.text;
          EXPECT_LE(right, c.right) << word.text;
        }
    } else if (left >= couponLine.left && (top < y0 + 16 || top > y0 + 47)) {
      EXPECT_LE(right, couponLine.right + 0.01) << word.text;
    } else if (right <= stub.right + 1 && top < y0 + 8) {
      ++stubLines;
      EXPECT_LE(bottom, y0 + 8) << word.text;  // above "Payment #"
    }
  }
  // Four values and the amount due late on each of four coupons.
  EXPECT_EQ(figures, 4 * 5);
  EXPECT_GT(stubLines, 0);
}

// Names and addresses are never cut. A line wider than the coupon runs on to
// the next, where the block has a row to spare (the state and ZIP of a long
// address), and texts whose lines the block's rows cannot hold are all set
// smaller until they fit. Read back, every block of every coupon holds its
// texts word for word, inside its column and its rows.
TEST_F(CouponBookTest, NamesAndAddressesPrintWholeInTheirBlocks) {
  REQUIRE_TOOL("pdftotext");
  const auto words = [](size_t length) {
    const std::string phrase = "Refinancing of the harbour warehouse and the adjoining cold storage buildings ";
    std::string text;
    while (text.size() < length) text += phrase;
    text.resize(length);
    if (text.back() == ' ') text.back() = '.';
    return text;
  };
  struct Case {
    const char* what;
    std::string name, address1, address2, city, account, lender, lenderAddress;
  };
  const Case cases[] = {
      {"a long address", "Ann Lee", "1234 North Martin Luther King Jr Blvd", "Apartment 1205B",
       "San Francisco, CA 94110-1234", "12345", "First Bank", "9 Main St"},
      {"250 characters each", words(250), words(250), words(250), words(250), std::string(80, '7'), words(250),
       words(250)},
      {"1,000 characters each", words(1000), words(1000), words(1000), words(1000), words(1000), words(1000),
       words(1000)},
  };
  struct Block {
    double left, right, top, bottom;  // mm; top and bottom below the coupon's top
  };
  const Block borrower{61, 201, 0, 16}, lender{61, 201, 44, 56}, stub{9, 53, 0, 8};
  const auto normalised = [](const std::string& text) {
    std::istringstream in(text);
    std::string out, word;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input.borrowerName = c.name;
    input.borrowerAddress1 = c.address1;
    input.borrowerAddress2 = c.address2;
    input.borrowerCity = c.city;
    input.accountNumber = c.account;
    input.lenderName = c.lender;
    input.lenderAddress = c.lenderAddress;
    input.design.nameOnStub = true;
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), 4);
    EXPECT_TRUE(ComposeCouponBook(input, {CouponOrderSequential, false}, ""));
    PdfSave(Path("c.pdf"));
    const std::vector<PdfWord> read = PdfWords(Path("c.pdf"));
    const std::string expected[] = {
        normalised("Borrower: " + c.name + " Address: " + c.address1 + ", " + c.address2 + ", " + c.city +
                   " Account Number: " + c.account),
        normalised(c.lender + " " + c.lenderAddress), normalised(c.lender)};
    for (int slot = 0; slot < 4; ++slot) {
      const double y0 = slot == 0 ? 3 : slot * 70 + 2;
      int b = 0;
      for (const Block& block : {borrower, lender, stub}) {
        SCOPED_TRACE("slot " + std::to_string(slot) + ", block " + std::to_string(b));
        std::vector<PdfWord> inside;
        for (const PdfWord& word : read) {
          const double left = word.xMin / kPointsPerMm, top = word.yMin / kPointsPerMm;
          if (left < block.left - 0.5 || left > block.right || top < y0 + block.top - 0.5 ||
              top >= y0 + block.bottom)
            continue;
          if (&block == &stub && word.text.rfind("Payment", 0) == 0) continue;
          inside.push_back(word);
          EXPECT_LE(word.xMax / kPointsPerMm, block.right + 0.01) << word.text;
          EXPECT_LE(word.yMax / kPointsPerMm, y0 + block.bottom + 0.3) << word.text;
        }
        // In reading order: line by line, then from the left.
        std::sort(inside.begin(), inside.end(), [](const PdfWord& a, const PdfWord& b) {
          return std::abs(a.yMin - b.yMin) > 0.5 ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        std::string text;
        for (const PdfWord& word : inside) text += (text.empty() ? "" : " ") + word.text;
        EXPECT_EQ(text, expected[b]);
        ++b;
      }
    }
  }
}

// A block whose lines fill its rows exactly keeps the block's own size, read
// back from the size the file sets its lines in on every coupon: the lender's
// two lines in the coupon's last two rows at 10 points (a name as wide as the
// line included), the lender's name in three lines on the stub at 7. A name
// a hair wider than the line runs on to a third row, and the lender's lines
// are set at 9 points, where the name is one line again.
TEST_F(CouponBookTest, TextBlocksThatExactlyFillTheirRowsKeepTheirSize) {
  // The widest texts one line of the block takes, by the writer's own measure.
  PdfCreate("P", "", "612.00,792.00");
  PdfAddPageDefault();
  PdfSetFont("Arial", "B", 10);
  const std::string wideName = PdfCutText(
      "Refinancing of the harbour warehouse and the adjoining cold storage buildings on the north pier", 140);
  const std::string hairWider = wideName + "W";
  ASSERT_NE(PdfCutText(hairWider, 140), hairWider);
  PdfSetFont("Arial", "B", 9);
  ASSERT_EQ(PdfCutText(hairWider, 140), hairWider);
  PdfSetFont("Arial", "", 7);
  const std::string stubWord = PdfCutText(std::string(40, 'M'), 42);
  ASSERT_NE(PdfCutText(stubWord + " M", 42), stubWord + " M");
  // The size and the count of each block's lines on a coupon; 0: not looked at.
  struct Block {
    double points;
    int lines;
  };
  struct Case {
    const char* what;
    std::string name;
    Block lender, stub;
  };
  const Case cases[] = {
      {"a name and an address of one line each", "First Bank", {10, 2}, {7, 1}},
      {"a name as wide as the line", wideName, {10, 2}, {0, 0}},
      {"a name a hair wider than the line", hairWider, {9, 2}, {0, 0}},
      {"a name of three lines on the stub", stubWord + " " + stubWord + " " + stubWord, {0, 0}, {7, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input.lenderName = c.name;
    input.design.nameOnStub = true;
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), 4);
    ASSERT_TRUE(ComposeCouponBook(input, {CouponOrderSequential, false}, ""));
    int lenderLines = 0, stubLines = 0;
    for (const ShownText& shown : ShownTexts(PageContent(Save(), 1))) {
      const double left = shown.x / kPointsPerMm, baseline = (792 - shown.y) / kPointsPerMm;
      const int slot = static_cast<int>((baseline - 2) / 70);
      const double below = baseline - (slot == 0 ? 3 : slot * 70 + 2);
      if (left > 60 && below > 48 && below <= 56) {
        ++lenderLines;
        if (c.lender.points > 0) {
          EXPECT_EQ(shown.size, c.lender.points) << shown.text;
        }
      } else if (left < 53 && below <= 8) {
        ++stubLines;
        if (c.stub.points > 0) {
          EXPECT_EQ(shown.size, c.stub.points) << shown.text;
        }
      }
    }
    if (c.lender.lines > 0) {
      EXPECT_EQ(lenderLines, 4 * c.lender.lines);
    }
    if (c.stub.lines > 0) {
      EXPECT_EQ(stubLines, 4 * c.stub.lines);
    }
  }
}

TEST_F(CouponBookTest, CutLinesAfterSlotsZeroToTwoOnly) {
  const auto cutLines = [&](int count, CouponOrder order, bool asked, int page) {
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), count);
    ComposeCouponBook(input, {order, asked}, "");
    const std::string content = PageContent(Save("l.pdf"), page);
    int lines = 0;
    for (const char* y : {"599.24", "400.82", "202.39"})  // 68, 138 and 208 mm from the top
      lines += Count(content, "0.00 " + std::string(y) + " m 612.28 " + y + " l S");
    return lines;
  };
  EXPECT_EQ(cutLines(1, CouponOrderSequential, true, 1), 1);
  EXPECT_EQ(cutLines(4, CouponOrderSequential, true, 1), 3);
  EXPECT_EQ(cutLines(4, CouponOrderSequential, false, 1), 0);
  EXPECT_EQ(cutLines(5, CouponOrderReadyToCut, true, 2), 1);
  EXPECT_EQ(cutLines(7, CouponOrderReadyToCut, true, 2), 3);
}

TEST_F(CouponBookTest, PictureBehindEveryPageOrNoneWhenUnreadable) {
  WriteFile(Path("bad.jpg"), "not a picture");
  input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), 9);
  EXPECT_FALSE(ComposeCouponBook(input, {CouponOrderSequential, true}, Path("bad.jpg")));
  std::string file = Save("bad.pdf");
  EXPECT_EQ(Count(file, "/Subtype /Image"), 0);
  EXPECT_EQ(Count(PageContent(file, 3), "150.24 792.00 m 150.24 -1.70 l S"), 1);  // the stub's edge
  ExpectQpdfPasses("bad.pdf");

  const PackEntry entry = ReadFirstPackEntry(std::string(TEST_DATA_DIR) + "/Vuruza.vnp");
  WriteFile(Path("bg.jpg"), entry.bytes);
  EXPECT_TRUE(ComposeCouponBook(input, {CouponOrderSequential, true}, Path("bg.jpg")));
  file = Save("good.pdf");
  EXPECT_EQ(Count(file, "/Subtype /Image"), 1);
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(Count(PageContent(file, page), "/I1 Do"), 1);
  ExpectQpdfPasses("good.pdf");
}

}  // namespace
