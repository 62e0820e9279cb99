#pragma once
// What the whole-loan checks share: the printed rows of a schedule-check run,
// loans made from the fixtures with some keys changed, and the loan kinds
// whose due dates and interest step differently.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "command_run.h"
#include "tool_run.h"

inline std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0, at;
  while ((at = text.find(separator, start)) != std::string::npos) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The loan's schedule after `options`, standard error after standard output.
inline CommandRun RunLoan(const std::string& loan, const std::string& options) {
  return RunScheduleCheck("'" + loan + "' " + options, true);
}

// The steps as options, in their order.
inline std::string Joined(const std::vector<std::string>& steps) {
  std::string options;
  for (const std::string& step : steps) options += step + " ";
  return options;
}

// Every step with a save and an open of the saved loan after it.
inline std::string SavedBetween(const std::vector<std::string>& steps) {
  std::string options;
  for (const std::string& step : steps) options += step + " --save-reopen ";
  return options;
}

// A folder of the test's own, removed afterwards.
class Scratch {
 public:
  Scratch() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("schedule-check-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~Scratch() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }

  // E1.vnx with the values of some keys replaced ("key" -> "value").
  std::string E1With(const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& values) const {
    return FixtureWith("E1.vnx", name, values);
  }
  // A fixture with the values of some keys replaced.
  std::string FixtureWith(const std::string& fixture, const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& values) const {
    std::string text = ReadAll(Fixture(fixture));
    for (const auto& [key, value] : values) {
      const size_t at = text.find("\n" + key + "=");
      EXPECT_NE(at, std::string::npos) << key;
      const size_t start = at + key.size() + 2;
      text.replace(start, text.find('\r', start) - start, value);
    }
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

// Cents as the schedule shows them ("1,234.56").
inline long long ShownCents(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != '.') digits += c;
  return digits.empty() ? 0 : std::stoll(digits);
}

// The loan amount a data file holds, in cents.
inline long long LoanCents(const std::string& path) {
  const std::string file = ReadAll(path);
  const size_t prin = file.find("\nprin=") + 6;
  return std::stoll(file.substr(prin, file.find('\r', prin) - prin));
}

// The row of payment `payment` (from 1) of printed rows, as its eight cells;
// eight empty ones when it was not printed.
inline std::vector<std::string> PrintedRow(const std::string& out, size_t payment) {
  const std::vector<std::string> lines = Split(out, "\r\n");
  std::vector<std::string> cells = payment < lines.size() ? Split(lines[payment - 1], "\t") : std::vector<std::string>{};
  cells.resize(8);
  return cells;
}

// The number of payments printed.
inline size_t PrintedRows(const std::string& out) { return Split(out, "\r\n").size() - 1; }

// A loan of each kind whose due dates and interest step differently:
// weekly on exact days, semi-monthly and monthly on 360/360, and fixed
// principal payments.
struct LoanKind {
  const char* name;
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> terms;  // keys changed in the fixture
  std::string insertDate, insertAmount;  // between its first and second payments
  // The same loan less the inserted amount, paying as before.
  std::vector<std::pair<std::string, std::string>> lessInserted;
};

inline const LoanKind kLoanKinds[] = {
    {"weekly", "E5.vnx", {{"term", "104"}}, "01/10/2024", "500",
     {{"prin", "9950000"}, {"clcpmt", "0"}, {"ppmt", "102077"}}},
    {"semi-monthly", "E9.vnx", {}, "01/20/2025", "500", {{"prin", "1150000"}, {"clcpmt", "0"}, {"ppmt", "51577"}}},
    {"fixed principal", "E10.vnx", {}, "02/15/2024", "500", {{"prin", "950000"}}},
    {"monthly", "E1.vnx", {}, "02/15/2024", "500", {{"prin", "9950000"}, {"clcpmt", "0"}, {"ppmt", "59955"}}},
};

// A Canadian monthly loan, whose interest compounds semi-annually.
inline const LoanKind kCanadianLoan = {"Canadian", "E7.vnx", {}, "02/15/2024", "500", {}};

// `kind`'s fixture with its terms and `more` keys changed.
inline std::string KindLoan(const Scratch& scratch, const LoanKind& kind, const std::string& name,
                     std::vector<std::pair<std::string, std::string>> more) {
  more.insert(more.begin(), kind.terms.begin(), kind.terms.end());
  return scratch.FixtureWith(kind.fixture, name, more);
}

// The printed rows as their cells, leaving out the one due on `skip`.
inline std::vector<std::vector<std::string>> PrintedRowsWithout(const std::string& out, const std::string& skip) {
  std::vector<std::vector<std::string>> rows;
  for (size_t payment = 1; payment <= PrintedRows(out); ++payment) {
    std::vector<std::string> row = PrintedRow(out, payment);
    if (row[0] != skip) rows.push_back(std::move(row));
  }
  return rows;
}

// The printed rows that repay principal below zero.
inline std::vector<std::string> NegativePrincipal(const std::string& out) {
  std::vector<std::string> rows;
  for (size_t payment = 1; payment <= PrintedRows(out); ++payment)
    if (PrintedRow(out, payment)[4].starts_with("-")) rows.push_back(PrintedRow(out, payment)[0]);
  return rows;
}

// Cents as typed into a field: "1234.56".
inline std::string TypedCents(long long cents) {
  return std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
}

// Cents as the schedule shows them: "1,234.56".
inline std::string ShownAmount(long long cents) {
  std::string whole = std::to_string(cents / 100);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  return whole + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
}

