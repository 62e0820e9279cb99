#pragma once
// What the coupon tests share: small schedules, and a written coupon book
// read back with pdftotext -bbox (the words of each page with their top edge
// in millimetres, and the payment number each slot's stub carries).
#include <map>
#include <regex>
#include <string>
#include <vector>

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

inline std::string Unescaped(std::string text) {
  for (const auto& [entity, plain] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

inline BookPages ReadBook(const std::string& path) {
  const std::string html = pdftest::RunCommand("pdftotext -bbox '" + path + "' -").output;
  BookPages pages;
  static const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
  size_t at = 0;
  while ((at = html.find("<page ", at)) != std::string::npos) {
    const size_t end = html.find("</page>", at);
    pages.emplace_back();
    const std::string page = html.substr(at, end - at);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), word); it != std::sregex_iterator(); ++it)
      pages.back().push_back({std::stod((*it)[2]) / 72 * 25.4, std::stod((*it)[1]) / 72 * 25.4, Unescaped((*it)[3])});
    at = end;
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
