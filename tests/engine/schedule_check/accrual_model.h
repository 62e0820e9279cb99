#pragma once
// Random sequences of schedule steps on every kind of loan: each row's
// interest is its own accrual, computed here from the rule of the loan's
// basis and the printed rows alone, from the date through which the row
// before paid interest; a save and an open after every step print what the
// run without them printed; and two steps that commute print the same rows
// in either order.
//
// The rule on 30-day months: each date has a day number, 360 to a year and
// 30 to every month, the 31st counting as the 30th and February's last day
// as the 30th, or as the due day of a loan due on the 28th or 29th; the days
// of a span are the difference of two numbers. Weekly-type loans count
// calendar days. A span is charged one period's interest for each whole
// period and the daily rate for the days left: a 360-day year's, or a
// Canadian period's spread over its days. Every row is charged the days from
// the date through which the row before it paid interest on the balance that
// row left, at its own rate: every day once, on the balance outstanding that
// day. The first period starts one period and the odd days before the first
// payment date: on the funding date where the odd days are those the dates
// imply, before it by the odd days the user gave beyond them, after it by
// those fewer. The schedule's first row is charged from that start, and every
// row up to the first scheduled payment from the later of that start and the
// row before it: one due on or before the start is charged nothing. A first
// scheduled payment with no row before it is charged its regular period and
// its odd days, each rounded to the cent: those its date implies and those
// the user gave beyond them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "loan_runs.h"
#include "tool_run.h"

// --- Dates as days since 1970-01-01 ---------------------------------------

inline int DaysFromCivil(int y, int m, int d) {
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

inline Civil CivilFromDays(int z) {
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

inline int MonthDays(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

inline int ShownDate(const std::string& text) {  // mm/dd/yyyy
  return DaysFromCivil(std::stoi(text.substr(6)), std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)));
}

inline int StoredDate(const std::string& text) {  // yyyy-mm-dd
  return DaysFromCivil(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
}

inline std::string DateText(int days) {
  const Civil c = CivilFromDays(days);
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(c.m) + "/" + two(c.d) + "/" + std::to_string(c.y);
}

// --- The loan's terms and its count of days --------------------------------

struct Terms {
  int basis = 0;  // 0 360/360, 1 365/365, 2 365/360
  bool canadian = false;
  int periodsPerYear = 12;  // the accelerated kinds' 26 and 52
  bool weekly = false;      // periods of 7 or 14 calendar days
  int periodDays = 30;
  int dueDay = 1;  // the day February's last day may stand for
  int funded = 0;
  int firstPayment = 0;
  int oddDays = 0;
  long long loanCents = 0;
  double rate = 0;  // the loan's, in percent
  int interestOnly = 0, interestFree = 0;

  // The day number of `date` on the 30-day-month calendar.
  long long Number(int date) const {
    const Civil c = CivilFromDays(date);
    int day = std::min(c.d, 30);
    const int last = MonthDays(c.y, 2);
    if (c.m == 2 && c.d == last) day = dueDay >= last && dueDay <= 29 ? dueDay : 30;
    return 360LL * c.y + 30LL * (c.m - 1) + day;
  }
  // Exact days, and the weekly kinds' on 30-day months, are calendar days.
  long long Counted(int date) const { return basis != 0 || weekly ? date : Number(date); }
  long long Days(int from, int to) const { return Counted(to) - Counted(from); }
  // The odd days of the first period: those the loan gives beyond what its
  // first payment date implies. Only 30-day months have them.
  int OddDaysBeyondDates() const {
    return basis == 0 && interestFree == 0 ? oddDays - static_cast<int>(Days(funded, firstPayment) - periodDays)
                                           : 0;
  }
};

inline std::string KeyOf(const std::string& file, const std::string& key) {
  const size_t at = file.find("\n" + key + "=") + key.size() + 2;
  return file.substr(at, file.find('\r', at) - at);
}

inline Terms TermsOf(const std::string& path) {
  const std::string file = ReadAll(path);
  Terms t;
  t.basis = std::stoi(KeyOf(file, "calc"));
  const int frequency = std::stoi(KeyOf(file, "freq"));
  static const int codes[] = {1, 26, 12, 4, 2, 24, 24, 24, 24, 52, 0, 1, 2, 12, 26, 52, 260, 520};
  const int code = codes[frequency];
  t.canadian = frequency > 9;
  t.periodsPerYear = code > 52 ? code / 10 : code;
  t.weekly = code > 24;
  t.periodDays = t.weekly ? 364 / t.periodsPerYear : 360 / t.periodsPerYear;
  t.funded = StoredDate(KeyOf(file, "lndt"));
  t.firstPayment = StoredDate(KeyOf(file, "pmt1"));
  // Semi-monthly, February's last day stands for the second day of 30.
  t.dueDay = code == 24 ? 30 : CivilFromDays(t.firstPayment).d;
  t.oddDays = std::stoi(KeyOf(file, "oddy"));
  t.loanCents = std::stoll(KeyOf(file, "prin"));
  t.rate = std::stod(KeyOf(file, "lnrt")) / 10000;
  t.interestOnly = std::stoi(KeyOf(file, "intonly"));
  t.interestFree = t.interestOnly > 0 ? 0 : std::stoi(KeyOf(file, "noint"));
  return t;
}

// Unrounded interest on `balance` at `ratePercent` for `days` days.
inline double Interest(const Terms& t, double balance, double ratePercent, long long days) {
  if (days <= 0) return 0;
  if (t.basis != 0) return balance * ratePercent / 100 / (t.basis == 1 ? 365 : 360) * static_cast<double>(days);
  const double period = t.canadian ? std::pow(1 + ratePercent / 200, 2.0 / t.periodsPerYear) - 1
                                   : ratePercent / 100 / t.periodsPerYear;
  const double daily = t.canadian ? period / t.periodDays : ratePercent / 100 / 360;
  return static_cast<double>(days / t.periodDays) * balance * period +
         static_cast<double>(days % t.periodDays) * balance * daily;
}

// --- The rows as the steps leave them --------------------------------------

struct ModelRow {
  int shown;    // the date the row shows
  int through;  // the date its interest runs to
  bool inserted;
};

class Sequence {
 public:
  Sequence(const Terms& terms, const std::string& plain, unsigned seed, std::optional<int> answer)
      : t_(terms), random_(seed), answer_(answer), oddDaysBeyondDates_(terms.OddDaysBeyondDates()) {
    for (size_t payment = 1; payment <= PrintedRows(plain); ++payment) {
      const int date = ShownDate(PrintedRow(plain, payment)[0]);
      rows_.push_back({date, date, false});
    }
  }

  // A payment of `amount` inserted on `date`, which no row shows: the step.
  std::string Insert(int date, const std::string& amount) {
    size_t r = 0;
    while (r < rows_.size() && std::min(rows_[r].shown, rows_[r].through) < date) ++r;
    rows_.insert(rows_.begin() + static_cast<long>(r), {date, date, true});
    return "--insert " + DateText(date) + "=" + amount;
  }
  // Row r (from 0) due on `date`: the step.
  std::string Move(size_t r, int date) { return MoveDate(r, date); }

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
  int OddDaysBeyondDates() const { return oddDaysBeyondDates_; }
  // Whether the rows the steps left are printed where the steps put them: a
  // rate of 0 for every later payment pays the loan off early and drops the
  // payments inserted after that, which the rate typed back does not bring
  // back.
  bool Follows(const std::string& out) const {
    for (size_t r = 0; r < rows_.size() && r < PrintedRows(out); ++r)
      if (ShownDate(PrintedRow(out, r + 1)[0]) != rows_[r].shown) return false;
    return true;
  }

 private:
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  int Early() const { return std::min<int>(12, static_cast<int>(rows_.size()) - 1); }
  int RegularBefore(size_t r) const {
    int regular = 0;
    for (size_t i = 0; i < r; ++i) regular += rows_[i].inserted ? 0 : 1;
    return regular;
  }
  bool InterestOnly(size_t r) const { return !rows_[r].inserted && RegularBefore(r) < t_.interestOnly; }
  bool FirstScheduled(size_t r) const { return !rows_[r].inserted && RegularBefore(r) == 0; }
  // A date strictly between `after` and `before`, or 0.
  int Between(int after, int before) {
    if (before - after < 2) return 0;
    return after + 1 + Pick(before - after - 1);
  }
  std::string Row(size_t r) const { return std::to_string(r + 1); }
  std::string Rate() { return std::vector<std::string>{"5.25", "6.5", "7.75", "8"}[Pick(4)]; }

  // Row r due on `date`, an interest-only one too, its interest following
  // the days: a first scheduled payment moved on 30-day months goes through
  // the first-payment dialog, the first such dialog taking the answer given,
  // every other the odd days the new date implies. The date it has typed
  // again changes nothing.
  std::string MoveDate(size_t r, int date) {
    if (date == rows_[r].shown) return "--edit " + Row(r) + ":1=" + DateText(date);
    rows_[r].shown = date;
    rows_[r].through = date;
    if (FirstScheduled(r) && t_.basis == 0) {
      const int implied = static_cast<int>(t_.Days(t_.funded, date) - t_.periodDays);
      if (t_.interestFree == 0) oddDaysBeyondDates_ = answer_ ? *answer_ - implied : 0;
      answer_.reset();
    }
    return "--edit " + Row(r) + ":1=" + DateText(date);
  }

  std::string Next() {
    const size_t r = static_cast<size_t>(Pick(Early()));
    const std::string forAll = Pick(2) ? "+" : "";
    switch (Pick(8)) {
      case 0: return "--edit " + Row(r) + ":2=" + Rate() + forAll;
      case 1:
        return "--edit " + Row(r) + ":2=0" + forAll + " --edit " + Row(r) + ":2=" + Rate() + forAll;
      case 2: {  // the row's date
        // Whether an interest-only first payment moved asks about the odd
        // days is not told: its dates must imply them.
        if (FirstScheduled(r) && InterestOnly(r) && oddDaysBeyondDates_ != 0) return "";
        const int after = r == 0 ? t_.funded : std::max(rows_[r - 1].shown, rows_[r - 1].through);
        const int date = Between(InterestOnly(r) ? after : std::max(after, rows_[r].shown - 40), rows_[r + 1].shown);
        return date == 0 ? "" : MoveDate(r, date);
      }
      case 3: {  // the first scheduled payment's date
        size_t first = 0;
        while (first + 1 < rows_.size() && !FirstScheduled(first)) ++first;
        if (first + 1 >= rows_.size()) return "";
        const int after = first == 0 ? t_.funded : std::max(rows_[first - 1].shown, rows_[first - 1].through);
        const int date = Between(after, rows_[first + 1].shown);
        return date == 0 ? "" : MoveDate(first, date);
      }
      case 4: {  // a payment inserted after row r
        const int date = Between(std::max(rows_[r].shown, rows_[r].through),
                                 std::min(rows_[r + 1].shown, rows_[r + 1].through));
        return date == 0 ? "" : Insert(date, "500");
      }
      case 5: {  // a payment inserted before the first one
        const int date = Between(t_.funded, std::min(rows_[0].shown, rows_[0].through));
        return date == 0 ? "" : Insert(date, "500");
      }
      case 6:  // a deleted first payment leaves its odd days to the next
        rows_.erase(rows_.begin() + static_cast<long>(r));
        return "--delete " + Row(r);
      default:  // an amount received for an interest-only payment, the rest to the principal
        if (!InterestOnly(r)) return "";
        return "--edit " + Row(r) + ":3=" + std::to_string(700 + Pick(300)) + ".25";
    }
  }

  Terms t_;
  std::mt19937 random_;
  std::optional<int> answer_;  // the first-payment dialog's odd days; as it opens when none
  int oddDaysBeyondDates_;
  std::vector<ModelRow> rows_;
};

// An amount to the cent, its sign before it.
inline std::string AmountText(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", amount);
  return text;
}

// What is wrong with the printed rows' interest; "" when nothing.
inline std::string AccrualFault(const Terms& t, const Sequence& sequence, const std::string& out) {
  const bool oddDays = t.basis == 0 && t.interestFree == 0;
  const double funded = static_cast<double>(t.loanCents) / 100;
  // The odd days the loan gives beyond its dates, on the amount funded; the
  // first period starts that many days before the funding date.
  const long long beyond = oddDays ? sequence.OddDaysBeyondDates() : 0;
  const long long start = t.Counted(t.funded) - beyond;
  int regular = 0;
  for (size_t r = 0; r < PrintedRows(out); ++r) {
    const std::vector<std::string> row = PrintedRow(out, r + 1);
    // A payment inserted before the last interest-free one is free of interest too.
    const bool free = regular < t.interestFree;
    const bool firstPeriod = regular == 0;
    const bool first = firstPeriod && !sequence.Inserted(r);
    if (!sequence.Inserted(r)) ++regular;
    const long long shown = ShownCents(row[3]);
    if (free) {
      if (shown != 0) return "interest-free payment " + std::to_string(r + 1) + " charges " + row[3];
      continue;
    }
    const double balance = static_cast<double>(r == 0 ? t.loanCents : ShownCents(PrintedRow(out, r)[7])) / 100;
    const int to = sequence.Through(r, out);
    const double rate = std::stod(row[1]);
    double interest = 0;
    std::string span;
    if (first && r == 0) {
      // Its regular period and the odd days, each rounded to the cent, as
      // the calculation charges them.
      const long long days = t.Days(t.funded, to);
      interest = (days < 0 ? -Interest(t, balance, rate, -days) : Interest(t, balance, rate, days)) +
                 (beyond < 0 ? -Interest(t, funded, rate, -beyond) : Interest(t, funded, rate, beyond));
      span = "from " + DateText(t.funded) + " to " + DateText(to) +
             (beyond != 0 ? " and " + std::to_string(beyond) + " odd days" : "");
    } else if (firstPeriod) {
      const long long from = r == 0 ? start : std::max(start, t.Counted(sequence.Through(r - 1, out)));
      interest = Interest(t, balance, rate, t.Counted(to) - from);
      span = std::to_string(std::max(0LL, t.Counted(to) - from)) + " days to " + DateText(to) +
             (from == start ? " from the first period's start, the funding date " + DateText(t.funded) + " less " +
                                  std::to_string(beyond) + " odd days"
                            : " from " + DateText(sequence.Through(r - 1, out)));
    } else {
      const int from = sequence.Through(r - 1, out);
      const long long days = t.Days(from, to);
      interest = days < 0 ? -Interest(t, balance, rate, -days) : Interest(t, balance, rate, days);
      span = "from " + DateText(from) + " to " + DateText(to);
    }
    if (std::fabs(interest * 100 - static_cast<double>(shown)) > (first && r == 0 && t.basis == 0 ? 1.0 : 0.5) + 1e-6)
      return "payment " + std::to_string(r + 1) + " (" + row[0] + ") charges " + row[3] + " " + span + " on " +
             AmountText(balance) + " at " + row[1] + " %, not " + AmountText(interest);
  }
  return "";
}

// Two edits of rows two or more apart, neither for later payments: a rate,
// and a date (the first payment's, through its dialog, now and then).
inline std::vector<std::string> CommutingSteps(const Terms& t, const std::string& plain, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  const int rows = static_cast<int>(PrintedRows(plain));
  const int rated = 2 + pick(std::max(1, std::min(6, rows - 5)));
  const int moved = pick(2) ? 1 : rated + 2 + pick(std::max(1, std::min(3, rows - rated - 2)));
  // Between the payments around it, the funding date before the first.
  const int before = moved == 1 ? t.funded - 1 : ShownDate(PrintedRow(plain, moved - 1)[0]);
  const int after = ShownDate(PrintedRow(plain, moved + 1)[0]);
  const int earliest = std::max(before + 1, ShownDate(PrintedRow(plain, moved)[0]) - 20);
  const int date = earliest + pick(std::max(1, after - earliest));
  return {"--edit " + std::to_string(rated) + ":2=7.25", "--edit " + std::to_string(moved) + ":1=" + DateText(date)};
}
