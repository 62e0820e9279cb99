// Random sequences of schedule steps on every kind of loan: each row's
// interest is its own accrual, computed here from the loan's terms and the
// printed rows alone, from the date through which the row before paid
// interest; and a save and an open after every step print what the run
// without them printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// --- Dates as days since 1970-01-01 ---------------------------------------

int DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int y, m, d;
};

Civil CivilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

int MonthDays(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

int ShownDate(const std::string& text) {  // mm/dd/yyyy
  return DaysFromCivil(std::stoi(text.substr(6)), std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)));
}

int StoredDate(const std::string& text) {  // yyyy-mm-dd
  return DaysFromCivil(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
}

std::string DateText(int days) {
  const Civil c = CivilFromDays(days);
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(c.m) + "/" + two(c.d) + "/" + std::to_string(c.y);
}

// `months` on, the day kept, or the month's last day when it has fewer.
int AddMonths(int days, int months) {
  const Civil c = CivilFromDays(days);
  const int index = c.y * 12 + (c.m - 1) + months;
  const int y = index / 12, m = index % 12 + 1;
  return DaysFromCivil(y, m, std::min(c.d, MonthDays(y, m)));
}

// --- The accrual -----------------------------------------------------------

struct Terms {
  int basis = 0;  // 0 360/360, 1 365/365, 2 365/360
  bool canadian = false;
  int periodsPerYear = 12;
  int funded = 0;
  long long loanCents = 0;
  int interestOnly = 0, interestFree = 0;
};

std::string KeyOf(const std::string& file, const std::string& key) {
  const size_t at = file.find("\n" + key + "=") + key.size() + 2;
  return file.substr(at, file.find('\r', at) - at);
}

Terms TermsOf(const std::string& path) {
  const std::string file = ReadAll(path);
  Terms t;
  t.basis = std::stoi(KeyOf(file, "calc"));
  const int frequency = std::stoi(KeyOf(file, "freq"));
  static const int codes[] = {1, 26, 12, 4, 2, 24, 24, 24, 24, 52, 0, 1, 2, 12, 26, 52, 260, 520};
  t.canadian = frequency > 9;
  t.periodsPerYear = codes[frequency] > 52 ? codes[frequency] / 10 : codes[frequency];
  t.funded = StoredDate(KeyOf(file, "lndt"));
  t.loanCents = std::stoll(KeyOf(file, "prin"));
  t.interestOnly = std::stoi(KeyOf(file, "intonly"));
  t.interestFree = t.interestOnly > 0 ? 0 : std::stoi(KeyOf(file, "noint"));
  return t;
}

// Days on 30-day months from p to c after whole months: the 31st does not
// count and February's end counts as its 30th. Accruals after a date edit
// and accruals of later rows differ only in whether a span from the 31st
// leaves that day out again; either is the basis.
double Interest360(const Terms& t, double balance, double ratePercent, int p, int c, bool fromThe31st) {
  double monthly = balance * ratePercent / 100 / 12;
  double daily = balance * ratePercent / 100 / 360;
  if (t.canadian) {
    double k = std::pow(1 + ratePercent / 200, 2.0 / t.periodsPerYear) - 1;
    const int n = t.periodsPerYear;
    const int periodDays = n == 52 ? 7 : n == 26 ? 14 : n == 2 ? 180 : n == 1 ? 360 : 30;
    if (periodDays != 30) k = k / periodDays * 30;
    monthly = balance * k;
    daily = balance * k / 30;
  }
  int months = 0;
  while (AddMonths(p, months + 1) <= c) ++months;
  const int q = AddMonths(p, months);
  int days = c - q;
  const Civil from = CivilFromDays(q);
  const int last = MonthDays(from.y, from.m);
  if (last == 31 && c >= DaysFromCivil(from.y, from.m, 31) && (from.d != 31 || fromThe31st)) days = std::max(days - 1, 0);
  if (from.m == 2 && from.d != last && c >= DaysFromCivil(from.y, 2, last)) days += 30 - last;
  return months * monthly + days * daily;
}

// Whether `shown` (cents) is the accrual from p to c rounded to the cent. On
// 30-day months a row one period on from the row before, as the loan was
// calculated, may charge that period's interest.
bool IsAccrual(const Terms& t, double balance, double ratePercent, int p, int c, bool onePeriod, long long shown) {
  const auto near = [shown](double interest) { return std::fabs(interest * 100 - static_cast<double>(shown)) <= 0.5 + 1e-6; };
  if (t.basis != 0) return near(balance * ratePercent / 100 / (t.basis == 1 ? 365 : 360) * (c - p));
  if (onePeriod && near(balance * (t.canadian ? std::pow(1 + ratePercent / 200, 2.0 / t.periodsPerYear) - 1
                                               : ratePercent / 100 / t.periodsPerYear)))
    return true;
  return near(Interest360(t, balance, ratePercent, p, c, false)) || near(Interest360(t, balance, ratePercent, p, c, true));
}

// --- The rows as the steps leave them --------------------------------------

struct ModelRow {
  int shown;    // the date the row shows
  int through;  // the date its interest runs to
  bool inserted;
  bool built = false;  // one period on from the row before, as the loan was calculated
};

struct Loan {
  const char* name;
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> terms;
};

class Sequence {
 public:
  Sequence(const Terms& terms, const std::string& plain, unsigned seed) : t_(terms), random_(seed) {
    for (size_t payment = 1; payment <= PrintedRows(plain); ++payment) {
      const int date = ShownDate(PrintedRow(plain, payment)[0]);
      rows_.push_back({date, date, false, true});
    }
  }

  // Steps the program takes, each within the dates the rows around it allow.
  std::vector<std::string> Steps(int count) {
    std::vector<std::string> steps;
    while (static_cast<int>(steps.size()) < count) {
      const std::string step = Next();
      if (!step.empty()) steps.push_back(step);
    }
    return steps;
  }

  // The date row `r` pays interest through; rows past the ones followed
  // are rows the schedule grew by, due on the dates they show.
  int Through(size_t r, const std::string& out) const {
    return r < rows_.size() ? rows_[r].through : ShownDate(PrintedRow(out, r + 1)[0]);
  }
  bool Inserted(size_t r) const { return r < rows_.size() && rows_[r].inserted; }
  // Whether the row is still one period on from the row before, as built.
  bool Built(size_t r) const { return r < rows_.size() && rows_[r].built; }

 private:
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  int Early() const { return std::min<int>(12, static_cast<int>(rows_.size()) - 1); }
  bool InterestOnly(size_t r) const {
    int regular = 0;
    for (size_t i = 0; i < r; ++i) regular += rows_[i].inserted ? 0 : 1;
    return !rows_[r].inserted && regular < t_.interestOnly;
  }
  // 30-day months keep clear of the 29th to the 31st and of February, where
  // their conventions count days in ways of their own.
  bool Plain(int date) const {
    const Civil c = CivilFromDays(date);
    return t_.basis != 0 || (c.d <= 28 && c.m != 2);
  }
  // A date strictly between `after` and `before`, or 0.
  int Between(int after, int before) {
    if (before - after < 2) return 0;
    const int date = after + 1 + Pick(before - after - 1);
    return Plain(date) ? date : 0;
  }
  std::string Row(size_t r) const { return std::to_string(r + 1); }
  std::string Rate() { return std::vector<std::string>{"5.25", "6.5", "7.75", "8"}[Pick(4)]; }

  std::string Next() {
    const size_t r = static_cast<size_t>(Pick(Early()));
    const std::string forAll = Pick(2) ? "+" : "";
    switch (Pick(6)) {
      case 0: return "--edit " + Row(r) + ":2=" + Rate() + forAll;
      case 1:
        return "--edit " + Row(r) + ":2=0" + forAll + " --edit " + Row(r) + ":2=" + Rate() + forAll;
      case 2: {  // the row's date
        // The first payment on 30-day months carries one period whatever its dates.
        if (r == 0 && t_.basis == 0) return "";
        const int after = r == 0 ? t_.funded : std::max(rows_[r - 1].shown, rows_[r - 1].through);
        const bool received = InterestOnly(r);
        const int date = Between(received ? after : rows_[r].shown, rows_[r + 1].shown);
        if (date == 0) return "";
        rows_[r].shown = date;
        if (!received) rows_[r].through = date;
        if (!received) rows_[r].built = rows_[r + 1].built = false;
        return "--edit " + Row(r) + ":1=" + DateText(date);
      }
      case 3: {  // a payment inserted after row r
        const int date = Between(std::max(rows_[r].shown, rows_[r].through), rows_[r + 1].shown);
        if (date == 0) return "";
        rows_.insert(rows_.begin() + static_cast<long>(r) + 1, {date, date, true});
        rows_[r + 2].built = false;
        return "--insert " + DateText(date) + "=500";
      }
      case 4:  // the first payment on 30-day months carries one period whatever its dates
        if (r == 0 && t_.basis == 0) return "";
        rows_.erase(rows_.begin() + static_cast<long>(r));
        rows_[r].built = false;
        return "--delete " + Row(r);
      default:  // an amount received for an interest-only payment, the rest to the principal
        if (!InterestOnly(r)) return "";
        return "--edit " + Row(r) + ":3=" + std::to_string(700 + Pick(300)) + ".25";
    }
  }

  Terms t_;
  std::mt19937 random_;
  std::vector<ModelRow> rows_;
};

// What is wrong with the printed rows' interest; "" when nothing.
std::string AccrualFault(const Terms& t, const Sequence& sequence, const std::string& out) {
  int regular = 0;
  for (size_t r = 0; r < PrintedRows(out); ++r) {
    const std::vector<std::string> row = PrintedRow(out, r + 1);
    // A payment inserted before the last interest-free one is free of interest too.
    const bool free = regular < t.interestFree;
    if (!sequence.Inserted(r)) ++regular;
    // The first payment on 30-day months is the loan's first period, odd days and all.
    if (r == 0 && t.basis == 0) continue;
    const long long shown = ShownCents(row[3]);
    if (free) {
      if (shown != 0) return "interest-free payment " + std::to_string(r + 1) + " charges " + row[3];
      continue;
    }
    const double balance = static_cast<double>(r == 0 ? t.loanCents : ShownCents(PrintedRow(out, r)[7])) / 100;
    const int from = r == 0 ? t.funded : sequence.Through(r - 1, out);
    const int to = sequence.Through(r, out);
    if (!IsAccrual(t, balance, std::stod(row[1]), from, to, sequence.Built(r), shown))
      return "payment " + std::to_string(r + 1) + " (" + row[0] + ") charges " + row[3] + " from " + DateText(from) +
             " to " + DateText(to) + " on " + std::to_string(balance) + " at " + row[1] + " %";
  }
  return "";
}

// Spans of more than a month on 30-day months: whole months, then the days
// left over, however the months fall on February.
TEST(AccrualCheck, SpansOfMonthsChargeTheirDaysLeftOver) {
  const Scratch scratch;
  const std::vector<std::pair<std::string, std::string>> quarterly = {
      {"term", "72"}, {"freq", "3"}, {"pmt1", "2024-04-01"}};
  const struct {
    const char* name;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> terms;
    const char* steps;
    size_t payment;
    const char* interest;
  } cases[] = {
      // 01/03 to 04/01: two months and 28 days on 85,742.67 at 6 %.
      {"a quarter from a date moved on", "E1.vnx", quarterly, "--edit 4:1=01/03/2025", 5, "1,257.56"},
      // 11/22 to 04/01, the due payment between deleted: four months and 9
      // days on 74,557.70, though 02/22 is off the loan's due day.
      {"two quarters from an inserted payment", "E1.vnx", quarterly, "--insert 11/22/2025=500 --delete 9", 9,
       "1,602.99"},
      // 02/12 to 03/18 on a loan due every other week: 36 days on 96,229.18
      // at the bi-weekly rate over 14 days.
      {"five weeks from February", "E8.vnx", {{"term", "104"}},
       "--delete 2 --delete 3 --insert 03/18/2024=500 --delete 3", 3, "563.27"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = RunLoan(scratch.FixtureWith(c.fixture, "span.vnx", c.terms), c.steps);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, c.payment)[3], c.interest);
  }
}

TEST(AccrualCheck, EveryRowChargesItsOwnDaysWithEverySaveAsWithout) {
  const Scratch scratch;
  const Loan loans[] = {
      {"monthly 360/360", "E1.vnx", {{"term", "36"}}},
      {"monthly 360/360, odd days", "E2.vnx", {{"term", "36"}}},
      {"monthly 365/365", "E3.vnx", {{"term", "36"}}},
      {"monthly 365/360", "E4.vnx", {{"term", "36"}}},
      {"quarterly 360/360", "E1.vnx", {{"term", "72"}, {"freq", "3"}, {"pmt1", "2024-04-01"}}},
      {"weekly", "E5.vnx", {{"term", "104"}}},
      {"bi-weekly", "E6_13.vnx", {{"term", "104"}}},
      {"semi-monthly", "E9.vnx", {}},
      {"fixed principal", "E10.vnx", {}},
      {"interest-free", "E12.vnx", {{"term", "36"}}},
      {"interest-only 360/360", "E16_twelve_interest_only.vnx", {}},
      {"interest-only 365/365", "E16_twelve_interest_only.vnx", {{"calc", "1"}}},
      {"interest-only weekly", "E5.vnx", {{"term", "104"}, {"intonly", "6"}}},
      {"Canadian monthly, odd days", "E7_odd_days.vnx", {{"term", "36"}, {"intonly", "3"}}},
      {"Canadian accelerated bi-weekly", "E8.vnx", {{"term", "104"}}},
  };
  std::vector<std::string> faults;
  // Each loan's sequences have seeds of their own, so that adding a loan
  // changes no other loan's steps.
  unsigned loanSeeds = 1;
  for (const Loan& loan : loans) {
    const std::string path = scratch.FixtureWith(loan.fixture, "loan.vnx", loan.terms);
    const Terms terms = TermsOf(path);
    const CommandRun plain = RunLoan(path, "");
    ASSERT_EQ(plain.exitCode, 0) << loan.name << "\n" << plain.out;
    for (unsigned seed = loanSeeds; seed < loanSeeds + 2; ++seed) {
      Sequence sequence(terms, plain.out, seed);
      const std::vector<std::string> steps = sequence.Steps(5);
      const std::string what = std::string(loan.name) + " (seed " + std::to_string(seed) + "): " + Joined(steps);
      const CommandRun once = RunLoan(path, Joined(steps));
      if (once.exitCode != 0) {
        faults.push_back(what + "\n  " + once.out);
        continue;
      }
      if (const std::string fault = AccrualFault(terms, sequence, once.out); !fault.empty())
        faults.push_back(what + "\n  " + fault);
      if (RunLoan(path, SavedBetween(steps)).out != once.out) faults.push_back(what + "\n  differs with the saves");
    }
    loanSeeds += 12;
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
