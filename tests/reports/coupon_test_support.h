#pragma once
// What the coupon tests share: small schedules, and a written coupon book
// read back with pdftotext -bbox (the words of each page with their top edge
// in millimetres, and the payment number each slot's stub carries).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "date64.h"
#include "date_text.h"
#include "locale_settings.h"
#include "pdf_test_support.h"
#include "schedule_grid.h"

namespace coupontest {

// `count` monthly rows from `first`, each paying 100.00 of which 10.01 is interest.
inline std::vector<AmortizationGrid::Row> MonthlyCouponRows(Date64 first, int count) {
  std::vector<AmortizationGrid::Row> rows;
  for (int i = 0; i < count; ++i) {
    AmortizationGrid::Row row{};
    row[ColDate] = DateToText(AddToDate(first, DateUnitMonths, i), UserDateMask);
    row[ColRate] = "6.000";
    row[ColPayment] = "100.00";
    row[ColInterest] = "10.01";
    row[ColPrincipal] = "89.99";
    row[ColEscrow] = "0.00";
    row[ColOther] = "0.00";
    row[ColBalance] = "1,000.00";
    rows.push_back(row);
  }
  return rows;
}

struct Word {
  double top;  // mm from the top of the page
  double left;
  std::string text;
};

using BookPages = std::vector<std::vector<Word>>;

inline BookPages ReadBook(const std::string& path) {
  BookPages pages;
  for (const pdftest::PdfWord& word : pdftest::PdfWords(path)) {
    if (pages.size() < static_cast<size_t>(word.page)) pages.resize(word.page);
    pages[word.page - 1].push_back({word.yMin / 72 * 25.4, word.xMin / 72 * 25.4, word.text});
  }
  return pages;
}

// Slot (0-3) by the stub's "Payment #n" line, which sits 8 mm below the
// coupon's top (3, 72, 142, 212 mm): page -> slot -> payment.
inline std::vector<std::map<int, int>> SlotPayments(const BookPages& pages) {
  std::vector<std::map<int, int>> slots(pages.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::vector<Word>& words = pages[p];
    for (size_t w = 0; w + 1 < words.size(); ++w) {
      if (words[w].text != "Payment" || words[w + 1].text.size() < 2 || words[w + 1].text[0] != '#') continue;
      if (words[w].left > 20) continue;  // the coupon's own "Payment #" caption
      const int slot = static_cast<int>((words[w].top - 5) / 70);
      slots[p][slot] = std::stoi(words[w + 1].text.substr(1));
    }
  }
  return slots;
}

}  // namespace coupontest
