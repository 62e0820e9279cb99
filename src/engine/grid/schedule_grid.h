#pragma once
// The amortization schedule on screen: one row of texts per payment. It is
// the store the schedule list mirrors, the reports print and the data file saves.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "colours.h"

enum GridColumn : int {
  ColDate = 0,
  ColRate = 1,
  ColPayment = 2,
  ColInterest = 3,
  ColPrincipal = 4,
  ColEscrow = 5,
  ColOther = 6,
  ColBalance = 7,
  ColNoIntPaid = 8,  // accrued interest carried to the next row, "0" when none
  ColStatus = 9,     // status code, a comma and its colour
};
// The columns a row holds, all of them in its saved record.
inline constexpr int GridColumns = ColStatus + 1;

// Status codes of column 9: 1 to 7 name the list column a cell edit changed.
inline constexpr int StatusInserted = 8;
inline constexpr int StatusRateAdjusted = 9990;  // 9991 to 9997: adjusted, then cell c edited

// Text colours of the list rows and cells a status marks, on white.
inline constexpr Colour ColourEdited = palette::Blue;
inline constexpr Colour ColourInserted = palette::Red;
inline constexpr Colour ColourRateAdjusted = palette::Magenta;

// Captions over the schedule list (the dots are middle dots).
inline constexpr const char* CaptionSchedule =
    "\u00b7  \u00b7  \u00b7  Amortization Schedule  \u00b7  \u00b7  \u00b7";
inline constexpr const char* CaptionScheduleCanadian =
    "\u00b7  \u00b7  \u00b7  Amortization Schedule (Canadian Mortgage)  \u00b7  \u00b7  \u00b7";
inline constexpr const char* CaptionScheduleWorstCase =
    "\u00b7  \u00b7  \u00b7  Amortization Schedule (worst-case scenario projected)  "
    "\u00b7  \u00b7  \u00b7";
inline constexpr const char* CaptionScheduleModified =
    "\u00b7  \u00b7  \u00b7  Modified Amortization Schedule  \u00b7  \u00b7  \u00b7";

class AmortizationGrid {
 public:
  // What a row keeps beside its texts and never shows nor saves in its
  // record: what the user recorded of its payment, which no recomputation of
  // the row changes (recorded_payment.h), and the due date its interest runs
  // to where the row shows another date, the date an interest-only payment
  // was received (interest_through.h).
  struct Kept {
    int64_t recorded = 0;         // 0: nothing recorded
    std::string interestThrough;  // empty: the date the row shows
  };
  // A row's texts, and what it keeps beside them held apart, by the few rows
  // that keep anything: a row the size of its texts alone keeps the rows of a
  // long schedule (100,000 of them) one block small enough for the allocator
  // to keep between loads, where a larger one has its memory mapped afresh,
  // page by page, at each load.
  struct Row : std::array<std::string, GridColumns> {
    Row() = default;
    // The first texts of a row in its record's order, the rest empty.
    template <typename... Texts>
      requires(sizeof...(Texts) >= 1 && sizeof...(Texts) <= GridColumns &&
               (std::is_constructible_v<std::string, Texts> && ...))
    Row(Texts&&... texts) : array{std::string(std::forward<Texts>(texts))...} {}
    Row(const Row& other) : array(other), kept_(other.kept_ ? std::make_unique<Kept>(*other.kept_) : nullptr) {}
    Row(Row&&) noexcept = default;
    Row& operator=(const Row& other) {
      if (this != &other) {
        array::operator=(other);
        kept_ = other.kept_ ? std::make_unique<Kept>(*other.kept_) : nullptr;
      }
      return *this;
    }
    Row& operator=(Row&&) noexcept = default;
    ~Row() = default;

    const Kept& Keeps() const {
      static const Kept nothing;
      return kept_ ? *kept_ : nothing;
    }
    Kept& KeepsToChange() {
      if (!kept_) kept_ = std::make_unique<Kept>();
      return *kept_;
    }

   private:
    std::unique_ptr<Kept> kept_;
  };

  AmortizationGrid() : rows_(1) {}  // empty: one row of empty texts

  // Highest row index: the number of rows less one (0 for an empty grid).
  int HighestRow() const { return static_cast<int>(rows_.size()) - 1; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // No payment: the one row of an empty grid, without a due date.
  bool IsEmpty() const { return rows_.size() == 1 && rows_[0][ColDate].empty(); }
  // Grows or shrinks to `rows` rows (at least one), keeping the rows that remain.
  void Resize(int rows);
  // Declares the grid anew: `rows` rows of empty texts.
  void Reset(int rows);

  Row& operator[](int row) { return rows_.at(row); }
  const Row& operator[](int row) const { return rows_.at(row); }

 private:
  std::vector<Row> rows_;
};

std::string StatusText(int code, Colour colour);
int StatusCode(std::string_view status);   // 0 for an empty or plain status
Colour StatusColour(std::string_view status);
// Inserted and edited rows; a row only flagged as a rate adjustment is not.
bool IsFlaggedRow(std::string_view status);

// The list row of grid row `row`: an empty hidden first column, then columns 0 to 7.
std::vector<std::string> ListCells(const AmortizationGrid::Row& row);
