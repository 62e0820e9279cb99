// Inserting and deleting payments on a calculated loan in memory: the insert
// window's opening, its characters and checks, the interest it reconciles, the
// inserted row, and deletes at both ends and of the only row.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ids.h"
#include "insert_payment_rules.h"
#include "insert_payment_texts.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "program_modes.h"
#include "schedule_edit.h"
#include "schedule_edit_fixture.h"
#include "schedule_grid.h"
#include "schedule_rows.h"
#include "scripted_ui.h"

namespace {

class InsertPaymentTest : public testing::Test {
 protected:
  // 100,000.00 at 6 % on the 360/360 basis, funded 1/1/2024, monthly from 2/1/2024.
  void SetUp() override {
    UseLocale(TestLocale::Dot);
    b.Calculate(LoanTerms{});
  }

  // The window opened before payment `row`, as "Insert Payment" opens it.
  void Open(int row) {
    b.session.SelectedRow = row;
    b.form.SelectListRow(GadgetScheduleGrid, row);
    b.session.FormParam = FormParamValue::ModeActive;
    b.form.OpenWindow(WindowInsertPayment);
    FillInsertPayment(b.bench, state);
  }
  // Focus in, the text typed over the field's, focus out.
  bool Type(GadgetId field, const std::string& text) {
    b.form.SetFocus(field);
    InsPymtFieldFocus(b.bench, state, field);
    b.form.SetText(field, text);
    return LeaveInsPymtField(b.bench, b.edit, state, field);
  }
  std::string Text(GadgetId field) const { return b.form.Text(field); }

  EditBench b;
  InsertPaymentState state;
};

TEST_F(InsertPaymentTest, OpensWithTheNeighboursFigures) {
  Open(0);
  EXPECT_EQ(Text(GadgetInsHeading), "Insert New Payment BEFORE existing 2/1/2024 payment:");
  EXPECT_EQ(Text(GadgetInsDate), "1/31/2024");
  EXPECT_EQ(Text(GadgetInsPayment), b.Grid()[0][ColPayment]);
  EXPECT_FALSE(b.form.Enabled(GadgetInsInterest));
  EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");
  Open(3);
  EXPECT_EQ(Text(GadgetInsHeading), "Insert New Payment between existing 4/1/2024 & 5/1/2024 payments:");
  EXPECT_EQ(Text(GadgetInsDate), "4/2/2024");
  EXPECT_EQ(Text(GadgetInsBalance), b.Grid()[2][ColBalance]);
}

TEST_F(InsertPaymentTest, DatesOutsideTheirNeighboursAreRefused) {
  const struct {
    int row;
    const char* date;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {3, "", nullptr},  // filled in below: the empty field
      {3, "4/1/2024", TextInsertBetween},
      {3, "5/1/2024", TextInsertBetween},
      {3, "4/15/2024", nullptr},
      {0, "2/1/2024", TextInsertBeforeFirst},
      {0, "1/1/2024", TextInsertBetween},  // on the funding date nothing would accrue
      {0, "1/15/2024", nullptr},
      {3, "13/45/2024", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    Open(c.row);
    b.ui = ScriptedUi({mb::IdOk});
    const bool accepted = Type(GadgetInsDate, c.date);
    const std::string date = c.date;
    const std::string expected = date.empty()             ? NoInsertDateText()
                                 : date == "13/45/2024" ? InsertDateUnreadableText()
                                 : c.message               ? c.message
                                                           : "";
    EXPECT_EQ(accepted, expected.empty());
    EXPECT_EQ(b.form.Enabled(GadgetInsInterest), expected.empty());
    if (!expected.empty()) {
      ASSERT_EQ(b.ui.Asked().size(), 1u);
      EXPECT_EQ(b.ui.Asked()[0].text, expected);
      EXPECT_EQ(state.focus, GadgetInsDate);
    }
  }
}

// On row 0 the proposed date is checked against the funding date when left unchanged.
TEST_F(InsertPaymentTest, UnchangedDateBeforeTheFirstRowMeetsTheFundingDate) {
  LoanTerms t;
  t.lndt[1] = 2, t.lndt[2] = 29;
  t.pmt1[1] = 3, t.pmt1[2] = 1;
  b.Calculate(t);
  Open(0);
  EXPECT_EQ(Text(GadgetInsDate), "2/29/2024");
  b.ui = ScriptedUi({mb::IdOk});
  EXPECT_FALSE(Type(GadgetInsDate, Text(GadgetInsDate)));
  ASSERT_EQ(b.ui.Asked().size(), 1u);
  EXPECT_EQ(b.ui.Asked()[0].text, TextInsertBetween);
}

TEST_F(InsertPaymentTest, CharactersTheFieldsTake) {
  Open(3);
  const struct {
    GadgetId field;
    const char* text;
    int c;
    InsPymtKey key;
    const char* after;  // the field's text afterwards
  } cases[] = {
      {GadgetInsDate, "", '+', InsPymtKey::Refuse, ""},
      {GadgetInsDate, "4/15/2024", '+', InsPymtKey::Drop, "4/16/2024"},
      {GadgetInsDate, "4/15/2024", 'm', InsPymtKey::Drop, "4/14/2024"},
      {GadgetInsDate, "4/15/2024", '/', InsPymtKey::Pass, "4/15/2024"},
      {GadgetInsDate, "4/15/2024", 'x', InsPymtKey::Refuse, "4/15/2024"},
      {GadgetInsRate, "6.5", '.', InsPymtKey::Refuse, "6.5"},
      {GadgetInsRate, "6", '-', InsPymtKey::Refuse, "6"},
      {GadgetInsPayment, "0.00", '.', InsPymtKey::Drop, "0."},
      {GadgetInsPayment, "12", '-', InsPymtKey::Pass, "12"},
      {GadgetInsPayment, "-12", '-', InsPymtKey::Refuse, "-12"},
      {GadgetInsOther, "5", '7', InsPymtKey::Pass, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + static_cast<char>(c.c));
    b.form.SetFocus(c.field);
    b.form.SetText(c.field, c.text);
    int next = -1;
    EXPECT_EQ(InsPymtCharacter(b.bench, state, c.field, c.c, &next), c.key);
    EXPECT_EQ(Text(c.field), c.after);
  }
  int next = -1;
  EXPECT_EQ(InsPymtCharacter(b.bench, state, GadgetInsDate, 13, &next), InsPymtKey::Next);
  EXPECT_EQ(next, GadgetInsRate);
  EXPECT_EQ(InsPymtCharacter(b.bench, state, GadgetInsOther, 13, &next), InsPymtKey::Next);
  EXPECT_EQ(next, GadgetInsAccept);
  b.form.SetFocus(GadgetInsRate);
  b.form.SetText(GadgetInsRate, "6.0000");
  InsPymtFieldFocus(b.bench, state, GadgetInsRate);
  b.form.SetText(GadgetInsRate, "9");
  EXPECT_EQ(InsPymtCharacter(b.bench, state, GadgetInsRate, 27, &next), InsPymtKey::Drop);
  EXPECT_EQ(Text(GadgetInsRate), "6.0000");
}

// A rate wider than the rate column is refused as the loan form refuses it,
// when the field is left and again on Accept: shown with its leading digits
// cut, 1000 % read 0.0000 % while the interest accrued at 1000 % was carried.
TEST_F(InsertPaymentTest, ARateWiderThanItsColumnIsRefused) {
  Open(0);
  ASSERT_TRUE(Type(GadgetInsDate, "1/16/2024"));
  const std::string interest = Text(GadgetInsInterest);
  for (const char* rate : {"1000", "1234.5", "99999", "999.99995"}) {
    SCOPED_TRACE(rate);
    b.ui = ScriptedUi({mb::IdOk, mb::IdOk});
    EXPECT_FALSE(Type(GadgetInsRate, rate));
    ASSERT_EQ(b.ui.Asked().size(), 1u);
    EXPECT_EQ(b.ui.Asked()[0].title, "Illegal entry...");
    EXPECT_EQ(b.ui.Asked()[0].text, "Your entry has more digits than this field can hold... please try again.");
    EXPECT_EQ(b.ui.Asked()[0].flags, mb::Ok | mb::IconStop);
    EXPECT_EQ(state.focus, GadgetInsRate);
    EXPECT_EQ(Text(GadgetInsRate), rate);
    EXPECT_EQ(Text(GadgetInsInterest), interest);
    EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");

    state.focus = GadgetInsAccept;
    EXPECT_FALSE(CheckInsPymtBeforeAccept(b.bench, b.edit, state));
    EXPECT_EQ(b.ui.Asked().size(), 2u);
    EXPECT_EQ(state.focus, GadgetInsRate);
    EXPECT_EQ(Text(GadgetInsRate), rate);
    EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");
  }
  b.ui = ScriptedUi({});
  EXPECT_TRUE(Type(GadgetInsRate, "999.9999"));
  EXPECT_EQ(Text(GadgetInsRate), "999.9999");
}

// Fifteen days after the funding date 250.00 accrues on 100,000.00.
TEST_F(InsertPaymentTest, InterestPaidIsReconciledWithWhatAccrued) {
  Open(0);
  ASSERT_TRUE(Type(GadgetInsDate, "1/16/2024"));
  EXPECT_EQ(Text(GadgetInsInterest), "250.00");
  const std::string payment = Text(GadgetInsPayment);

  b.ui = ScriptedUi({mb::IdYes});
  ASSERT_TRUE(Type(GadgetInsInterest, "100"));
  EXPECT_EQ(b.ui.Asked().at(0).text, LessInterestQuestion());
  EXPECT_EQ(Text(GadgetInsInterest), "100.00");
  EXPECT_EQ(Text(GadgetInsCarryAmount), "|150.00");
  EXPECT_EQ(b.form.Colours(GadgetInsInterest)->back, 255u);
  EXPECT_EQ(Text(GadgetInsPrincipal), StandardText(CellNumber(payment) - 100));

  b.ui = ScriptedUi({mb::IdOk});
  ASSERT_TRUE(Type(GadgetInsInterest, "400"));
  EXPECT_EQ(b.ui.Asked().at(0).text, TextInterestAboveDue);
  EXPECT_EQ(Text(GadgetInsInterest), "250.00");

  b.ui = ScriptedUi({mb::IdNo});
  EXPECT_FALSE(Type(GadgetInsInterest, "0"));
  EXPECT_EQ(b.ui.Asked().at(0).text, NoInterestQuestion());
  EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");
  b.ui = ScriptedUi({mb::IdYes});
  ASSERT_TRUE(Type(GadgetInsInterest, "0"));
  EXPECT_EQ(Text(GadgetInsInterest), "0.00");
  EXPECT_EQ(Text(GadgetInsCarryAmount), "|250.00");

  b.ui = ScriptedUi({mb::IdOk});
  EXPECT_FALSE(Type(GadgetInsPrincipal, "200,000"));
  EXPECT_EQ(b.ui.Asked().at(0).text, TextNegativeBalance);
  EXPECT_EQ(state.focus, GadgetInsPrincipal);
}

// A payment inserted in the interest-free period accrues nothing, so 0 typed
// as its interest paid leaves nothing unpaid: nothing is asked, nothing is
// carried on, and the row inserted pays no interest and carries none.
TEST_F(InsertPaymentTest, NoInterestPaidInTheInterestFreePeriodAsksNothing) {
  LoanTerms terms;
  terms.noint = 3;
  b.Calculate(terms);
  Open(1);
  b.ui = ScriptedUi{};
  ASSERT_TRUE(Type(GadgetInsDate, "2/16/2024"));
  EXPECT_EQ(Text(GadgetInsInterest), "0.00");
  ASSERT_TRUE(Type(GadgetInsPayment, "500"));
  ASSERT_TRUE(Type(GadgetInsInterest, "0"));
  EXPECT_TRUE(b.ui.Asked().empty());
  EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");
  b.session.FormParam = FormParamValue::ModeAccept;
  ASSERT_TRUE(InsertAcceptedPayment(b.bench, b.edit));
  EXPECT_EQ(b.Grid()[1][ColInterest], "0.00");
  EXPECT_EQ(b.Grid()[1][ColNoIntPaid], "0");
  EXPECT_EQ(b.Grid()[2][ColInterest], "0.00");
}

// What the payment before carries on reaches the inserted payment: interest
// it left unpaid is added to its interest, and an overage it received is
// passed on untouched to the next scheduled payment, whose interest it is
// deducted from, never making the inserted one's less. At a rate of 0 nothing
// accrues of the payment's own, but what came before is still due.
TEST_F(InsertPaymentTest, InterestTakesWhatThePaymentBeforeCarriesOn) {
  const struct {
    const char* carried;
    const char* rate;  // nullptr: the rate as the window opened
    const char* interest;
    const char* carriedOn;
  } cases[] = {{"0", nullptr, "249.75", "|0"},          {"100.00", nullptr, "349.75", "|0"},
               {"-100.00", nullptr, "249.75", "|-100.00"}, {"-300.00", nullptr, "249.75", "|-300.00"},
               {"0", "0", "0.00", "|0"},                {"100.00", "0", "100.00", "|0"},
               {"-100.00", "0", "0.00", "|-100.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.carried) + " at " + (c.rate ? c.rate : "6"));
    b.Grid()[0][ColNoIntPaid] = c.carried;
    Open(1);
    ASSERT_TRUE(Type(GadgetInsDate, "2/16/2024"));
    if (c.rate) {
      ASSERT_TRUE(Type(GadgetInsRate, c.rate));
    }
    EXPECT_EQ(Text(GadgetInsInterest), c.interest);
    EXPECT_EQ(Text(GadgetInsCarryAmount), c.carriedOn);
    b.ui = ScriptedUi({mb::IdOk});
    state.focus = GadgetInsAccept;
    EXPECT_TRUE(CheckInsPymtBeforeAccept(b.bench, b.edit, state));
    EXPECT_TRUE(b.ui.Asked().empty());
  }
}

// A new rate or date charges the interest that accrues at it: the figure the
// last pass put in the interest field is no amount the user chose to pay. Only
// an amount confirmed as less than what accrued keeps its shortfall carried.
// Fifteen days after the funding date 250.00 accrues at 6 %.
TEST_F(InsertPaymentTest, InterestFollowsTheRateAndTheDateUnlessTheUserChoseLess) {
  const struct {
    const char* confirmed;  // interest paid typed and confirmed first, or nullptr
    GadgetId field;
    const char* text;
    const char* interest;
    const char* carried;
  } cases[] = {
      {nullptr, GadgetInsRate, "300", "12,500.00", "|0"},
      {nullptr, GadgetInsRate, "1", "41.67", "|0"},
      {nullptr, GadgetInsDate, "1/31/2024", "483.33", "|0"},
      {"100", GadgetInsRate, "300", "100.00", "|12,400.00"},
      {"100", GadgetInsDate, "1/31/2024", "100.00", "|383.33"},
      {"100", GadgetInsRate, "1", "41.67", "|0"},
      {"100", GadgetInsRate, "0", "0.00", "|0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.confirmed ? c.confirmed : "-") + " then " + c.text);
    Open(0);
    ASSERT_TRUE(Type(GadgetInsDate, "1/16/2024"));
    if (c.confirmed) {
      b.ui = ScriptedUi({mb::IdYes});
      ASSERT_TRUE(Type(GadgetInsInterest, c.confirmed));
    }
    b.ui = ScriptedUi();
    ASSERT_TRUE(Type(c.field, c.text));
    EXPECT_TRUE(b.ui.Asked().empty());
    EXPECT_EQ(Text(GadgetInsInterest), c.interest);
    EXPECT_EQ(Text(GadgetInsCarryAmount), c.carried);
    const auto cents = [](const std::string& text) { return std::llround(CellNumber(text) * 100); };
    EXPECT_EQ(cents(Text(GadgetInsPrincipal)), cents(Text(GadgetInsPayment)) - cents(c.interest));
  }
}

// A Yes to either question keeps the amount: leaving the field again with the
// same amount asks nothing and carries the same interest; another amount, or
// coming back to one confirmed before it, is asked about afresh.
TEST_F(InsertPaymentTest, AConfirmedInterestPaidIsNotAskedAboutAgainUntilItChanges) {
  struct Step {
    const char* typed;
    std::vector<std::string> asked;  // answered Yes
    const char* carried;
  };
  const Step steps[] = {
      {"100", {LessInterestQuestion()}, "|150.00"},
      {"100.00", {}, "|150.00"},
      {"120", {LessInterestQuestion()}, "|130.00"},
      {"0", {NoInterestQuestion()}, "|250.00"},
      {"0.00", {}, "|250.00"},
      {"120", {LessInterestQuestion()}, "|130.00"},
  };
  Open(0);
  ASSERT_TRUE(Type(GadgetInsDate, "1/16/2024"));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    b.ui = ScriptedUi();
    for (size_t box = 0; box < step.asked.size(); ++box) b.ui.Answer(mb::IdYes);
    ASSERT_TRUE(Type(GadgetInsInterest, step.typed));
    std::vector<std::string> asked;
    for (const auto& box : b.ui.Asked()) asked.push_back(box.text);
    EXPECT_EQ(asked, step.asked);
    EXPECT_EQ(Text(GadgetInsCarryAmount), step.carried);
    EXPECT_EQ(b.form.Colours(GadgetInsInterest)->back, 255u);
  }
  // Accept asks nothing either, and keeps what was confirmed.
  b.ui = ScriptedUi();
  state.focus = GadgetInsAccept;
  EXPECT_TRUE(CheckInsPymtBeforeAccept(b.bench, b.edit, state));
  EXPECT_TRUE(b.ui.Asked().empty());
  EXPECT_EQ(Text(GadgetInsInterest), "120.00");
  EXPECT_EQ(Text(GadgetInsCarryAmount), "|130.00");
}

// Once 150.00 of the 250.00 was carried, every way of paying the whole
// interest after all carries nothing on.
TEST_F(InsertPaymentTest, InterestPaidInFullAfterACarryCarriesNothing) {
  struct Case {
    const char* typed;
    int answer;
  };
  for (const Case& c : {Case{"400", mb::IdOk}, Case{"250", mb::IdOk}, Case{"200", mb::IdNo}}) {
    SCOPED_TRACE(c.typed);
    Open(0);
    ASSERT_TRUE(Type(GadgetInsDate, "1/16/2024"));
    b.ui = ScriptedUi({mb::IdYes});
    ASSERT_TRUE(Type(GadgetInsInterest, "100"));
    ASSERT_EQ(Text(GadgetInsCarryAmount), "|150.00");
    b.ui = ScriptedUi({c.answer});
    ASSERT_TRUE(Type(GadgetInsInterest, c.typed));
    EXPECT_EQ(Text(GadgetInsInterest), "250.00");
    EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");
    ASSERT_TRUE(Type(GadgetInsOther, "0"));
    EXPECT_EQ(Text(GadgetInsCarryAmount), "|0");
  }
}

// Accept checks what no field check caught. A field typed into and left for
// Help or Cancel is checked on Accept as its own leave checks it: a refusal
// names the field for correction, and an amount that passes goes in as typed,
// with the figures derived from it, instead of being overwritten by them.
TEST_F(InsertPaymentTest, AcceptChecksEveryFieldAgain) {
  struct Case {
    GadgetId field;
    const char* text;
    std::vector<int> answers;
    std::vector<std::string> asked;
    GadgetId refocused;  // 0: accepted
    GadgetId shown;
    std::string shownText;
  };
  // 14 days on 99,699.85 at 6 %: 232.63 accrued.
  const Case cases[] = {
      {GadgetInsDate, "5/1/2024", {mb::IdOk}, {TextInsertBetween}, GadgetInsDate, GadgetInsDate, "5/1/2024"},
      {GadgetInsInterest, "-5.00", {mb::IdOk}, {TextNegativeInterest}, GadgetInsInterest, GadgetInsInterest, "-5.00"},
      {GadgetInsPayment, "200,000.00", {mb::IdOk}, {TextNegativeBalance}, GadgetInsPayment, GadgetInsPayment,
       "200,000.00"},
      {GadgetInsPrincipal, "1000", {}, {}, GadgetId{}, GadgetInsPayment, "1,232.63"},
      {GadgetInsEscrow, "50", {}, {}, GadgetId{}, GadgetInsPayment, StandardText(CellNumber(b.Grid()[2][ColPayment]) + 50)},
      {GadgetInsInterest, "100", {mb::IdYes}, {LessInterestQuestion()}, GadgetId{}, GadgetInsCarryAmount, "|132.63"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Open(3);
    ASSERT_TRUE(Type(GadgetInsDate, "4/15/2024"));
    b.form.SetFocus(c.field);
    InsPymtFieldFocus(b.bench, state, c.field);
    b.form.SetText(c.field, c.text);
    state.focus = GadgetInsAccept;
    b.ui = ScriptedUi();
    for (int answer : c.answers) b.ui.Answer(answer);
    EXPECT_EQ(CheckInsPymtBeforeAccept(b.bench, b.edit, state), c.refocused == GadgetId{});
    std::vector<std::string> asked;
    for (const auto& box : b.ui.Asked()) asked.push_back(box.text);
    EXPECT_EQ(asked, c.asked);
    if (c.refocused != GadgetId{}) {
      EXPECT_EQ(state.focus, c.refocused);
    }
    EXPECT_EQ(Text(c.shown), c.shownText);
  }
  Open(3);
  ASSERT_TRUE(Type(GadgetInsDate, "4/15/2024"));
  b.ui = ScriptedUi();
  EXPECT_TRUE(CheckInsPymtBeforeAccept(b.bench, b.edit, state));
  EXPECT_TRUE(b.ui.Asked().empty());
}

// A payment inserted among three interest-only ones, its insurance of 20.00
// carried to every later payment: the interest-only payments after it still
// collect none, and the first that amortizes collects the 20.00.
TEST_F(InsertPaymentTest, EscrowsCarriedOnPassOverTheInterestOnlyPayments) {
  LoanTerms terms;
  terms.intonly = 3;
  terms.insesc = 1000;
  b.Calculate(terms);
  Open(1);
  ASSERT_TRUE(Type(GadgetInsDate, "2/16/2024"));
  ASSERT_TRUE(Type(GadgetInsEscrow, "20"));
  b.form.SetState(GadgetInsLaterEscrow, 1);
  b.session.FormParam = FormParamValue::ModeAccept;
  ASSERT_TRUE(InsertAcceptedPayment(b.bench, b.edit));
  for (int row : {2, 3}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(b.Grid()[row][ColEscrow], "0.00");
    EXPECT_EQ(b.Grid()[row][ColPayment], b.Grid()[row][ColInterest]);
  }
  EXPECT_EQ(b.Grid()[4][ColEscrow], "20.00");
}

TEST_F(InsertPaymentTest, AnInsertedRowIsRedAndTheScheduleFollowsIt) {
  const int rows = b.Grid().RowCount();
  Open(3);
  ASSERT_TRUE(Type(GadgetInsDate, "4/15/2024"));
  ASSERT_TRUE(Type(GadgetInsPayment, "2,000"));
  b.form.SetState(GadgetInsLaterEscrow, 1);
  InsertAcceptedPayment(b.bench, b.edit);
  const AmortizationGrid& grid = b.Grid();
  EXPECT_EQ(grid[3][ColDate], "4/15/2024");
  EXPECT_EQ(grid[3][ColPayment], "2,000.00");
  EXPECT_EQ(grid[3][ColStatus], "8,255");
  EXPECT_EQ(grid[4][ColDate], "5/1/2024");
  EXPECT_LT(grid.RowCount(), rows);  // the extra principal pays the loan off sooner
  EXPECT_EQ(b.form.ListRowColour(GadgetScheduleGrid, 3)->text, ColourInserted);
  EXPECT_EQ(b.edit.ApplyToLater, (std::array<uint8_t, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(b.form.State(GadgetInsLaterRate), 1);
  EXPECT_EQ(b.session.FormParam, "");
  EXPECT_TRUE(b.session.DataModified);
  ASSERT_EQ(b.form.ListRowCount(GadgetScheduleGrid), grid.RowCount());
  for (int r = 0; r <= grid.HighestRow(); ++r)
    EXPECT_EQ(b.form.ListCell(GadgetScheduleGrid, r, 8), grid[r][ColBalance]) << r;
}

TEST_F(InsertPaymentTest, DeletingTheFirstLastAndOnlyRow) {
  const std::string second = b.Grid()[1][ColDate];
  b.session.SelectedRow = 0;
  // No, then Yes; then the first payment no longer covers its two months of interest: kept as it is.
  b.ui = ScriptedUi({mb::IdNo, mb::IdYes, mb::IdNo});
  EXPECT_FALSE(DeleteSelectedPayment(b.bench, b.edit));
  EXPECT_EQ(b.ui.Asked()[0].text, "Deleting this payment will change the borrower's FIRST payment to " + second +
                                      ".\r\n\r\nAre you sure you want to delete the 2/1/2024 payment?");
  EXPECT_TRUE(DeleteSelectedPayment(b.bench, b.edit));
  EXPECT_EQ(b.Grid()[0][ColDate], second);
  EXPECT_EQ(Text(GadgetFirstPaymentDate), second);

  // The last payment deleted: the schedule runs to its term again, and the
  // payment grown back in its place is selected.
  const int last = b.Grid().HighestRow();
  const std::string lastDate = b.Grid()[last][ColDate];
  b.session.SelectedRow = last;
  b.ui = ScriptedUi({mb::IdYes});
  EXPECT_TRUE(DeleteSelectedPayment(b.bench, b.edit));
  EXPECT_EQ(b.session.SelectedRow, b.Grid().HighestRow());
  ASSERT_EQ(b.Grid().HighestRow(), last);
  EXPECT_EQ(b.Grid()[last][ColDate], lastDate);
  EXPECT_EQ(b.form.SelectedListRow(GadgetScheduleGrid), last);
  EXPECT_EQ(b.form.ListRowCount(GadgetScheduleGrid), b.Grid().RowCount());

  // The only payment stays: a schedule without one saves a row that no open
  // reads back. The user is told, and nothing is asked or changed.
  LoanTerms one;
  one.term = 1;
  b.Calculate(one);
  ASSERT_EQ(b.form.ListRowCount(GadgetScheduleGrid), 1);
  const AmortizationGrid::Row only = b.Grid()[0];
  b.session.SelectedRow = 0;
  b.ui = ScriptedUi({mb::IdOk});
  EXPECT_FALSE(DeleteSelectedPayment(b.bench, b.edit));
  ASSERT_EQ(b.ui.Asked().size(), 1u);
  EXPECT_EQ(b.ui.Asked()[0].title, "Unable to delete...");
  EXPECT_EQ(b.ui.Asked()[0].text,
            "This is the only payment left in the schedule ... a schedule must keep at least one payment, so it "
            "cannot be deleted.");
  EXPECT_EQ(b.ui.Asked()[0].flags, mb::Ok | mb::IconInformation);
  EXPECT_EQ(b.form.ListRowCount(GadgetScheduleGrid), 1);
  ASSERT_EQ(b.Grid().RowCount(), 1);
  EXPECT_EQ(b.Grid()[0], only);
  EXPECT_FALSE(b.program.GridModified);
  EXPECT_FALSE(b.program.SaveModifiedSchedule);
}

}  // namespace
