// Recalculating the rows after an insert, a delete or a cell edit.
#include <string>
#include <vector>

#include "cell_editor_fixture.h"
#include "date64.h"
#include "date_text.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include "colours.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "program_modes.h"
#include "recalc_schedule.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "ui.h"

namespace {

class RecalcSchedule_ : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }
  EditBench b;
};

struct LoanCase {
  const char* name;
  LoanTerms terms;
};

LoanTerms Terms(int freq, int calc, int term, std::array<int, 3> contract,
                std::array<int, 3> first) {
  LoanTerms t;
  t.freq = freq;
  t.calc = calc;
  t.term = term;
  std::copy(contract.begin(), contract.end(), t.lndt);
  std::copy(first.begin(), first.end(), t.pmt1);
  return t;
}

// The build charges one period's rate and the recalculation accrues the days of
// the period: at 6 % a balance of 28,822.00 earns exactly 72.055 in half a
// month, which the two computations round apart. These loans meet no such tie.
LoanTerms AtRate(LoanTerms t, long long rate) {
  t.lnrt = rate;
  return t;
}

LoanTerms WithEscrow(LoanTerms t) {
  t.insesc = 10000;
  t.othesc = 2500;
  return t;
}

const LoanCase UnchangedLoans[] = {
    {"Monthly360WithEscrow", WithEscrow(LoanTerms{})},
    {"Monthly365", Terms(FreqMonthly, Basis365x365, 360, {2024, 1, 1}, {2024, 2, 1})},
    {"Monthly365x360", Terms(FreqMonthly, Basis365x360, 240, {2024, 1, 1}, {2024, 2, 1})},
    {"MonthlyOn31st", Terms(FreqMonthly, Basis360x360, 360, {2023, 12, 31}, {2024, 1, 31})},
    {"Quarterly360", Terms(FreqQuarterly, Basis360x360, 360, {2024, 1, 1}, {2024, 4, 1})},
    {"SemiMonthly15th30th", AtRate(Terms(FreqSemiMonthly15th30th, Basis360x360, 240,
                                         {2024, 1, 15}, {2024, 1, 30}), 65000)},
    {"SemiMonthly1st16th", AtRate(Terms(FreqSemiMonthly1st16th, Basis360x360, 240,
                                        {2023, 12, 16}, {2024, 1, 1}), 65000)},
    {"Weekly365", Terms(FreqWeekly, Basis365x365, 2080, {2024, 1, 1}, {2024, 1, 8})},
    {"MonthlyCanadian", Terms(FreqMonthlyCdn, Basis360x360, 300, {2024, 1, 1}, {2024, 2, 1})},
    {"AnnualCanadian", Terms(FreqAnnualCdn, Basis360x360, 300, {2024, 1, 1}, {2025, 1, 1})},
};

class UnchangedSchedule : public testing::TestWithParam<LoanCase> {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }
};

// An edit that changes nothing leaves every later row as the build wrote it:
// interest by months and days, carried amounts, escrows and due dates agree
// with the first build on every frequency and basis.
TEST_P(UnchangedSchedule, RecalculatesToTheBuiltRows) {
  EditBench b;
  b.Calculate(GetParam().terms);
  const AmortizationGrid built = b.Grid();
  b.session.FormParam = FormParamValue::ModeChange;
  b.session.EditColumn = 3;
  RecalcSchedule(b.bench, b.edit, 3, false);
  ASSERT_EQ(b.Grid().RowCount(), built.RowCount());
  for (int r = 0; r <= built.HighestRow(); ++r)
    for (int column = ColDate; column <= ColStatus; ++column)
      ASSERT_EQ(b.Grid()[r][column], built[r][column]) << "row " << r << " column " << column;
  ExpectListMirrorsGrid(b);
  EXPECT_EQ(b.form.Text(GadgetGridCaption), CaptionScheduleModified);
  EXPECT_TRUE(b.program.GridModified);
  EXPECT_TRUE(b.program.SaveModifiedSchedule);
  EXPECT_TRUE(b.session.DataModified);
  EXPECT_FALSE(b.ui.PleaseWaitOpen());
  EXPECT_EQ(b.ui.Cursor(), CursorShape::Normal);
}

INSTANTIATE_TEST_SUITE_P(Loans, UnchangedSchedule, testing::ValuesIn(UnchangedLoans),
                         [](const auto& info) { return std::string(info.param.name); });

double Round(double x) { return CentsHalfAway(x); }

// Inserting before the sixth payment of a 360-payment loan whose ninth
// payment had its rate edited: a payment on June 16 that pays nothing and
// leaves its interest unpaid.
TEST_F(RecalcSchedule_, InsertGrowsTheScheduleAndCarriesUnpaidInterest) {
  b.Calculate(LoanTerms{});
  b.EditCell(8, 2, "6.5", false);
  ASSERT_EQ(b.Grid()[8][ColStatus], "2,16711680");

  const double before = b.Cell(4, ColBalance);
  const double accrued = Round(before * 0.06 / 360 * 15);
  const double inserted = before;
  InsertedPayment p{DateText(2024, 6, 16), "6.0000", "0.00", "0.00", "0.00", "0.00", "0.00",
                    StandardText(inserted), StandardText(accrued)};
  b.Insert(5, p);

  EXPECT_TRUE(b.ui.Asked().empty());
  ASSERT_EQ(b.Grid().RowCount(), 361);
  EXPECT_EQ(b.Grid()[5][ColStatus], "8,255");
  EXPECT_EQ(b.Grid()[5][ColBalance], StandardText(inserted));
  // Half a month on the inserted payment's balance, plus what it left unpaid.
  const double interest = Round(inserted * 0.06 / 360 * 15) + accrued;
  ExpectRow(b, 7, "2024-07-01", "599.55", StandardText(interest), StandardText(599.55 - interest),
            StandardText(inserted - (599.55 - interest)));
  EXPECT_EQ(b.Grid()[6][ColNoIntPaid], "0");
  EXPECT_EQ(b.Grid()[9][ColStatus], "2,16711680");
  EXPECT_EQ(b.Grid()[9][ColRate], "6.5000");
  EXPECT_EQ(b.Grid()[360][ColDate], DateText(2054, 1, 1));
  ExpectListMirrorsGrid(b);
}

// An inserted payment that paid none of its interest still pays none when an
// edit before it recomputes it: it carries all that accrues to it at the rate
// it has then, which is what marks it in the reports, and the next payment
// pays that with its own. An inserted payment at 0 % had nothing to leave
// unpaid: raised to 6.5 %, it pays its interest.
TEST_F(RecalcSchedule_, AnInsertedPaymentThatPaidNoInterestCarriesWhatItAccrues) {
  const struct {
    const char* name;
    const char* rate;     // the inserted payment's
    const char* carried;  // what the window recorded as left unpaid
    bool carries;
  } cases[] = {{"left unpaid at 6 %", "6.0000", "246.25", true}, {"at 0 %", "0.0000", "0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditBench b;
    b.Calculate(LoanTerms{});
    const double before = b.Cell(4, ColBalance);
    b.Insert(5, {DateText(2024, 6, 16), c.rate, "100.00", "0.00", "100.00", "0.00", "0.00",
                 StandardText(before - 100), c.carried});
    b.EditCell(2, 2, "6.5", true);
    const double balance = b.Cell(4, ColBalance);
    const double accrued = Round(balance * 0.065 / 360 * 15);
    const auto& inserted = b.Grid()[5];
    EXPECT_EQ(inserted[ColRate], "6.5000");
    EXPECT_EQ(inserted[ColInterest], c.carries ? "0.00" : StandardText(accrued));
    EXPECT_EQ(inserted[ColNoIntPaid], c.carries ? StandardText(accrued) : "0");
    const double after = CellNumber(inserted[ColBalance]);
    EXPECT_EQ(after, Round(balance - 100 + (c.carries ? 0 : accrued)));
    EXPECT_EQ(b.Grid()[6][ColInterest], StandardText(Round(after * 0.065 / 360 * 15) + (c.carries ? accrued : 0)));
    ExpectListMirrorsGrid(b);
  }
}

// A payment inserted before the first one that left its interest unpaid: the
// first scheduled payment pays it with its own half month, when the schedule
// is recalculated after the insert and when that payment is re-accrued after
// an edit of its own.
TEST_F(RecalcSchedule_, FirstPaymentPaysWhatAPaymentBeforeItLeftUnpaid) {
  b.Calculate(LoanTerms{});
  const double accrued = Round(100000 * 0.06 / 360 * 15);
  b.Insert(0, {DateText(2024, 1, 16), "6.0000", "0.00", "0.00", "0.00", "0.00", "0.00", "100,000.00",
               StandardText(accrued)});
  const double interest = Round(100000 * 0.06 / 360 * 15) + accrued;
  ExpectRow(b, 2, "2024-02-01", "599.55", StandardText(interest), StandardText(599.55 - interest),
            StandardText(100000 - (599.55 - interest)));
  b.EditCell(1, 3, "599.55", false);
  ExpectRow(b, 2, "2024-02-01", "599.55", StandardText(interest), StandardText(599.55 - interest),
            StandardText(100000 - (599.55 - interest)));
  ExpectListMirrorsGrid(b);
}

// Rows move up under list rows that showed other flags: each list row takes the
// colours of the payment now in its place, nothing of the one before.
TEST_F(RecalcSchedule_, DeleteMovesFlaggedRowsWithTheirColours) {
  b.Calculate(LoanTerms{});
  const std::string balance = b.Grid()[4][ColBalance];
  b.Insert(5, {DateText(2024, 6, 16), "6.0000", "0.00", "0.00", "0.00", "0.00", "0.00", balance,
               "0"});
  b.EditCell(6, 2, "6.25", false);
  b.Delete(4);
  EXPECT_EQ(b.Grid()[4][ColStatus], "8,255");
  EXPECT_EQ(b.Grid()[5][ColStatus], "2,16711680");
  ExpectListMirrorsGrid(b);
}

// A delete runs the schedule to its term, as every recalculation does: the
// row it takes away comes back at the end, which pays the loan off.
TEST_F(RecalcSchedule_, DeleteWithFullPayLastRunsToTheTermAndPaysOffOnTheLastRow) {
  LoanTerms t;
  t.bldu = 1;
  b.Calculate(t);
  const std::string lastDate = b.Grid()[359][ColDate];
  b.Delete(99);

  ASSERT_EQ(b.Grid().RowCount(), 360);
  // The payment now due after the deleted one accrues two months.
  EXPECT_EQ(b.Grid()[99][ColInterest], StandardText(Round(b.Cell(98, ColBalance) * 0.06 / 12 * 2)));
  EXPECT_EQ(b.Grid()[358][ColDate], lastDate);
  const auto& last = b.Grid()[359];
  EXPECT_EQ(last[ColDate], DateText(2054, 2, 1));
  EXPECT_EQ(last[ColBalance], "0.00");
  EXPECT_EQ(CellNumber(last[ColPrincipal]), b.Cell(358, ColBalance));
  EXPECT_DOUBLE_EQ(CellNumber(last[ColPayment]),
                   CellNumber(last[ColPrincipal]) + CellNumber(last[ColInterest]));
  ExpectListMirrorsGrid(b);
}

// A higher payment carried from the tenth payment on pays the loan off early;
// a lower one carried from the twentieth lets it run to its term again: the
// rows come back at the previous rate on the dates the build gave them.
TEST_F(RecalcSchedule_, EarlyPayoffShrinksAndALowerPaymentGrowsBackToTheTerm) {
  b.Calculate(LoanTerms{});
  const AmortizationGrid built = b.Grid();
  b.EditCell(9, 3, "1,000.00", true);

  const int rows = b.Grid().RowCount();
  ASSERT_LT(rows, 200);
  EXPECT_EQ(b.Grid()[rows - 1][ColBalance], "0.00");
  for (int r = 10; r < rows - 1; ++r) ASSERT_EQ(b.Grid()[r][ColPayment], "1,000.00") << r;
  EXPECT_EQ(b.form.SelectedListRow(GadgetScheduleGrid), 9);
  ExpectListMirrorsGrid(b);

  b.EditCell(19, 3, "550.00", true);
  ASSERT_EQ(b.Grid().RowCount(), 360);
  for (int r = 0; r < 360; ++r) ASSERT_EQ(b.Grid()[r][ColDate], built[r][ColDate]) << r;
  for (int r = rows; r < 360; ++r) {
    ASSERT_EQ(b.Grid()[r][ColRate], "6.0000") << r;
    ASSERT_EQ(b.Grid()[r][ColPayment], "550.00") << r;
  }
  EXPECT_GT(b.Cell(359, ColBalance), 0);
  ExpectListMirrorsGrid(b);
}

// A schedule whose number of payments was not stored, as a loaded file can
// leave it, takes it from the form's term and the interest-only payments that
// extend it: paid off early and then paid as before, it grows back to every
// payment it was built with.
TEST_F(RecalcSchedule_, WithoutAStoredTermTheScheduleGrowsBackToItsExtendedTerm) {
  const struct {
    const char* name;
    int intonly, xtnd;
    int rows;
  } cases[] = {{"no interest-only payments", 0, 1, 24},
               {"three interest-only payments on top of the term", 3, 1, 27},
               {"three interest-only payments within the term", 3, 0, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CellEditorBench b;
    LoanTerms t;
    t.term = 24;
    t.intonly = c.intonly;
    t.xtnd = c.xtnd;
    b.CalculateLoan(t);
    const AmortizationGrid built = b.Grid();
    ASSERT_EQ(built.RowCount(), c.rows);
    b.engine.state.OriginalTerm = 0;
    const std::string payment = built[5][ColPayment];
    ASSERT_EQ(b.Type(5, 3, "99999"), 1);
    ASSERT_EQ(b.Grid().RowCount(), 6);
    ASSERT_EQ(b.Type(5, 3, payment), 1);
    ASSERT_EQ(b.Grid().RowCount(), c.rows);
    for (int r = 0; r < c.rows; ++r) EXPECT_EQ(b.Grid()[r][ColDate], built[r][ColDate]) << r;
    ExpectListMirrorsGrid(b);
  }
}

// Rows appended when a schedule grows back to its term step like the build:
// month ends, February's last day, semi-monthly pairs, leap days.
class Regrowth : public testing::TestWithParam<LoanCase> {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }
};

TEST_P(Regrowth, AppendedRowsTakeTheBuiltDates) {
  EditBench b;
  b.Calculate(GetParam().terms);
  const AmortizationGrid built = b.Grid();
  const std::string payment = built[2][ColPayment];
  b.EditCell(2, 3, StandardText(CellNumber(payment) * 4), true);
  ASSERT_LT(b.Grid().RowCount(), built.RowCount() / 2);
  b.EditCell(2, 3, payment, true);
  ASSERT_EQ(b.Grid().RowCount(), built.RowCount());
  for (int r = 0; r <= built.HighestRow(); ++r)
    ASSERT_EQ(b.Grid()[r][ColDate], built[r][ColDate]) << "row " << r;
  ExpectListMirrorsGrid(b);
}

// A first payment moved to another day leaves the day the later payments fall
// due on: the schedule grows back on the due dates the rows were built with,
// not on the moved payment's day.
TEST_P(Regrowth, AppendedRowsKeepTheDueDayAfterTheFirstPaymentMoved) {
  CellEditorBench b;
  b.CalculateLoan(GetParam().terms);
  const AmortizationGrid built = b.Grid();
  const std::string moved =
      FormatDate64Locale(AddToDate(TextToDate(built[0][ColDate], UserDateMask), DateUnitDays, -4, 0));
  ASSERT_EQ(b.Type(0, 1, moved), 1);
  // On 360/360 the first-payment dialog's answer shows the moved date in the form.
  if (GetParam().terms.calc == Basis360x360) {
    ASSERT_EQ(b.form.Text(GadgetFirstPaymentDate), moved);
  }
  const std::string payment = b.Grid()[2][ColPayment];
  ASSERT_EQ(b.Type(2, 3, StandardText(CellNumber(payment) * 4), true), 1);
  ASSERT_LT(b.Grid().RowCount(), built.RowCount() / 2);
  ASSERT_EQ(b.Type(2, 3, payment, true), 1);
  ASSERT_EQ(b.Grid().RowCount(), built.RowCount());
  EXPECT_EQ(b.Grid()[0][ColDate], moved);
  for (int r = 1; r <= built.HighestRow(); ++r)
    ASSERT_EQ(b.Grid()[r][ColDate], built[r][ColDate]) << "row " << r;
  ExpectListMirrorsGrid(b);
}

const LoanCase RegrowingLoans[] = {
    {"MonthlyOn31st", Terms(FreqMonthly, Basis360x360, 120, {2023, 12, 31}, {2024, 1, 31})},
    {"MonthlyOn30th", Terms(FreqMonthly, Basis360x360, 120, {2023, 12, 30}, {2024, 1, 30})},
    {"QuarterlyOn31st", Terms(FreqQuarterly, Basis360x360, 120, {2023, 10, 31}, {2024, 1, 31})},
    {"SemiMonthly15th30th", Terms(FreqSemiMonthly15th30th, Basis360x360, 60, {2024, 1, 15},
                                  {2024, 1, 30})},
    {"SemiMonthly1st16th", Terms(FreqSemiMonthly1st16th, Basis360x360, 60, {2023, 12, 16},
                                 {2024, 1, 1})},
    {"AnnualOnLeapDay", Terms(FreqAnnual, Basis360x360, 360, {2023, 2, 28}, {2024, 2, 29})},
    {"BiWeekly", Terms(FreqBiWeekly, Basis365x365, 520, {2024, 1, 1}, {2024, 1, 15})},
};

INSTANTIATE_TEST_SUITE_P(Loans, Regrowth, testing::ValuesIn(RegrowingLoans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecalcSchedule_, MorePaymentsThanTermAndInsertedRowsWarnsAndGoesOn) {
  b.Calculate(LoanTerms{});
  AmortizationGrid& grid = b.Grid();
  grid[5][ColStatus] = "8,255";
  b.form.SetListRowColour(GadgetScheduleGrid, 5, ColourInserted, palette::White);
  for (int r = 360; r < 362; ++r) {
    grid.Resize(r + 1);
    grid[r] = grid[r - 1];
    grid[r][ColDate] = FormatDate64Locale(
        AddToDate(TextToDate(grid[r - 1][ColDate], UserDateMask), DateUnitMonths, 1, 0));
    b.form.AppendListRow(GadgetScheduleGrid, ListCells(grid[r]));
  }
  b.ui.Answer(mb::IdOk);
  b.session.FormParam = FormParamValue::ModeChange;
  RecalcSchedule(b.bench, b.edit, 300, false);

  ASSERT_EQ(b.ui.Asked().size(), 1u);
  const auto& box = b.ui.Asked()[0];
  EXPECT_EQ(box.title, "Conflicting data detected...");
  EXPECT_EQ(box.flags, 0x30);
  EXPECT_EQ(box.text,
            "The number of payments in this recalculation [362] EXCEEDS the original term (number "
            "of payments) plus the current 'inserted' payments [361].  (Original term = 360 "
            "payments;  'Inserted' payments = 1)\r\n\r\nThis recalculation may lead to "
            "unpredictable/unwanted results since the grid will have to be reset to display the "
            "actual number of payments calculated and ignore the original term (number of "
            "payments) stated in your Data Input section.\r\nYou may want to review your "
            "original input to verify it's validity.");
  EXPECT_EQ(b.ui.PleaseWaitText(), "Recalculating payments 301 thru 362...");
  // The 0.45 the term left over is paid with the first extra row.
  ASSERT_EQ(b.Grid().RowCount(), 361);
  EXPECT_EQ(b.Grid()[360][ColBalance], "0.00");
  ExpectListMirrorsGrid(b);
}

// The first payment deleted: the next, due 03/01/2024, is the first, and the
// form says so. It is charged and paid as a calculation with that first
// payment would: a month's interest and the 30 odd days' on 360/360, the odd
// days' paid on top of its payment; the 60 days from the funding date on
// exact days. It is asked about where that calculation would find its
// payment below a month's interest, and Yes raises it to its interest.
TEST_F(RecalcSchedule_, NewFirstPaymentIsPaidAsCalculatedAndAskedAboutWhereTheCalculationWould) {
  LoanTerms below;
  below.clcpmt = 0;
  below.ppmt = 49000;
  LoanTerms exactDays;
  exactDays.calc = Basis365x365;
  const struct {
    const char* name;
    LoanTerms terms;
    std::vector<int> answers;  // to the question, when it is asked
    const char *payment, *interest, *principal, *balance;
    const char* oddDays;
  } cases[] = {
      {"a payment covering a month's interest", LoanTerms{}, {}, "1,099.55", "1,000.00", "99.55", "99,900.45", "30"},
      {"a payment below it, raised", below, {mb::IdYes}, "1,000.00", "1,000.00", "0.00", "100,000.00", "30"},
      {"a payment below it, kept", below, {mb::IdNo}, "990.00", "1,000.00", "-10.00", "100,010.00", "30"},
      {"exact days", exactDays, {}, "599.69", "986.30", "-386.61", "100,386.61", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditBench bench;
    // The calculation asks about a payment below a month's interest.
    if (c.terms.ppmt != 0) bench.ui.Answer(mb::IdYes);
    bench.Calculate(c.terms);
    const size_t asked = bench.ui.Asked().size();
    for (const int answer : c.answers) bench.ui.Answer(answer);
    bench.Delete(0);

    EXPECT_EQ(bench.ui.AnswersLeft(), 0u);
    ASSERT_EQ(bench.ui.Asked().size(), asked + c.answers.size());
    if (!c.answers.empty()) {
      const auto& box = bench.ui.Asked().back();
      EXPECT_EQ(box.title, "Please note...");
      EXPECT_EQ(box.flags, 0x24);
      EXPECT_EQ(box.text,
                "The current scheduled payment for 3/1/2024 (490.00) is LESS than the interest "
                "accrual (500.00) for the change you just made... \r\n\r\nDo you want me to "
                "adjust the payment amount to cover the accrued interest?");
    }
    ExpectRow(bench, 1, "2024-03-01", c.payment, c.interest, c.principal, c.balance);
    EXPECT_EQ(bench.form.Text(GadgetFirstPaymentDate), DateText(2024, 3, 1));
    EXPECT_EQ(bench.form.Text(GadgetOddDays), c.oddDays);
    EXPECT_EQ(bench.Grid().RowCount(), 360);
    ExpectListMirrorsGrid(bench);
  }
}

// The first payment of a yearly loan whose worst case is projected every six
// months deleted: each later payment passes one adjustment fewer, and takes
// the rate and the mark a calculation with the next payment as the first
// gives it. A rate the user typed stays, with the mark of its edit; the new
// first payment starts no new rate.
TEST_F(RecalcSchedule_, DeletedFirstPaymentLeavesTheRatesOfTheTermsLeft) {
  const std::array<std::string, 7> worstCase = {"2", "0", "0", "6", "15.0000", "2.0000", "1"};
  LoanTerms t = Terms(FreqAnnual, Basis365x365, 240, {2023, 8, 3}, {2025, 1, 31});
  t.lnrt = 45000;
  t.fixvar = RateVariable;
  b.engine.state.VarRateOpts = worstCase;
  b.Calculate(t);
  ASSERT_EQ(b.Grid()[1][ColStatus], StatusText(StatusRateAdjusted, ColourRateAdjusted));
  b.EditCell(1, 2, "9", false);
  // Its 912 days at 9 % are more than it pays: kept as it is.
  b.ui.Answer(mb::IdNo);
  b.Delete(0);

  EditBench built;
  built.engine.state.VarRateOpts = worstCase;
  LoanTerms left = t;
  left.pmt1[0] = 2026;
  built.Calculate(left);
  ASSERT_EQ(b.Grid().RowCount(), built.Grid().RowCount());
  EXPECT_EQ(b.Grid()[0][ColRate], "9.0000");
  EXPECT_EQ(b.Grid()[0][ColStatus], StatusText(ColRate + 1, ColourEdited));
  for (int r = 1; r < built.Grid().RowCount(); ++r) {
    EXPECT_EQ(b.Grid()[r][ColRate], built.Grid()[r][ColRate]) << r;
    EXPECT_EQ(b.Grid()[r][ColStatus], built.Grid()[r][ColStatus]) << r;
  }
  ExpectListMirrorsGrid(b);
}

// Without a contract date there is nothing to accrue the first payment from:
// the user is told, no row is recomputed, and the list still follows the grid.
TEST_F(RecalcSchedule_, InvalidContractDateStopsBeforeRowZero) {
  b.Calculate(LoanTerms{});
  const AmortizationGrid built = b.Grid();
  b.form.SetText(GadgetContractDate, "");
  b.ui.Answer(mb::IdOk);
  b.Delete(0);

  ASSERT_EQ(b.ui.Asked().size(), 1u);
  EXPECT_EQ(b.ui.Asked()[0].text, "The 'Contract date' is not a valid date.\r\n\r\nPlease correct it.");
  ASSERT_EQ(b.Grid().RowCount(), 359);
  EXPECT_EQ(b.Grid()[0][ColInterest], built[1][ColInterest]);
  EXPECT_EQ(b.Grid()[0][ColBalance], built[1][ColBalance]);
  ExpectListMirrorsGrid(b);
  EXPECT_FALSE(b.ui.PleaseWaitOpen());
  EXPECT_EQ(b.ui.Cursor(), CursorShape::Normal);
}

}  // namespace
