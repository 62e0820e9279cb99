// Loans whose amounts pass 524,288.00, where a double's ten-decimal text no
// longer holds every cent: built, edited, given an inserted payment, saved and
// reopened, on every frequency and basis, every row must still add up to the
// cent and the reopened loan give the same schedule.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data_file_save.h"
#include "ids.h"
#include "insert_payment_rules.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "open_loan.h"
#include "program_modes.h"
#include "schedule_edit_fixture.h"
#include "schedule_rows.h"

namespace {

struct Frequency {
  int code;
  int term;  // months, or weeks
  int lndt[3];
  int pmt1[3];
  std::vector<int> bases;  // the interest bases the frequency takes as they are
  bool toldPayout = false;  // the calculation tells the accelerated payout
};

const Frequency kFrequencies[] = {
    {FreqAnnual, 360, {2024, 1, 1}, {2025, 1, 1}, {Basis360x360, Basis365x365, Basis365x360}},
    {FreqSemiAnnual, 60, {2024, 1, 1}, {2024, 7, 1}, {Basis360x360, Basis365x365, Basis365x360}},
    {FreqQuarterly, 120, {2024, 1, 1}, {2024, 4, 1}, {Basis360x360, Basis365x365, Basis365x360}},
    {FreqMonthly, 360, {2024, 1, 1}, {2024, 2, 1}, {Basis360x360, Basis365x365, Basis365x360}},
    {FreqSemiMonthly1st16th, 120, {2024, 1, 1}, {2024, 1, 16}, {Basis360x360}},
    {FreqSemiMonthly5th20th, 120, {2024, 1, 5}, {2024, 1, 20}, {Basis360x360}},
    {FreqSemiMonthly10th25th, 120, {2024, 1, 10}, {2024, 1, 25}, {Basis360x360}},
    {FreqSemiMonthly15th30th, 120, {2024, 1, 15}, {2024, 1, 30}, {Basis360x360}},
    {FreqBiWeekly, 520, {2024, 1, 1}, {2024, 1, 15}, {Basis365x365, Basis365x360}},
    {FreqWeekly, 520, {2024, 1, 1}, {2024, 1, 8}, {Basis365x365, Basis365x360}},
    {FreqAnnualCdn, 300, {2024, 1, 1}, {2025, 1, 1}, {Basis360x360}},
    {FreqSemiAnnualCdn, 300, {2024, 1, 1}, {2024, 7, 1}, {Basis360x360}},
    {FreqMonthlyCdn, 300, {2024, 1, 1}, {2024, 2, 1}, {Basis360x360}},
    {FreqBiWeeklyCdn, 520, {2024, 1, 1}, {2024, 1, 15}, {Basis360x360}},
    {FreqWeeklyCdn, 520, {2024, 1, 1}, {2024, 1, 8}, {Basis360x360}},
    {FreqAccelBiWeeklyCdn, 520, {2024, 1, 1}, {2024, 1, 15}, {Basis360x360}, true},
    {FreqAccelWeeklyCdn, 520, {2024, 1, 1}, {2024, 1, 8}, {Basis360x360}, true},
};

// Loan amounts around and far above 524,288.00, with escrows that are large too.
struct Amounts {
  long long prin;
  long long lnrt;
  long long insesc, taxesc;
};
constexpr Amounts kAmounts[] = {
    {52428807, 62500, 0, 0},
    {75000000, 62500, 0, 0},
    {500000000, 65000, 80000000, 7811882},
    {12345678901, 71250, 0, 99},
    {99999999999, 49999, 0, 0},
};

class LargeAmounts : public testing::TestWithParam<Frequency> {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }

  // Opens `path` on a fresh bench as the Open command does.
  void Open(EditBench& c, const std::string& path) {
    c.program.ProgramFolder = folder_.string();
    // A loan calculated anew may be told how it pays out.
    if (GetParam().toldPayout) c.ui.Answer(mb::IdOk);
    ASSERT_EQ(OpenAsTheOpenCommand(c.bench, path), OpenedLoan::Ready) << path;
    c.program.SuppressEvents = false;
  }

  // An inserted payment the day after payment `row`, paying `amount`, as the
  // insert window takes it.
  void InsertAfter(EditBench& b, int row, const std::string& amount) {
    InsertPaymentState state;
    b.session.SelectedRow = row + 1;
    b.form.SelectListRow(GadgetScheduleGrid, row + 1);
    b.session.FormParam = FormParamValue::ModeActive;
    b.form.OpenWindow(WindowInsertPayment);
    FillInsertPayment(b.bench, state);
    for (const auto& [field, text] :
         {std::pair{GadgetInsDate, b.form.Text(GadgetInsDate)}, std::pair{GadgetInsPayment, amount}}) {
      b.form.SetFocus(field);
      InsPymtFieldFocus(b.bench, state, field);
      b.form.SetText(field, text);
      ASSERT_TRUE(LeaveInsPymtField(b.bench, b.edit, state, field));
    }
    ASSERT_TRUE(InsertAcceptedPayment(b.bench, b.edit));
    b.session.FormParam.clear();
    b.form.CloseWindow(WindowInsertPayment);
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("large-amounts-" + std::to_string(::getpid()));
};

TEST_P(LargeAmounts, EveryRowAddsUpThroughEditInsertAndReopen) {
  const Frequency& f = GetParam();
  std::filesystem::create_directories(folder_);
  for (const int basis : f.bases) {
    for (const Amounts& a : kAmounts) {
      SCOPED_TRACE("basis " + std::to_string(basis) + ", amount " + std::to_string(a.prin));
      LoanTerms terms;
      terms.prin = a.prin;
      terms.lnrt = a.lnrt;
      terms.calc = basis;
      terms.freq = f.code;
      terms.term = f.term;
      terms.insesc = a.insesc;
      terms.taxesc = a.taxesc;
      std::copy(std::begin(f.lndt), std::end(f.lndt), terms.lndt);
      std::copy(std::begin(f.pmt1), std::end(f.pmt1), terms.pmt1);

      EditBench b;
      b.program.ProgramFolder = folder_.string();
      b.Fill(terms);
      if (f.toldPayout) b.ui.Answer(mb::IdOk);
      ASSERT_EQ(b.engine.AcceptLoanInput(), 1);
      ExpectRowsAddUp(b, a.prin);
      // The payment field holds the payment the schedule uses.
      const auto& second = b.Grid()[1];
      EXPECT_EQ(CellCents(b.form.Text(GadgetPeriodicPayment)),
                CellCents(second[ColPayment]) - CellCents(second[ColEscrow]) - CellCents(second[ColOther]));

      // Saved unmodified, the reopened loan calculates the same schedule.
      ASSERT_EQ(SaveDataFile(b.bench, File("built.vnx")), 1);
      EditBench reopened;
      Open(reopened, File("built.vnx"));
      ExpectSameSchedule(b, reopened);

      // A payment changed, another inserted: saved with the rows, and back.
      const long long regular = CellCents(second[ColPayment]);
      const std::string changed = FormatNumber((regular + 1234567) / 100.0, "###########0.00", true);
      b.EditCell(2, 3, changed, false);
      ExpectRowsAddUp(b, a.prin);
      InsertAfter(b, 4, FormatNumber((regular + 98765) / 100.0, "###########0.00", true));
      ExpectRowsAddUp(b, a.prin);
      // A payment of just the row's interest and escrows pays no principal: "0.00".
      const auto& seventh = b.Grid()[7];
      const long long interestOnly =
          CellCents(seventh[ColInterest]) + CellCents(seventh[ColEscrow]) + CellCents(seventh[ColOther]);
      b.EditCell(7, 3, FormatNumber(interestOnly / 100.0, "###########0.00", true), false);
      EXPECT_EQ(b.Grid()[7][ColPrincipal], "0.00");
      ExpectRowsAddUp(b, a.prin);
      b.ui.Answer(mb::IdYes);  // the modified rows are saved
      ASSERT_EQ(SaveDataFile(b.bench, File("edited.vnx")), 1);
      EditBench edited;
      Open(edited, File("edited.vnx"));
      ExpectSameSchedule(b, edited);
      ExpectRowsAddUp(edited, a.prin);
      if (HasFatalFailure()) break;
    }
  }
  std::filesystem::remove_all(folder_);
}

INSTANTIATE_TEST_SUITE_P(EveryFrequency, LargeAmounts, testing::ValuesIn(kFrequencies),
                         [](const testing::TestParamInfo<Frequency>& info) {
                           std::string name = FrequencyItems[info.param.code].text;
                           std::string id;
                           for (char c : name)
                             if (std::isalnum(static_cast<unsigned char>(c))) id += c;
                           return id;
                         });

}  // namespace
