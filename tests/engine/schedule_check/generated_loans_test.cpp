// Generated loans of every shape, each taken through steps that must leave
// what a build of the same terms gives:
// - a delete of the first payment leaves, row for row to the last one and as
//   many rows, what a build of the terms it leaves on the form gives; a delete
//   of a later row runs the schedule to its term or its payoff, as every
//   recalculation does;
// - a recalculation that changes no term changes no figure: a row's own rate
//   typed again for every later payment, or set to 0 and typed back, rows
//   grown back taking the rate in force, after a delete too;
// - a payment inserted before the first scheduled one, on loans with odd days
//   of either sign, gives the same rows whether the first payment is deleted
//   before or after, and those a build of the terms the delete leaves gives
//   with it: every day from the funding date charged once, on the balance
//   outstanding that day, the first scheduled payment paying what the build
//   gave it;
// - two or three payments inserted before the first scheduled one, on the
//   loan as generated or with odd days typed above or below those its dates
//   imply, give the same rows in every order, with saves between or
//   without, and with the first payment deleted before or after them: each
//   charged the days from the first period's start, none before it, the
//   first scheduled payment paying what the build gave it;
// - a payment typed on a row stays as typed, whether a row before it is
//   deleted before or after;
// - an interest-only payment moved to another date charges the days to it;
// - every row charges its own days (the accrual model), nothing before the
//   funding date and nothing below zero, and the last payment pays off
//   wherever the build paid off;
// - steps that commute, and a save and open between steps, change nothing.
//
// The loans come from a fixed seed, each from a seed of its own, so that a
// longer run (GENERATED_LOANS=count) checks the same loans first and more
// after them; the shapes are dealt in turn, so that any count from
// kShapeCount on (a short run under the sanitizers too) has every shape. A
// failure names the loan's keys, the steps and the row, which schedule-check
// reproduces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "accrual_model.h"
#include "command_run.h"
#include "loan_runs.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// The loans the normal run checks, and the tests they are dealt to, which
// ctest runs side by side.
constexpr size_t kDefaultLoans = 300;
constexpr size_t kShards = 20;

// The count GENERATED_LOANS gives, kDefaultLoans without it; nothing when it
// is no count.
std::optional<size_t> LoanCount() {
  const char* count = std::getenv("GENERATED_LOANS");
  if (count == nullptr || *count == '\0') return kDefaultLoans;
  const std::string digits = count;
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoul(digits);
}

std::string StoredDateText(int days) {
  const Civil c = CivilFromDays(days);
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(c.y) + "-" + two(c.m) + "-" + two(c.d);
}

// `date` moved by whole months, on the day it is due or its month's last.
int AddMonths(int date, int months, int dueDay) {
  const Civil c = CivilFromDays(date);
  const int index = c.y * 12 + (c.m - 1) + months;
  const int y = index / 12, m = index % 12 + 1;
  return DaysFromCivil(y, m, std::min(dueDay, MonthDays(y, m)));
}

// A number from 0 to below - 1; 0 when there is no choice.
int Pick(std::mt19937& random, int below) {
  return std::uniform_int_distribution<int>(0, std::max(below, 1) - 1)(random);
}

// What shapes a loan's rows. Loans paid off early pay more than the payment
// that amortizes them; a balloon pays less and leaves the rest to the last
// row; a worst case projects every adjustment to its cap.
enum class Shape {
  Plain,
  FixedPrincipal,
  WorstCase,
  VariableRate,
  Balloon,
  PaidOffEarly,
  InterestOnly,
  InterestFree,
  NoInterestWithEscrows,
};
constexpr size_t kShapeCount = 9;

struct GeneratedLoan {
  Keys keys;  // changed in E1.vnx
};

// `key` given `value`, where it is given or after the others.
void Set(Keys& keys, const std::string& key, const std::string& value) {
  const auto at = std::find_if(keys.begin(), keys.end(), [&key](const auto& kept) { return kept.first == key; });
  if (at == keys.end())
    keys.emplace_back(key, value);
  else
    at->second = value;
}

std::string ValueOf(const Keys& keys, const std::string& key) {
  const auto at = std::find_if(keys.begin(), keys.end(), [&key](const auto& kept) { return kept.first == key; });
  return at == keys.end() ? "" : at->second;
}

// The keys as schedule-check's fixtures take them: "E1.vnx with prin=... ".
std::string Described(const Keys& keys) {
  std::string text = "E1.vnx with";
  for (const auto& [key, value] : keys) text += " " + key + "=" + value;
  return text;
}

// A loan of `shape` and of a random kind: frequency and basis, due day, odd
// days positive, none or negative, escrows or none.
GeneratedLoan Generate(unsigned seed, Shape shape) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) { return Pick(random, below); };
  static const int frequencies[] = {0, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 13, 14, 15, 16, 17};
  int frequency = frequencies[pick(static_cast<int>(std::size(frequencies)))];
  // Canadian loans pay blended payments only.
  while (shape == Shape::FixedPrincipal && frequency > 10)
    frequency = frequencies[pick(static_cast<int>(std::size(frequencies)))];
  static const int codes[] = {1, 26, 12, 4, 2, 24, 24, 24, 24, 52, 0, 1, 2, 12, 26, 52, 260, 520};
  const int code = codes[frequency];
  const bool canadian = frequency > 10;
  const bool weekly = code > 24;
  const bool semiMonthly = code == 24;
  // Canadian and semi-monthly loans count 30-day months only, weekly and
  // bi-weekly ones exact days.
  const int basis = canadian || semiMonthly ? 0 : weekly ? 1 + pick(2) : std::vector<int>{0, 0, 1, 2}[pick(4)];
  // Now and then a loan of two or three payments, whose first deleted leaves
  // only the last.
  int payments = pick(12) == 0 ? 2 + pick(2) : 8 + pick(code == 1 ? 8 : 32);
  if (semiMonthly) payments += payments % 2;

  // The first payment on its due day, one period after the regular start;
  // funded on that start, before it (positive odd days) or after it
  // (negative ones).
  const int year = 2020 + pick(10);
  int firstPayment = 0, regularStart = 0;
  if (weekly) {
    const int periodDays = code == 26 || code == 260 ? 14 : 7;
    firstPayment = DaysFromCivil(year, 1 + pick(12), 1 + pick(28));
    regularStart = firstPayment - periodDays;
  } else if (semiMonthly) {
    static const int pairs[][2] = {{1, 16}, {5, 20}, {10, 25}, {15, 30}};
    const int* pair = pairs[frequency - 5];
    const int month = 1 + pick(12);
    const int due = pair[pick(2)];
    firstPayment = DaysFromCivil(year, month, std::min(due, MonthDays(year, month)));
    regularStart = due == pair[1] ? DaysFromCivil(year, month, pair[0])
                                  : AddMonths(DaysFromCivil(year, month, 1), -1, pair[1]);
  } else {
    static const int dueDays[] = {1, 1, 15, 28, 29, 30, 31};
    const int due = dueDays[pick(static_cast<int>(std::size(dueDays)))];
    int month = 1 + pick(12);
    while (MonthDays(year, month) < due) month = 1 + pick(12);
    firstPayment = DaysFromCivil(year, month, due);
    regularStart = AddMonths(firstPayment, -12 / code, due);
  }
  const int periodDays = weekly ? (code == 26 || code == 260 ? 14 : 7) : semiMonthly ? 15 : 360 / code;
  const int shift = std::min(periodDays - 2, 25);
  const int funded = std::vector<int>{0, -1, 1}[pick(3)] * (1 + pick(shift)) + regularStart;

  GeneratedLoan loan;
  Keys& keys = loan.keys;
  const long long cents = 500000 + pick(49500000);
  // 1 % to 14 % in eighths.
  const int rate = shape == Shape::NoInterestWithEscrows ? 0 : 10000 + 125 * pick(1040);
  const std::string term = std::to_string(weekly ? payments * (code == 26 || code == 260 ? 2 : 1)
                                          : semiMonthly ? payments / 2 : payments * 12 / code);
  keys = {{"prin", std::to_string(cents)},    {"lnrt", std::to_string(rate)},
          {"calc", std::to_string(basis)},    {"freq", std::to_string(frequency)},
          {"term", term},                     {"lndt", StoredDateText(funded)},
          {"pmt1", StoredDateText(firstPayment)}, {"bldu", std::to_string(pick(2))}};
  if (semiMonthly) Set(keys, "smdt", std::to_string(frequency - 4));

  // The periodic payment that amortizes the loan, near enough to choose a
  // smaller or a larger one.
  const double periodic = rate / 1e6 / (weekly ? 52.0 / (periodDays / 7) : code);
  const double amortizing = cents * periodic / (1 - std::pow(1 + periodic, -payments));
  // A period's interest at most, on exact days of a long period too.
  const double interestOnly = cents * periodic * 1.05;
  switch (shape) {
    case Shape::FixedPrincipal:  // as many payments as the term's, the term given or not
      Set(keys, "fixd", "1");
      if (pick(2)) Set(keys, "term", "0");
      Set(keys, "ppmt", std::to_string((cents + payments - 1) / payments));
      break;
    case Shape::WorstCase:
    case Shape::VariableRate: {  // capped above or below
      const int cap = std::max(5000, rate + (pick(3) == 0 ? -1 : 1) * 125 * (8 + pick(40)));
      const int intervalYears = pick(2);
      Set(keys, "fixvar", "1");
      Set(keys, "vrt0", std::to_string(pick(2)));
      Set(keys, "vrt1", std::to_string(1 + pick(11)));
      Set(keys, "vrt2", std::to_string(intervalYears));
      Set(keys, "vrt3", std::to_string(intervalYears == 0 ? 3 + pick(9) : pick(2) * 6));
      Set(keys, "vrt4", std::to_string(cap));
      Set(keys, "vrt5", std::to_string(2500 + 2500 * pick(8)));
      Set(keys, "vrt6", shape == Shape::WorstCase ? "1" : "0");
      break;
    }
    case Shape::Balloon:  // the schedule not extended
      Set(keys, "clcpmt", "0");
      Set(keys, "ppmt", std::to_string(static_cast<long long>(
                            interestOnly + (amortizing - interestOnly) * (0.3 + pick(60) / 100.0))));
      Set(keys, "xtnd", "0");
      break;
    case Shape::PaidOffEarly:
      Set(keys, "clcpmt", "0");
      Set(keys, "ppmt", std::to_string(static_cast<long long>(amortizing * (1.05 + pick(40) / 100.0))));
      break;
    case Shape::InterestOnly:
      Set(keys, "intonly", std::to_string(1 + pick(std::min(6, payments / 2))));
      break;
    case Shape::InterestFree:
      Set(keys, "noint", std::to_string(1 + pick(3)));
      Set(keys, "eqpmt", std::to_string(pick(2)));
      break;
    case Shape::Plain:
    case Shape::NoInterestWithEscrows:
      break;
  }
  if (shape == Shape::NoInterestWithEscrows) {
    Set(keys, "insesc", std::to_string(500 * (1 + pick(20))));
    Set(keys, "taxesc", std::to_string(1000 * pick(20)));
    Set(keys, "othesc", std::to_string(250 * (1 + pick(10))));
  } else if (pick(4) == 0) {
    Set(keys, "insesc", std::to_string(500 * pick(20)));
    Set(keys, "taxesc", std::to_string(1000 * pick(20)));
    Set(keys, "othesc", std::to_string(250 * pick(10)));
  }

  // Odd days on 30-day months: those the dates imply, now and then some of
  // the user's own beyond them.
  int oddDays = 0;
  if (basis == 0) {
    Terms t;
    t.weekly = weekly;
    t.periodDays = periodDays;
    t.dueDay = semiMonthly ? 30 : CivilFromDays(firstPayment).d;
    oddDays = static_cast<int>(t.Days(funded, firstPayment) - periodDays) + (pick(5) == 0 ? 1 + pick(15) : 0);
  }
  Set(keys, "oddy", std::to_string(oddDays));
  return loan;
}

// Each generated loan's steps and checks come from its own seed.
constexpr unsigned kSeed = 7919;

// Where two printed schedules first differ, the count of rows too; "" when
// they do not.
std::string FirstDifferentRow(const std::string& expected, const std::string& got) {
  const size_t rows = std::max(PrintedRows(expected), PrintedRows(got));
  const auto shown = [](const std::string& out, size_t payment) {
    return payment > PrintedRows(out) ? std::string("no row") : "\"" + Joined(PrintedRow(out, payment)) + "\"";
  };
  for (size_t payment = 1; payment <= rows; ++payment)
    if (PrintedRow(expected, payment) != PrintedRow(got, payment))
      return "payment " + std::to_string(payment) + " (of " + std::to_string(PrintedRows(expected)) +
             " rows expected, " + std::to_string(PrintedRows(got)) + " got): expected " + shown(expected, payment) +
             ", got " + shown(got, payment);
  return "";
}

// The first `count` printed rows, as printed.
std::string FirstRows(const std::string& out, size_t count) {
  const std::vector<std::string> lines = Split(out, "\r\n");
  std::string rows;
  for (size_t line = 0; line < count && line + 1 < lines.size(); ++line) rows += lines[line] + "\r\n";
  return rows;
}

int RowDate(const std::string& out, size_t payment) { return ShownDate(PrintedRow(out, payment)[0]); }
const std::string& LastBalance(const std::vector<std::string>& row) { return row[7]; }

// Whether the loan's last payment pays it off whatever the rows before it
// paid: a full last payment that leaves nothing owing as built. (Without it a
// deleted payment, or a smaller one, leaves its principal owing.)
bool PaysOff(const Keys& keys, const std::string& out) {
  const size_t rows = PrintedRows(out);
  return ValueOf(keys, "bldu") == "1" && rows > 0 && LastBalance(PrintedRow(out, rows)) == "0.00";
}

// What is wrong with rows no payment was typed for (`typed` says which were):
// interest below zero; principal below zero on a row of one regular period
// at no more than the loan's rate (a longer span, after a delete or a date
// moved on, or a higher rate may rightly charge more than the payment); or a
// payment inserted before the first scheduled one charged interest from
// before the funding date.
std::string RowFault(const Terms& t, const std::string& out, const std::function<bool(size_t)>& typed) {
  double mostRate = 0, charged = 0;
  long long mostBalance = t.loanCents;
  int regular = 0;
  // A regular period's days, on exact days the longest months'.
  const long long period = t.basis != 0 && !t.weekly ? t.periodDays * 365 / 360 + 3 : t.periodDays;
  for (size_t r = 0; r < PrintedRows(out); ++r) {
    const std::vector<std::string> row = PrintedRow(out, r + 1);
    const std::string name = "payment " + std::to_string(r + 1) + " (" + row[0] + ")";
    if (row[3].starts_with("-")) return name + " charges interest " + row[3];
    const int through = ShownDate(row[0]);
    const long long span = r == 0 ? t.Days(t.funded, through) - std::max(0, t.oddDays)
                                  : t.Days(ShownDate(PrintedRow(out, r)[0]), through);
    const bool interestOnly = !typed(r) && regular < t.interestOnly;
    const bool rateAbove = std::stod(row[1]) > t.rate + 1e-9;
    if (row[4].starts_with("-") && !typed(r) && !interestOnly && !rateAbove && span <= period)
      return name + " repays principal " + row[4];
    if (regular > 0 || !typed(r)) {
      ++regular;
      continue;
    }
    // An inserted payment before the first scheduled one: with those before
    // it, no more than the highest balance earns from the funding date at
    // the highest rate, with the odd days the form gives beyond those the
    // dates imply; a cent a row for rounding.
    mostRate = std::max(mostRate, std::stod(row[1]));
    if (r > 0) mostBalance = std::max(mostBalance, ShownCents(PrintedRow(out, r)[7]));
    charged += static_cast<double>(ShownCents(row[3]));
    const long long days = t.Days(t.funded, through) + std::max(0, t.OddDaysBeyondDates());
    const double most = Interest(t, static_cast<double>(mostBalance) / 100, mostRate, days) * 100 + 1.0 + r;
    if (charged > most)
      return name + " brings the interest to " + ShownAmount(static_cast<long long>(charged)) + ", more than " +
             std::to_string(days) + " days from the funding date " + DateText(t.funded) + " charge";
  }
  return "";
}

// The rows as built: every row the program's own.
bool NoneTyped(size_t) { return false; }

// The rate as typed again: without the zeros the cell shows after it, so
// that the editor takes it as a new text.
std::string TypedRate(std::string shown) {
  while (shown.ends_with("0")) shown.pop_back();
  if (shown.ends_with(".")) shown.pop_back();
  return shown;
}

// A change that changes nothing and recalculates every row after it: a row's
// own rate typed again for every later payment, on a row from which every
// later row has that rate and which charges no more interest than it pays
// (else the program asks whether to raise the payment); "" where there is
// none.
std::string ChangingNothing(const std::string& out, std::mt19937& random) {
  const size_t rows = PrintedRows(out);
  if (rows < 2) return "";
  const std::string rate = PrintedRow(out, rows)[1];
  size_t from = rows;
  while (from > 1 && PrintedRow(out, from - 1)[1] == rate) --from;
  std::vector<size_t> payments;
  for (size_t payment = from; payment < rows; ++payment)
    if (!PrintedRow(out, payment)[4].starts_with("-")) payments.push_back(payment);
  if (payments.empty()) return "";
  const size_t payment = payments[static_cast<size_t>(Pick(random, static_cast<int>(payments.size())))];
  return "--edit " + std::to_string(payment) + ":2=" + TypedRate(rate) + "+";
}

// A change and its undoing, which leave the rows as they were: a row's rate
// set to 0 and typed back, the last row's, whose 0 may grow a row back, or
// an early one's, for every later payment too where every later row has it;
// or, with `payment`, an early row's payment typed to pay off nearly all the
// loan, dropping the rows after, and typed back, growing them back. "" where
// the row charges more interest than it pays, no interest at all, or pays no
// more than the interest.
std::string ChangedAndBack(const std::string& out, int interestOnly, bool payment, std::mt19937& random) {
  const size_t rows = PrintedRows(out);
  const int way = Pick(random, payment ? 3 : 2);
  const size_t early = std::min<size_t>(rows, 14);
  if (way == 2) {
    const size_t first = static_cast<size_t>(interestOnly) + 1;
    if (first >= early) return "";
    const size_t typed = first + 1 + static_cast<size_t>(Pick(random, static_cast<int>(early - first)));
    const std::vector<std::string> row = PrintedRow(out, typed);
    const long long most = ShownCents(PrintedRow(out, typed - 1)[7]) * 9 / 10;
    if (row[4].starts_with("-") || most < 2 * ShownCents(row[2])) return "";
    const std::string cell = "--edit " + std::to_string(typed) + ":3=";
    return cell + TypedCents(most) + " " + cell + TypedCents(ShownCents(row[2]));
  }
  const size_t row = way == 0 ? rows : 1 + static_cast<size_t>(Pick(random, static_cast<int>(early)));
  const std::string rate = TypedRate(PrintedRow(out, row)[1]);
  if (PrintedRow(out, row)[4].starts_with("-") || rate == "0") return "";
  bool sameLater = true;
  for (size_t later = row + 1; later <= rows; ++later)
    sameLater = sameLater && PrintedRow(out, later)[1] == PrintedRow(out, row)[1];
  const std::string forAll = sameLater && row < rows && Pick(random, 2) ? "+" : "";
  const std::string cell = "--edit " + std::to_string(row) + ":2=";
  return cell + "0" + forAll + " " + cell + rate + forAll;
}

// The loan's file, its plain schedule, the build of the terms a delete of the
// first payment leaves, and what the checks name them by.
struct Checked {
  const Scratch& scratch;
  GeneratedLoan loan;
  std::string path;
  Terms terms;
  CommandRun plain;
  // The terms a delete of the first payment leaves on the form, built:
  // absent where the loan is due on a day the next payment's month lacks,
  // whose build is due on that month's last day.
  std::optional<Keys> built;
  std::string builtPath;
  CommandRun build;
};

// A recalculation that changes no term changes no figure, and runs the
// schedule to its term or its payoff, as the steps before it left it: a save
// and a change that changes nothing; and a change and its undoing, the rows
// grown back taking the rate in force. (A rate of 0 for every later payment,
// or a payment of nearly all the loan, pays it off early and drops the rows
// after; undone, they grow back from the last row left, without the payments
// inserted among them or the dates moved, as a build would: so only where no
// step inserted a payment or moved a date, and a payment only where no step
// typed a cell, whose value the rows grown back do not have.)
void CheckChangesNothing(const Checked& c, const std::string& steps, const std::string& out, unsigned seed) {
  std::mt19937 random(seed);
  const std::string nothing = ChangingNothing(out, random);
  std::string recalculated = out;
  if (!nothing.empty()) {
    const std::string options = steps + "--save-reopen " + nothing;
    const CommandRun again = RunLoan(c.path, options);
    ASSERT_EQ(again.exitCode, 0) << options << "\n" << again.out;
    EXPECT_EQ(FirstDifferentRow(out, again.out), "") << options << ": a save and a change that changes nothing";
    recalculated = again.out;
  }
  if (steps.find("--insert") != std::string::npos || steps.find(":1=") != std::string::npos) return;
  const bool typed = steps.find("--edit") != std::string::npos;
  const std::string undone = ChangedAndBack(out, c.terms.interestOnly, !typed, random);
  if (undone.empty()) return;
  const CommandRun again = RunLoan(c.path, steps + undone);
  ASSERT_EQ(again.exitCode, 0) << steps + undone << "\n" << again.out;
  EXPECT_EQ(FirstDifferentRow(recalculated, again.out), "")
      << steps + undone << ": a change undone, against "
      << (nothing.empty() ? "the steps alone" : "the change that changes nothing");
}

// A delete of the first payment leaves on the form the next payment's date
// as the first, and the odd days it implies with those the user gave beyond
// the dates: a build of those terms gives the rows the delete leaves, to the
// last row, and as many.
void CheckDeletedFirstPayment(Checked& c, unsigned seed) {
  SCOPED_TRACE("--delete 1");
  const CommandRun deleted = RunLoan(c.path, "--delete 1");
  ASSERT_EQ(deleted.exitCode, 0) << deleted.out;
  EXPECT_EQ(FirstDifferentRow(deleted.out, RunLoan(c.path, "--delete 1 --save-reopen").out), "") << "with a save";
  if (PaysOff(c.loan.keys, c.plain.out)) {
    EXPECT_EQ(LastBalance(PrintedRow(deleted.out, PrintedRows(deleted.out))), "0.00")
        << "the last payment leaves money owing";
  }
  const int next = RowDate(c.plain.out, 2);
  Keys built = c.loan.keys;
  Set(built, "pmt1", StoredDateText(next));
  if (c.terms.basis == 0)
    Set(built, "oddy", std::to_string(c.terms.oddDays + c.terms.Days(c.terms.firstPayment, next)));
  c.builtPath = c.scratch.E1With("built.vnx", built);
  c.build = RunLoan(c.builtPath, "");
  ASSERT_EQ(c.build.exitCode, 0) << Described(built) << "\n" << c.build.out;
  // What a build gives is no fault of the delete: a first period of two
  // years on exact days charges more interest than a payment pays.
  const std::string fault = RowFault(c.terms, deleted.out, NoneTyped);
  if (fault != RowFault(TermsOf(c.builtPath), c.build.out, NoneTyped)) {
    EXPECT_EQ(fault, "");
  }
  const bool dueDayLacking = c.terms.periodDays >= 30 && !c.terms.weekly &&
                             CivilFromDays(next).d != CivilFromDays(c.terms.firstPayment).d;
  if (dueDayLacking) {
    // Only the first row and the count of rows compare.
    EXPECT_EQ(FirstDifferentRow(FirstRows(c.build.out, 1), FirstRows(deleted.out, 1)), "")
        << "as built from " << Described(built);
    EXPECT_EQ(PrintedRows(deleted.out), PrintedRows(c.build.out)) << "rows, as built from " << Described(built);
  } else {
    c.built = built;
    EXPECT_EQ(FirstDifferentRow(c.build.out, deleted.out), "") << "as built from " << Described(built);
  }
  CheckChangesNothing(c, "--delete 1 ", deleted.out, seed);
}

// A payment typed on a later row and a row before it deleted, in either
// order with a save between: the payment stays as typed, and the delete runs
// the schedule to its term or its payoff.
void CheckTypedPaymentAndDelete(const Checked& c, unsigned seed) {
  std::mt19937 random(seed);
  const int rows = static_cast<int>(PrintedRows(c.plain.out));
  // A row past the interest-only ones, whose payment is a payment, leaving
  // owing more than the payment typed could pay off (which would take what
  // is owed instead).
  std::vector<int> payments;
  for (int payment = std::max(3, c.terms.interestOnly + 2); payment <= std::min(rows - 1, 24); ++payment)
    if (ShownCents(PrintedRow(c.plain.out, static_cast<size_t>(payment))[7]) >=
        4 * ShownCents(PrintedRow(c.plain.out, static_cast<size_t>(payment))[2]))
      payments.push_back(payment);
  if (payments.empty()) return;
  const int typed = payments[static_cast<size_t>(Pick(random, static_cast<int>(payments.size())))];
  const int deleted = 1 + Pick(random, typed - 1);
  const long long cents = ShownCents(PrintedRow(c.plain.out, static_cast<size_t>(typed))[2]);
  const std::string amount = TypedCents(cents + cents * (20 + Pick(random, 60)) / 100 + 1);
  const std::string editFirst = "--edit " + std::to_string(typed) + ":3=" + amount + " --delete " +
                                std::to_string(deleted);
  const std::string deleteFirst = "--delete " + std::to_string(deleted) + " --save-reopen --edit " +
                                  std::to_string(typed - 1) + ":3=" + amount;
  SCOPED_TRACE(editFirst);
  const CommandRun edited = RunLoan(c.path, editFirst);
  ASSERT_EQ(edited.exitCode, 0) << edited.out;
  const size_t left = PrintedRows(edited.out);
  EXPECT_TRUE(left >= PrintedRows(c.plain.out) || LastBalance(PrintedRow(edited.out, left)) == "0.00")
      << "the delete stops at payment " << left << " of " << PrintedRows(c.plain.out) << " with "
      << LastBalance(PrintedRow(edited.out, left)) << " owing";
  const CommandRun other = RunLoan(c.path, deleteFirst);
  ASSERT_EQ(other.exitCode, 0) << deleteFirst << "\n" << other.out;
  EXPECT_EQ(FirstDifferentRow(other.out, edited.out), "") << "against " << deleteFirst;
}

// A payment inserted before the first scheduled payment, the first payment
// deleted before or after it: the same rows either way, and those of the
// build of the terms the delete leaves with the payment inserted. There every
// day from the funding date is charged once, on the balance outstanding that
// day, and the first scheduled payment pays what the build gave it.
void CheckInsertBeforeFirstPayment(const Checked& c, unsigned seed) {
  std::mt19937 random(seed);
  const int first = RowDate(c.plain.out, 1), second = RowDate(c.plain.out, 2);
  if (second - c.terms.funded < 3) return;
  int date = c.terms.funded + 1 + Pick(random, second - c.terms.funded - 1);
  if (date == first) date = first - 1 > c.terms.funded ? first - 1 : first + 1;
  // From half a payment to one and a half, no more than half what the
  // first payment leaves owing.
  const long long cents = std::max(
      std::min(ShownCents(PrintedRow(c.plain.out, 2)[2]) * (50 + Pick(random, 100)) / 100 + Pick(random, 100),
               ShownCents(PrintedRow(c.plain.out, 1)[7]) / 2),
      100LL);
  const std::string insert = "--insert " + DateText(date) + "=" + TypedCents(cents);
  const std::string insertFirst = insert + (date < first ? " --delete 2" : " --delete 1");
  const std::string deleteFirst = "--delete 1 --save-reopen " + insert;
  SCOPED_TRACE(insertFirst);
  const CommandRun inserted = RunLoan(c.path, insertFirst);
  ASSERT_EQ(inserted.exitCode, 0) << inserted.out;
  const CommandRun other = RunLoan(c.path, deleteFirst);
  ASSERT_EQ(other.exitCode, 0) << deleteFirst << "\n" << other.out;
  EXPECT_EQ(FirstDifferentRow(inserted.out, other.out), "") << "against " << deleteFirst;
  if (!c.built) return;

  const Terms terms = TermsOf(c.builtPath);
  Sequence sequence(terms, c.build.out, seed, std::nullopt);
  const std::string step = sequence.Insert(date, TypedCents(cents));
  const CommandRun build = RunLoan(c.builtPath, step);
  ASSERT_EQ(build.exitCode, 0) << step << "\n" << build.out;
  EXPECT_EQ(FirstDifferentRow(build.out, inserted.out), "") << "against " << step << " on " << Described(*c.built);
  EXPECT_EQ(AccrualFault(terms, sequence, build.out), "") << step << " on " << Described(*c.built);
  EXPECT_EQ(RowFault(terms, build.out, [](size_t r) { return r == 0; }), "") << step << " on " << Described(*c.built);
  // An interest-only payment is its interest, a fixed-principal one its
  // principal and the interest; a payment that pays the loan off pays what
  // is owed.
  if (terms.interestOnly == 0 && ValueOf(c.loan.keys, "fixd") != "1" && PrintedRows(build.out) > 2 &&
      LastBalance(PrintedRow(build.out, 2)) != "0.00") {
    EXPECT_EQ(PrintedRow(build.out, 2)[2], PrintedRow(c.build.out, 1)[2])
        << "the first scheduled payment after " << step << " on " << Described(*c.built);
  }
}

// The loan as generated, or, on 30-day months, with odd days typed above or
// below those its dates imply (one of the three by the seed): its file,
// named `name`; nothing where the odd days cannot go below.
std::optional<std::string> WithOddDaysTyped(const Checked& c, const std::string& name, std::mt19937& random) {
  const int way = Pick(random, 3);
  const Terms& t = c.terms;
  if (way == 0 || t.basis != 0 || t.interestFree != 0) return c.path;
  const int implied = t.oddDays - t.OddDaysBeyondDates();
  // No odd days take more than the period off the first payment.
  const int fewest = -t.periodDays;
  const int typed = way == 1 ? implied + 1 + Pick(random, 15)
                             : implied - 1 - Pick(random, std::min(15, implied - fewest));
  if (typed < fewest) return std::nullopt;
  Keys keys = c.loan.keys;
  Set(keys, "oddy", std::to_string(typed));
  return c.scratch.E1With(name, keys);
}

// Two or three payments inserted before the first scheduled one, in every
// order, on the loan as generated or with odd days typed above or below
// those its dates imply: every order gives the same rows, with a save after
// every step too, and so does the first payment deleted before the inserts
// or after them. Each row is charged its own days from the first period's
// start (the accrual model), nothing below zero and, where the payment is
// the loan's, the first scheduled one pays what the build gave it.
void CheckInsertsBeforeFirstPayment(const Checked& c, unsigned seed) {
  std::mt19937 random(seed);
  const std::optional<std::string> path = WithOddDaysTyped(c, "typed_odd_days.vnx", random);
  if (!path) return;
  const Terms terms = TermsOf(*path);
  SCOPED_TRACE("odd days " + std::to_string(terms.oddDays));
  const CommandRun plain = *path == c.path ? c.plain : RunLoan(*path, "");
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  if (PrintedRows(plain.out) < 3) return;
  const int first = RowDate(plain.out, 1);
  // Dates apart from one another between the funding date and the first
  // payment; from half a payment to one and a half, no more between them
  // than half what the first payment leaves owing.
  const int count = 2 + Pick(random, 2);
  if (first - terms.funded <= count) return;
  std::vector<int> dates;
  while (static_cast<int>(dates.size()) < count) {
    const int date = terms.funded + 1 + Pick(random, first - terms.funded - 1);
    if (std::find(dates.begin(), dates.end(), date) == dates.end()) dates.push_back(date);
  }
  std::sort(dates.begin(), dates.end());
  const long long payment = ShownCents(PrintedRow(plain.out, 2)[2]);
  const long long most = ShownCents(PrintedRow(plain.out, 1)[7]) / (2 * count);
  Sequence sequence(terms, plain.out, seed, std::nullopt);
  std::vector<std::string> inserts;
  for (const int date : dates) {
    const long long cents = std::max(std::min(payment * (50 + Pick(random, 100)) / 100, most), 100LL);
    inserts.push_back(sequence.Insert(date, TypedCents(cents)));
  }

  const CommandRun inserted = RunLoan(*path, Joined(inserts));
  ASSERT_EQ(inserted.exitCode, 0) << Joined(inserts) << "\n" << inserted.out;
  SCOPED_TRACE(Joined(inserts));
  EXPECT_EQ(AccrualFault(terms, sequence, inserted.out), "");
  const auto typed = [count](size_t r) { return r < static_cast<size_t>(count); };
  EXPECT_EQ(RowFault(terms, inserted.out, typed), "");
  const std::vector<std::string> firstScheduled = PrintedRow(inserted.out, inserts.size() + 1);
  if (terms.interestOnly == 0 && ValueOf(c.loan.keys, "fixd") != "1" && LastBalance(firstScheduled) != "0.00") {
    EXPECT_EQ(firstScheduled[2], PrintedRow(plain.out, 1)[2]) << "the first scheduled payment";
  }

  std::vector<std::string> order = inserts;
  while (std::next_permutation(order.begin(), order.end())) {
    const CommandRun other = RunLoan(*path, Joined(order));
    ASSERT_EQ(other.exitCode, 0) << Joined(order) << "\n" << other.out;
    EXPECT_EQ(FirstDifferentRow(inserted.out, other.out), "") << "against " << Joined(order);
  }
  std::reverse(order.begin(), order.end());
  EXPECT_EQ(FirstDifferentRow(inserted.out, RunLoan(*path, SavedBetween(order)).out), "")
      << "against " << SavedBetween(order);

  // The first payment deleted after the inserts, or before them with a save
  // between: the payments inserted keep to the first period's start.
  const std::string deleteAfter = Joined(inserts) + "--delete " + std::to_string(inserts.size() + 1);
  const std::string deleteBefore = "--delete 1 --save-reopen " + Joined(order);
  const CommandRun after = RunLoan(*path, deleteAfter);
  ASSERT_EQ(after.exitCode, 0) << deleteAfter << "\n" << after.out;
  EXPECT_EQ(FirstDifferentRow(after.out, RunLoan(*path, deleteBefore).out), "")
      << deleteAfter << " against " << deleteBefore;
}

// An interest-only payment moved to another date is charged the days from
// the row before to it, and the next row the days after.
void CheckInterestOnlyDate(const Checked& c, unsigned seed) {
  std::mt19937 random(seed);
  const size_t rows = PrintedRows(c.plain.out);
  const size_t interestOnly = std::min<size_t>(static_cast<size_t>(c.terms.interestOnly), rows - 1);
  if (interestOnly == 0) return;
  size_t r = static_cast<size_t>(Pick(random, static_cast<int>(interestOnly)));
  // Whether the first payment moved asks about the odd days is not told:
  // the dates must imply them.
  if (r == 0 && c.terms.OddDaysBeyondDates() != 0) ++r;
  if (r + 1 >= rows) return;
  const int after = r == 0 ? c.terms.funded : RowDate(c.plain.out, r), before = RowDate(c.plain.out, r + 2);
  if (before - after < 3) return;
  int date = after + 1 + Pick(random, before - after - 1);
  if (date == RowDate(c.plain.out, r + 1)) date = date - 1 > after ? date - 1 : date + 1;
  Sequence sequence(c.terms, c.plain.out, seed, std::nullopt);
  const std::string step = sequence.Move(r, date);
  const CommandRun moved = RunLoan(c.path, step);
  ASSERT_EQ(moved.exitCode, 0) << step << "\n" << moved.out;
  EXPECT_EQ(AccrualFault(c.terms, sequence, moved.out), "") << step;
}

// A payment inserted after a row and that row's new date, in either order:
// the recalculation from the date passes over the inserted payment, which
// keeps what the user typed (on a fixed-principal loan its principal) as the
// insert took it after the date.
std::vector<std::string> InsertAndDateSteps(const std::string& plain, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) { return Pick(random, below); };
  const int rows = static_cast<int>(PrintedRows(plain));
  const int moved = 2 + pick(std::min(6, rows - 3));
  const int before = RowDate(plain, moved - 1), due = RowDate(plain, moved);
  const int after = RowDate(plain, moved + 1);
  const int inserted = due + 1 + pick(after - due - 1);
  int date = before + 1 + pick(inserted - before - 2);
  if (date == due) date = before + 1;
  // Half the principal the row repays, 500.00 at least.
  const long long amount = std::max(ShownCents(PrintedRow(plain, moved)[4]) / 2, 50000LL);
  return {"--edit " + std::to_string(moved) + ":1=" + DateText(date),
          "--insert " + DateText(inserted) + "=" + TypedCents(amount)};
}

// A rate in ten-thousandths of a percent as the schedule shows it.
std::string RatePercentShown(long long tenThousandths) {
  const std::string decimals = std::to_string(tenThousandths % 10000);
  return std::to_string(tenThousandths / 10000) + "." + std::string(4 - decimals.size(), '0') + decimals;
}

// A worst case whose steps reach its cap exactly, on the loan's own rate,
// change and dates, adjusted every period from the first on (every month
// where it is paid more often) so that the cap is reached, and held, early
// in the term: the build against an edit undone (a rate typed for payment 2
// and typed back), which recalculates from the rates as shown. The cap is
// one the steps' sum in binary fractions misses by a bit, where the first
// few steps give one (8.75 + 1 + 1 + 1 is not 11.75 to the last bit):
// whether the rate changes there, and so the payment, is the rate shown's.
// Every variable-rate loan is taken so, its rates projected.
void CheckWorstCaseAtItsCap(const Checked& c, unsigned seed) {
  if (ValueOf(c.loan.keys, "fixvar") != "1") return;
  std::mt19937 random(seed);
  Keys keys = c.loan.keys;
  const int monthsEach = c.terms.weekly || c.terms.periodsPerYear > 12 ? 1 : 12 / c.terms.periodsPerYear;
  for (const char* first : {"vrt0", "vrt2"}) Set(keys, first, std::to_string(monthsEach / 12));
  for (const char* first : {"vrt1", "vrt3"}) Set(keys, first, std::to_string(monthsEach % 12));
  Set(keys, "vrt6", "1");
  const long long rate = std::stoll(ValueOf(keys, "lnrt")), change = std::stoll(ValueOf(keys, "vrt5"));
  int steps = 1 + Pick(random, 3);
  for (int n = 1; n <= 4; ++n) {
    double sum = static_cast<double>(rate) / 1e6;
    for (int step = 0; step < n; ++step) sum = (sum * 100 + static_cast<double>(change) / 1e4) * 0.01;
    if (sum != static_cast<double>(rate + n * change) / 1e6) {
      steps = n;
      break;
    }
  }
  Set(keys, "vrt4", std::to_string(rate + steps * change));
  const std::string path = c.scratch.E1With("capped.vnx", keys);
  SCOPED_TRACE("capped: " + Described(keys));
  const CommandRun built = RunLoan(path, "");
  ASSERT_EQ(built.exitCode, 0) << built.out;
  if (PrintedRows(built.out) < 3) return;
  const std::string shown = PrintedRow(built.out, 2)[1];
  const std::string other = TypedRate(RatePercentShown(ShownCents(shown) + 1000));
  const std::string undone = "--edit 2:2=" + other + " --edit 2:2=" + TypedRate(shown);
  const CommandRun again = RunLoan(path, undone);
  ASSERT_EQ(again.exitCode, 0) << undone << "\n" << again.out;
  EXPECT_EQ(FirstDifferentRow(built.out, again.out), "") << undone << ": the build against an edit undone";
}

// A payment typed for a row and every later one, large enough to pay the
// loan off a row or two after it, then an earlier row's rate set to 0 and
// typed back: every figure as after the typed payment alone. A payoff capped
// at the balance right after the typed row, paying no more than the payment
// before it, would be the same had the payment been typed for its row alone:
// the rows cannot tell which to grow back, and are not compared. (A
// fixed-principal loan types no payment for later rows.)
void CheckTypedForLaterThenUndone(const Checked& c, unsigned seed) {
  if (ValueOf(c.loan.keys, "fixd") == "1") return;
  std::mt19937 random(seed);
  const std::string& plain = c.plain.out;
  const int rows = static_cast<int>(PrintedRows(plain));
  const int first = std::max(3, c.terms.interestOnly + 3);
  if (rows < first + 2) return;
  const int typed = first + Pick(random, std::min(rows, 24) - first);
  const long long owed = ShownCents(PrintedRow(plain, static_cast<size_t>(typed - 1))[7]);
  const long long regular = ShownCents(PrintedRow(plain, static_cast<size_t>(typed))[2]);
  const long long amount = owed * (35 + Pick(random, 25)) / 100;
  if (amount <= regular + regular / 20) return;
  const int earlier = std::max(2, c.terms.interestOnly + 1) + Pick(random, typed - std::max(2, c.terms.interestOnly + 1));
  const std::string rate = TypedRate(PrintedRow(plain, static_cast<size_t>(earlier))[1]);
  if (rate == "0" || PrintedRow(plain, static_cast<size_t>(earlier))[4].starts_with("-")) return;

  const std::string typedFor = "--edit " + std::to_string(typed) + ":3=" + TypedCents(amount) + "+";
  const std::string cell = " --edit " + std::to_string(earlier) + ":2=";
  SCOPED_TRACE(typedFor + cell + "0" + cell + rate);
  const CommandRun alone = RunLoan(c.path, typedFor);
  ASSERT_EQ(alone.exitCode, 0) << alone.out;
  const CommandRun changed = RunLoan(c.path, typedFor + cell + "0");
  ASSERT_EQ(changed.exitCode, 0) << changed.out;
  const size_t left = PrintedRows(changed.out);
  if (left == static_cast<size_t>(typed) + 1 && LastBalance(PrintedRow(changed.out, left)) == "0.00" &&
      ShownCents(PrintedRow(changed.out, left)[2]) <= ShownCents(PrintedRow(changed.out, left - 2)[2]))
    return;
  const CommandRun undone = RunLoan(c.path, typedFor + cell + "0" + cell + rate);
  ASSERT_EQ(undone.exitCode, 0) << undone.out;
  EXPECT_EQ(FirstDifferentRow(alone.out, undone.out), "") << "a change undone after a payment typed for later rows";
}

void CheckLoan(const Scratch& scratch, size_t index) {
  const unsigned seed = kSeed + static_cast<unsigned>(index);
  Checked c{scratch, Generate(seed, static_cast<Shape>(index % kShapeCount)), "", {}, {}, std::nullopt, "", {}};
  SCOPED_TRACE("generated loan " + std::to_string(index) + ": " + Described(c.loan.keys));
  c.path = scratch.E1With("loan.vnx", c.loan.keys);
  c.terms = TermsOf(c.path);
  c.plain = RunLoan(c.path, "");
  ASSERT_EQ(c.plain.exitCode, 0) << c.plain.out;
  ASSERT_GE(PrintedRows(c.plain.out), 2u) << c.plain.out;
  EXPECT_EQ(RowFault(c.terms, c.plain.out, NoneTyped), "") << "as built";
  const bool paysOff = PaysOff(c.loan.keys, c.plain.out);

  CheckDeletedFirstPayment(c, seed);
  CheckInsertBeforeFirstPayment(c, seed + 1);
  CheckInsertsBeforeFirstPayment(c, seed + 6);
  CheckTypedPaymentAndDelete(c, seed + 2);
  CheckInterestOnlyDate(c, seed + 3);
  CheckChangesNothing(c, "", c.plain.out, seed + 4);
  // A worst case at its cap, and a payment typed for later rows outlasting
  // a change undone.
  CheckWorstCaseAtItsCap(c, seed + 6);
  CheckTypedForLaterThenUndone(c, seed + 7);
  // The random steps and the commuting ones want a few rows to work on.
  if (PrintedRows(c.plain.out) < 8) return;

  Sequence sequence(c.terms, c.plain.out, seed, std::nullopt);
  const std::vector<std::string> stepList = sequence.Steps(2 + static_cast<int>(index % 4));
  const std::string steps = Joined(stepList);
  SCOPED_TRACE(steps);
  const CommandRun once = RunLoan(c.path, steps);
  ASSERT_EQ(once.exitCode, 0) << once.out;
  const auto inserted = [&sequence](size_t r) { return sequence.Inserted(r); };
  if (sequence.Follows(once.out)) {
    EXPECT_EQ(AccrualFault(c.terms, sequence, once.out), "");
  }
  EXPECT_EQ(RowFault(c.terms, once.out, inserted), "");
  if (paysOff) {
    EXPECT_EQ(LastBalance(PrintedRow(once.out, PrintedRows(once.out))), "0.00")
        << "the last payment leaves money owing";
  }
  EXPECT_EQ(FirstDifferentRow(once.out, RunLoan(c.path, SavedBetween(stepList)).out), "") << "with the saves";
  CheckChangesNothing(c, steps, once.out, seed + 5);

  for (const std::vector<std::string>& pair :
       {CommutingSteps(c.terms, c.plain.out, seed), InsertAndDateSteps(c.plain.out, seed)}) {
    const CommandRun inOrder = RunLoan(c.path, pair[0] + " " + pair[1]);
    ASSERT_EQ(inOrder.exitCode, 0) << pair[0] << " " << pair[1] << "\n" << inOrder.out;
    EXPECT_EQ(FirstDifferentRow(inOrder.out, RunLoan(c.path, pair[1] + " " + pair[0]).out), "")
        << pair[0] << " and " << pair[1];
  }
}

class GeneratedLoans : public testing::TestWithParam<size_t> {};

// The loans dealt to this test, one in every kShards.
TEST_P(GeneratedLoans, HoldWhatABuildOfTheirTermsGives) {
  const std::optional<size_t> count = LoanCount();
  ASSERT_TRUE(count) << "GENERATED_LOANS=" << std::getenv("GENERATED_LOANS") << " is no count of loans";
  const Scratch scratch;
  for (size_t index = GetParam(); index < *count; index += kShards) CheckLoan(scratch, index);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedLoans, testing::Range<size_t>(0, kShards));

}  // namespace
