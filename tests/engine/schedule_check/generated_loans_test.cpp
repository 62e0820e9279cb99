// Generated loans of every kind, each taken through a few random steps, hold
// what an edit owes a build of the same terms: a deleted first payment leaves
// the rows a build of the terms on the form gives; a recalculation that
// changes no term changes no figure; steps that commute, and a save and open
// between steps, change nothing; every row charges its own days (the accrual
// model), nothing before the funding date and nothing below zero; and the
// last payment pays off wherever the build paid off.
//
// The loans come from a fixed seed, each from a seed of its own, so that a
// longer run (GENERATED_LOANS=count) checks the same loans first and more
// after them. A failure names the loan's keys, the steps and the row, which
// schedule-check reproduces.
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
constexpr size_t kDefaultLoans = 400;
constexpr size_t kShards = 20;

size_t LoanCount() {
  const char* count = std::getenv("GENERATED_LOANS");
  return count != nullptr && *count != '\0' ? std::strtoul(count, nullptr, 10) : kDefaultLoans;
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

// The keys as schedule-check's fixtures take them: "E1.vnx with prin=... ".
std::string Described(const Keys& keys) {
  std::string text = "E1.vnx with";
  for (const auto& [key, value] : keys) text += " " + key + "=" + value;
  return text;
}

// A loan of a random kind: frequency and basis, due day, odd days positive,
// none or negative, and the options that shape its rows.
GeneratedLoan Generate(unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  static const int frequencies[] = {0, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 13, 14, 15, 16, 17};
  const int frequency = frequencies[pick(static_cast<int>(std::size(frequencies)))];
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
  const int rate = 10000 + 125 * pick(1040);  // 1 % to 14 % in eighths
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
  switch (pick(9)) {
    case 0:  // fixed principal payments, as many as the term's, the term given or not
      if (canadian) break;  // blended payments only
      Set(keys, "fixd", "1");
      if (pick(2)) Set(keys, "term", "0");
      Set(keys, "ppmt", std::to_string((cents + payments - 1) / payments));
      break;
    case 1:
    case 2: {  // a variable rate, its worst case projected or not, capped above or below
      const int cap = std::max(5000, rate + (pick(3) == 0 ? -1 : 1) * 125 * (8 + pick(40)));
      const int intervalYears = pick(2);
      Set(keys, "fixvar", "1");
      Set(keys, "vrt0", std::to_string(pick(2)));
      Set(keys, "vrt1", std::to_string(1 + pick(11)));
      Set(keys, "vrt2", std::to_string(intervalYears));
      Set(keys, "vrt3", std::to_string(intervalYears == 0 ? 3 + pick(9) : pick(2) * 6));
      Set(keys, "vrt4", std::to_string(cap));
      Set(keys, "vrt5", std::to_string(2500 + 2500 * pick(8)));
      Set(keys, "vrt6", pick(3) != 0 ? "1" : "0");
      break;
    }
    case 3:  // a balloon: a smaller payment, the schedule not extended
      Set(keys, "clcpmt", "0");
      Set(keys, "ppmt", std::to_string(static_cast<long long>(
                            interestOnly + (amortizing - interestOnly) * (0.3 + pick(60) / 100.0))));
      Set(keys, "xtnd", "0");
      break;
    case 4:  // a larger payment, paid off early
      Set(keys, "clcpmt", "0");
      Set(keys, "ppmt", std::to_string(static_cast<long long>(amortizing * (1.05 + pick(40) / 100.0))));
      break;
    case 5:
      Set(keys, "intonly", std::to_string(1 + pick(std::min(6, payments / 2))));
      break;
    case 6:
      Set(keys, "noint", std::to_string(1 + pick(3)));
      Set(keys, "eqpmt", std::to_string(pick(2)));
      break;
    default:
      break;
  }
  if (pick(4) == 0) {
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

// Where two printed schedules first differ, "" when they do not.
std::string FirstDifferentRow(const std::string& expected, const std::string& got) {
  const size_t rows = std::max(PrintedRows(expected), PrintedRows(got));
  for (size_t payment = 1; payment <= rows; ++payment)
    if (PrintedRow(expected, payment) != PrintedRow(got, payment))
      return "payment " + std::to_string(payment) + ": expected \"" + Joined(PrintedRow(expected, payment)) +
             "\", got \"" + Joined(PrintedRow(got, payment)) + "\"";
  return "";
}

// The first `count` printed rows, as printed.
std::string FirstRows(const std::string& out, size_t count) {
  const std::vector<std::string> lines = Split(out, "\r\n");
  std::string rows;
  for (size_t line = 0; line < count && line + 1 < lines.size(); ++line) rows += lines[line] + "\r\n";
  return rows;
}

// Whether the loan's last payment pays it off whatever the rows before it
// paid: a full last payment that leaves nothing owing as built. (Without it a
// deleted payment, or a smaller one, leaves its principal owing.)
bool PaysOff(const Keys& keys, const std::string& out) {
  const size_t rows = PrintedRows(out);
  const auto fullLast = std::find(keys.begin(), keys.end(), std::pair<std::string, std::string>{"bldu", "1"});
  return fullLast != keys.end() && rows > 0 && PrintedRow(out, rows)[7] == "0.00";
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

// The loan's file, its plain schedule and what the checks name it by.
struct Checked {
  const Scratch& scratch;
  GeneratedLoan loan;
  std::string path;
  Terms terms;
  CommandRun plain;
};

// The rate as typed again: without the zeros the cell shows after it, so
// that the editor takes it as a new text.
std::string TypedRate(std::string shown) {
  while (shown.ends_with("0")) shown.pop_back();
  if (shown.ends_with(".")) shown.pop_back();
  return shown;
}

// A recalculation that changes no term changes no figure: a row's own rate
// typed again, or set to 0 and typed back, for that row alone or, where every
// later row has it too, for every later payment. A schedule a delete left
// short of its term grows back to it, and its last row then pays as the others
// do: those rows alone may differ. (A rate of 0 pays the loan off early and
// drops the rows after; typed back, they grow back from the last row left,
// without the payments inserted among them or the dates moved, as a build
// would: so 0 only where no step inserted a payment or moved a date.)
void CheckRecalculationsChangeNothing(const Checked& c, const std::string& steps, const std::string& out,
                                      unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  const size_t rows = PrintedRows(out);
  const size_t payment = 1 + static_cast<size_t>(pick(static_cast<int>(std::min<size_t>(rows, 14))));
  const std::string rate = TypedRate(PrintedRow(out, payment)[1]);
  // Where the interest is above the payment, the program asks whether to
  // raise the payment, and the tool answers Yes.
  if (PrintedRow(out, payment)[4].starts_with("-")) return;
  bool sameLater = true;
  for (size_t later = payment + 1; later <= rows; ++later)
    sameLater = sameLater && PrintedRow(out, later)[1] == PrintedRow(out, payment)[1];
  const std::string forAll = sameLater && pick(2) ? "+" : "";
  const std::string cell = "--edit " + std::to_string(payment) + ":2=";
  std::vector<std::string> edits = {cell + rate + forAll};
  if (steps.find("--insert") == std::string::npos && steps.find(":1=") == std::string::npos)
    edits.push_back(cell + "0" + forAll + " " + cell + rate + forAll);
  for (const std::string& edit : edits) {
    const CommandRun again = RunLoan(c.path, steps + edit);
    ASSERT_EQ(again.exitCode, 0) << steps + edit << "\n" << again.out;
    const size_t compared = PrintedRows(again.out) > rows ? rows - 1 : std::max(rows, PrintedRows(again.out));
    EXPECT_EQ(FirstDifferentRow(FirstRows(out, compared), FirstRows(again.out, compared)), "") << steps + edit;
  }
}

// A delete of the first payment leaves on the form the next payment's date as
// the first, and the odd days it implies with those the user gave beyond the
// dates; a build of those terms gives the rows the delete leaves, but for the
// last one, which the build's extra payment follows.
void CheckDeletedFirstPayment(const Checked& c, unsigned seed) {
  SCOPED_TRACE("--delete 1");
  const CommandRun deleted = RunLoan(c.path, "--delete 1");
  ASSERT_EQ(deleted.exitCode, 0) << deleted.out;
  // Saved and opened again, and recalculated with nothing changed, it stays.
  EXPECT_EQ(FirstDifferentRow(deleted.out, RunLoan(c.path, "--delete 1 --save-reopen").out), "") << "with a save";
  CheckRecalculationsChangeNothing(c, "--delete 1 ", deleted.out, seed);
  if (PaysOff(c.loan.keys, c.plain.out)) {
    EXPECT_EQ(PrintedRow(deleted.out, PrintedRows(deleted.out))[7], "0.00") << "the last payment leaves money owing";
  }
  const int next = ShownDate(PrintedRow(c.plain.out, 2)[0]);
  Keys built = c.loan.keys;
  Set(built, "pmt1", StoredDateText(next));
  if (c.terms.basis == 0)
    Set(built, "oddy",
        std::to_string(c.terms.oddDays + c.terms.Days(c.terms.firstPayment, next)));
  const CommandRun build = RunLoan(c.scratch.E1With("built.vnx", built), "");
  ASSERT_EQ(build.exitCode, 0) << Described(built) << "\n" << build.out;
  // What a build gives is no fault of the delete: a first period of two
  // years on exact days charges more interest than a payment pays.
  const std::string fault = RowFault(c.terms, deleted.out, NoneTyped);
  if (fault != RowFault(TermsOf(c.scratch.File("built.vnx")), build.out, NoneTyped)) {
    EXPECT_EQ(fault, "");
  }
  // The rows both have but the last, which pays off or stops short where the
  // build pays on; of that one its date, rate and interest. On a loan due on
  // a day the next payment's month lacks, the build is due on that month's
  // last day, so only its first row compares; and only rows before a rate
  // adjustment compare, which a build dates from its own first payment.
  const size_t rows = PrintedRows(deleted.out);
  const bool dueDayLacking = c.terms.periodDays >= 30 && !c.terms.weekly &&
                             CivilFromDays(next).d != CivilFromDays(c.terms.firstPayment).d;
  const size_t comparable = dueDayLacking ? std::min<size_t>(rows, 1) : rows;
  const std::string rate = PrintedRow(c.plain.out, 1)[1];
  size_t whole = 0;
  while (whole < comparable && PrintedRow(deleted.out, whole + 1)[1] == rate &&
         PrintedRow(build.out, whole + 1)[1] == rate)
    ++whole;
  if (whole == rows) --whole;
  EXPECT_EQ(FirstDifferentRow(FirstRows(build.out, whole), FirstRows(deleted.out, whole)), "")
      << "as built from " << Described(built);
  if (whole < comparable && PrintedRow(deleted.out, whole + 1)[1] == rate &&
      PrintedRow(build.out, whole + 1)[1] == rate) {
    const auto shown = [](const std::vector<std::string>& row) {
      return row[0] + " " + row[1] + " interest " + row[3];
    };
    EXPECT_EQ(shown(PrintedRow(deleted.out, whole + 1)), shown(PrintedRow(build.out, whole + 1)))
        << "payment " << whole + 1 << ", as built from " << Described(built);
  }
}

// A payment inserted after a row and that row's new date, in either order:
// the recalculation from the date passes over the inserted payment, which
// keeps what the user typed (on a fixed-principal loan its principal) as the
// insert took it after the date.
std::vector<std::string> InsertAndDateSteps(const std::string& plain, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) {
    return std::uniform_int_distribution<int>(0, std::max(below, 1) - 1)(random);
  };
  const int rows = static_cast<int>(PrintedRows(plain));
  const int moved = 2 + pick(std::min(6, rows - 3));
  const int before = ShownDate(PrintedRow(plain, moved - 1)[0]), due = ShownDate(PrintedRow(plain, moved)[0]);
  const int after = ShownDate(PrintedRow(plain, moved + 1)[0]);
  const int inserted = due + 1 + pick(after - due - 1);
  int date = before + 1 + pick(inserted - before - 2);
  if (date == due) date = before + 1;
  // Half the principal the row repays, 500.00 at least.
  const long long amount = std::max(ShownCents(PrintedRow(plain, moved)[4]) / 2, 50000LL);
  return {"--edit " + std::to_string(moved) + ":1=" + DateText(date),
          "--insert " + DateText(inserted) + "=" + TypedCents(amount)};
}

void CheckLoan(const Scratch& scratch, size_t index) {
  const unsigned seed = kSeed + static_cast<unsigned>(index);
  Checked c{scratch, Generate(seed), "", {}, {}};
  SCOPED_TRACE("generated loan " + std::to_string(index) + ": " + Described(c.loan.keys));
  c.path = scratch.E1With("loan.vnx", c.loan.keys);
  c.terms = TermsOf(c.path);
  c.plain = RunLoan(c.path, "");
  ASSERT_EQ(c.plain.exitCode, 0) << c.plain.out;
  ASSERT_GE(PrintedRows(c.plain.out), 2u) << c.plain.out;
  EXPECT_EQ(RowFault(c.terms, c.plain.out, NoneTyped), "") << "as built";
  const bool paysOff = PaysOff(c.loan.keys, c.plain.out);

  CheckDeletedFirstPayment(c, seed);
  CheckRecalculationsChangeNothing(c, "", c.plain.out, seed);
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
    EXPECT_EQ(PrintedRow(once.out, PrintedRows(once.out))[7], "0.00") << "the last payment leaves money owing";
  }
  EXPECT_EQ(FirstDifferentRow(once.out, RunLoan(c.path, SavedBetween(stepList)).out), "") << "with the saves";
  CheckRecalculationsChangeNothing(c, steps, once.out, seed + 1);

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
  const Scratch scratch;
  for (size_t index = GetParam(); index < LoanCount(); index += kShards) CheckLoan(scratch, index);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedLoans, testing::Range<size_t>(0, kShards));

}  // namespace
