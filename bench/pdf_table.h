#pragma once
// A 45-page schedule table (2,080 rows of 8 cells, US Letter, ruled and
// shaded cells, a heading row on every page and a page footer): the texts,
// sizes in millimetres, shared by the PDF writer's benchmarks.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

constexpr int kRows = 2080;
constexpr int kColumns = 8;
constexpr float kRowHeight = 4.8f;  // mm
constexpr float kLeft = 15.875f, kTop = 25.4f, kBreak = 20.0f;
constexpr float kPageWidth = 215.9f, kPageHeight = 279.4f;
constexpr std::array<float, kColumns> kWidths = {24, 16, 24, 24, 24, 22, 20, 30.15f};
constexpr std::array<const char*, kColumns> kHeadings = {
    "Due Date", "Rate", "Payment", "Interest", "Principal", "Ins/Taxes", "Other", "Balance"};

using Row = std::array<std::string, kColumns>;

inline std::string Money(long long cents) {
  const std::string whole = std::to_string(cents / 100);
  std::string digits;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) digits += ',';
    digits += whole[i];
  }
  const int rest = static_cast<int>(cents % 100);
  digits += rest < 10 ? ".0" : ".";
  digits += std::to_string(rest);
  return digits;
}

// The texts are made once, outside the timing.
inline const std::vector<Row>& Table() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> table;
    long long balance = 25000000;
    for (int i = 0; i < kRows; ++i) {
      const long long interest = balance * 65 / 12000;
      const long long principal = 98765 - interest % 50000;
      balance -= principal;
      const int month = i % 12 + 1, year = 2025 + i / 12;
      std::string date = month < 10 ? "0" : "";
      date += std::to_string(month);
      date += "/15/";
      date += std::to_string(year);
      table.push_back({date, "6.5000", Money(98765), Money(interest), Money(principal),
                       Money(12500), Money(0), Money(balance)});
    }
    return table;
  }();
  return rows;
}
