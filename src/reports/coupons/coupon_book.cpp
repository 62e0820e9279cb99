#include "coupon_book.h"

#include <limits>

#include "coupon_free_text.h"
#include "coupon_pages.h"
#include "coupon_texts.h"
#include "pdf.h"
#include "schedule_grid.h"
#include "text_scan.h"

namespace {

constexpr float kRow = 4;
// The stub's payment number and due date, below the coupon's top.
constexpr float kPaymentRow = 8, kDueRow = 12;
constexpr const char* kProductLine = "Vantorel (www.vantorel.example)";

// Columns, in millimetres from the page's left edge.
struct Column {
  float x, width;
  const char* align;
};
constexpr Column kStub{9, 42, "L"};
constexpr Column kNumber{61, 20, "C"};
constexpr Column kLabel{91, 43, "R"};
constexpr Column kValue{136, 22, "R"};
constexpr Column kLateFee{165, 40, "C"};

// The borrower's name, address and account fill the coupon line's rows down to
// the payment number's column; the lender's two lines the last two rows; the
// stub's lender block three lines of 2.4 mm, ending above the stub's payment
// number 8 mm below the coupon's top.
constexpr CouponTextBlock kBorrowerBlock{61, 140, "L", 0, 16, "Arial", "B", 10, kRow};
constexpr CouponTextBlock kLenderBlock{61, 140, "L", 48, 8, "Arial", "B", 10, kRow};
constexpr CouponTextBlock kStubBlock{9, 42, "L", 0, 7.2f, "Arial", "", 7, 2.4f};

void BodyFont() { PdfSetFont("Arial", "B", 10); }

void Put(const Column& column, float y, const std::string& text) {
  PdfSetXY(column.x, y);
  PdfTextCell(column.width, kRow, text, 0, 0, column.align);
}

// Figures and dates are set smaller rather than run into the next column.
void PutFigure(const Column& column, float y, const std::string& text) {
  PdfSetXY(column.x, y);
  PdfFittedTextCell(column.width, kRow, text, 0, 0, column.align, 0);
}

float SlotTop(int slot) { return slot == 0 ? 3.0f : static_cast<float>(slot * 70 + 2); }

class CouponBook {
 public:
  // The free texts are the same on every coupon: laid out once, in the
  // document's fonts, before its first page, so that measuring writes nothing
  // into a page; the stub's only where the stub prints them, so that the book
  // names no font that no text is set in.
  CouponBook(const CouponBookInput& input, const CouponBookOptions& options, const std::string& picture)
      : in_(input), options_(options), texts_(MakeCouponBookTexts(input)), picture_(picture) {
    borrower_ = LayOutCouponBlock(kBorrowerBlock, {"Borrower: " + texts_.borrowerName,
                                                   "Address: " + texts_.borrowerAddress, texts_.accountLine});
    lender_ = LayOutCouponBlock(kLenderBlock, {texts_.lenderLine1, texts_.lenderLine2});
    if (in_.design.nameOnStub) stub_ = LayOutCouponBlock(kStubBlock, {texts_.lenderLine1});
    BodyFont();
  }

  bool pictureRead() const { return pictureRead_; }

  // `done` is told after each coupon.
  void Page(const CouponPage& page, bool first, const std::function<void()>& done) {
    if (!first) PdfAddPageDefault();
    Artwork();
    int slot = 0;
    for (int payment : page.payments) {
      Coupon(payment, slot++);
      done();
    }
    if (page.closingNote) ClosingNote(static_cast<int>(page.payments.size()));
  }

 private:
  void Artwork() {
    if (!picture_.empty() && pictureRead_) {
      PdfImage(picture_, -3.5f, -3, 215.9f, 279.4f);
      // A picture the writer cannot read is tried once, not on every page.
      const int error = PdfLastErrorCode();
      if (error >= 1 && error <= 13) pictureRead_ = false;
    }
    PdfSetDash(0, 0);
    PdfLine(53, 0, 53, 280);
    PdfLine(54, 0, 54, 280);
    PdfSetDash(4, 3);
  }

  // The block's lines whose tops lie `from` to before `to` below the coupon's top.
  void Block(const CouponTextBlock& block, float y0, const CouponBlockLines& lines, float from = 0,
             float to = std::numeric_limits<float>::infinity()) {
    PrintCouponBlockRows(block, y0, lines, from, to);
    BodyFont();
  }

  void Coupon(int payment, int slot) {
    const float y0 = SlotTop(slot);
    const AmortizationGrid::Row& row = in_.rows[payment];
    const std::string number = std::to_string(payment + 1);
    const std::string& due = row[ColDate];
    if (in_.design.nameOnStub) Block(kStubBlock, y0, stub_);
    // Row by row from the left, as the coupon has always been written: the
    // stub's payment number and due date each after the borrower's lines
    // that start above them.
    Block(kBorrowerBlock, y0, borrower_, 0, kPaymentRow);
    PutFigure(kStub, y0 + kPaymentRow, "Payment #" + number);
    Block(kBorrowerBlock, y0, borrower_, kPaymentRow, kDueRow);
    PutFigure(kStub, y0 + kDueRow, "Date Due: " + due);
    Block(kBorrowerBlock, y0, borrower_, kDueRow);

    const bool lateFee = in_.lateFee.ticked;
    CouponLateTerms terms;
    if (lateFee) terms = CouponLateFeeTerms(in_.lateFee, row);
    const std::string lateTexts[7] = {
        lateFee ? "If payment received" : " ", lateFee ? "on or after:" : "Thank You",
        lateFee ? terms.lateDate : " ",        lateFee ? " " : "For Your",
        lateFee ? "Delinquent payment =" : " ", lateFee ? "(Payment + Late Fee)" : "Prompt Payment!",
        lateFee ? terms.amountDue : " "};
    const std::string numberTexts[7] = {"", "Payment #", number, "", "Due Date:", due, ""};
    for (int line = 0; line < 7; ++line) {
      const float y = y0 + 16 + kRow * static_cast<float>(line);
      if (!numberTexts[line].empty()) PutFigure(kNumber, y, numberTexts[line]);
      if (line % 2 == 0) {
        const CouponInfoRow info = CouponInformationRow(in_, line / 2, payment);
        Put(kLabel, y, info.label);
        PutFigure(kValue, y, info.value);
      }
      PutFigure(kLateFee, y, lateTexts[line]);
    }
    Block(kLenderBlock, y0, lender_);
    if (options_.cutLines && slot < 3) {
      const auto y = static_cast<float>(slot * 70 + 68);
      PdfLine(0, y, 216, y);
    }
  }

  void ClosingNote(int remaining) {
    PdfSetXY(61, SlotTop(remaining - 1) + 73);
    PdfSetFont("Arial", "B", 12);
    PdfTextBox(128, 6, CouponClosingNote(remaining), 0, "C");
    BodyFont();
  }

  const CouponBookInput& in_;
  CouponBookOptions options_;
  CouponBookTexts texts_;
  CouponBlockLines borrower_, lender_, stub_;
  std::string picture_;
  bool pictureRead_ = true;
};

}  // namespace

std::string CouponClosingNote(int remaining) {
  return std::string("PLACE ABOVE COUPON") + (remaining >= 2 ? "S" : "") +
         " LAST\nIN THE COUPON BOOK SEQUENCE\n\n>>>   DISCARD BALANCE OF THIS PAGE   <<<";
}

bool ComposeCouponBook(const CouponBookInput& input, const CouponBookOptions& options,
                       const std::string& picturePath, const CouponProgress& progress) {
  const int count = static_cast<int>(input.rows.size());
  PdfCreate("P", "", "612.00,792.00");
  const std::string lender(textkit::Trim(input.lenderName));
  PdfSetAuthor(lender.empty() ? kProductLine : lender);
  PdfSetCreator(kProductLine);
  PdfSetSubject("Amortization Payment Coupons");
  PdfSetTitle("Amortization Payment Coupons");
  PdfSetFooterProc({});
  PdfSetHeaderProc({});
  BodyFont();
  PdfSetMargins(0, 0);
  PdfSetTopMargin(0);
  PdfSetLeftMargin(0);
  PdfSetRightMargin(0);
  PdfSetPageBreakNoMargin(0);
  CouponBook book(input, options, picturePath);
  PdfAddPageDefault();

  int printed = 0;
  bool first = true;
  const auto done = [&] {
    ++printed;
    if (progress) progress(printed, count);
  };
  for (const CouponPage& page : PlanCouponPages(count, options.order == CouponOrderReadyToCut)) {
    book.Page(page, first, done);
    first = false;
  }
  return picturePath.empty() || book.pictureRead();
}
