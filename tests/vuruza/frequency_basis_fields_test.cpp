// The payment frequency and the interest basis on the form: the basis each
// frequency needs, the term carried between weeks and years, and the first
// payment date that a new frequency brings.
#include <QColor>
#include <QComboBox>
#include <QPalette>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attention_colour.h"
#include "beep.h"
#include "field_protocol.h"
#include "first_payment_dates.h"
#include "form_fields_env.h"
#include "frequency_basis_rules.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "preferences.h"

namespace {

class FrequencyBasisFieldsTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    PrefFrequency = FreqMonthly;
    ResetBeepCount();
  }
  void Loan(int frequency, int basis, const char* contract, const char* first) {
    shell_->form.SetState(GadgetFrequency, frequency);
    shell_->form.SetState(GadgetInterestBasis, basis);
    Fill(GadgetContractDate, contract);
    Fill(GadgetFirstPaymentDate, first);
    ClearAttention(GadgetFirstPaymentDate);
    ClearAttention(GadgetOddDays);
  }
  void TermInWeeks(const char* weeks) {
    for (GadgetId id : {GadgetTermYears, GadgetTermMonths, GadgetTermMonthsLabel}) shell_->form.SetVisible(id, false);
    shell_->form.SetVisible(GadgetTermWeeks, true);
    Fill(GadgetTermWeeks, weeks);
  }
  void ChooseFrequency(int frequency) {
    Focus(GadgetFrequency);
    shell_->form.SetState(GadgetFrequency, frequency);
    Leave();
  }
  void ChooseBasis(int basis) {
    Focus(GadgetInterestBasis);
    auto* combo = qobject_cast<QComboBox*>(GadgetWidget(GadgetInterestBasis));
    combo->setCurrentIndex(basis);
    emit combo->activated(basis);
  }
  bool Visible(GadgetId id) { return shell_->form.Visible(id); }
  static bool Yellow(GadgetId field) { return Edit(field)->palette().color(QPalette::Base) == QColor(255, 255, 0); }
};

TEST_F(FrequencyBasisFieldsTest, WeeklyOnEqualMonthsAsksForExactDays) {
  const std::string question =
      "Bi-weekly and Weekly payment schedules REQUIRE that interest be calculated using exact number of days.\r\n\r\n"
      "Do you want to reset the calculation method to 'Exact Days' now?";
  Loan(FreqMonthly, Basis360x360, "3/1/2024", "4/1/2024");
  {
    Answers boxes({mb::IdNo});
    ChooseFrequency(FreqWeekly);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Conflicting Options...");
    EXPECT_EQ(boxes.Asked()[0].text, question);
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion);
  }
  EXPECT_EQ(shell_->form.State(GadgetFrequency), FreqMonthly) << "the preferred frequency";
  EXPECT_EQ(shell_->form.State(GadgetInterestBasis), Basis360x360);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetFrequency));

  Fill(GadgetTermYears, "5");
  Answers boxes({mb::IdYes, mb::IdOk});
  ChooseFrequency(FreqWeekly);
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[1].title, "Check entry...");
  EXPECT_EQ(boxes.Asked()[1].text, WeeksNote);
  EXPECT_EQ(shell_->form.State(GadgetInterestBasis), Basis365x365);
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "3/8/2024");
  EXPECT_EQ(Text(GadgetOddDays), "0");
  EXPECT_FALSE(GadgetWidget(GadgetOddDays)->isEnabled());
  EXPECT_FALSE(GadgetWidget(GadgetOddDaysButton)->isEnabled());
  EXPECT_EQ(Text(GadgetTermWeeks), "260");
  EXPECT_TRUE(Visible(GadgetTermWeeks));
  EXPECT_FALSE(Visible(GadgetTermYears));
  EXPECT_EQ(shell_->form.Text(GadgetTermYearsLabel), "Term - in WEEKS:");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetTermWeeks));
  EXPECT_EQ(shell_->engine.state.PeriodsPerYear, 52);
}

// A Canadian mortgage on exact days is no conflict when the frequency changes:
// the basis list and the calculation put its basis right with a note.
TEST_F(FrequencyBasisFieldsTest, CanadianFrequencyAsksNothingOfTheBasis) {
  Loan(FreqMonthly, Basis365x365, "3/1/2024", "4/1/2024");
  Fill(GadgetTermYears, "5");
  Answers boxes({mb::IdOk});
  ChooseFrequency(FreqMonthlyCdn);
  for (const auto& box : boxes.Asked()) EXPECT_NE(box.title, "Conflicting Options...") << box.text;
  EXPECT_EQ(shell_->form.State(GadgetFrequency), FreqMonthlyCdn);
  EXPECT_EQ(shell_->form.State(GadgetInterestBasis), Basis365x365);
  EXPECT_EQ(BeepCount(), 0);
}

TEST_F(FrequencyBasisFieldsTest, WeeklyFirstPaymentIsRecomputed) {
  Loan(FreqMonthly, Basis365x365, "3/1/2024", "4/1/2024");
  Fill(GadgetTermYears, "5");
  Answers boxes({mb::IdOk});
  ChooseFrequency(FreqBiWeekly);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "REMINDER");
  EXPECT_EQ(boxes.Asked()[0].text, std::string(WeeksNote) + "Be sure to verify or correct the 'calculated' 1st payment date.");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "3/15/2024");
  EXPECT_EQ(Text(GadgetTermWeeks), "260");
  EXPECT_TRUE(Yellow(GadgetFirstPaymentDate));
}

TEST_F(FrequencyBasisFieldsTest, WeeksBecomeYearsAndMonths) {
  Loan(FreqWeekly, Basis360x360, "1/27/2024", "2/3/2024");
  TermInWeeks("130");
  {
    // The first payment five days on falls on a due day and stands.
    Answers boxes({mb::IdOk});
    ChooseFrequency(FreqSemiMonthly1st16th);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Check entry...");
    EXPECT_EQ(boxes.Asked()[0].text, std::string(YearsNote) + std::string(OddDaysConsiderNote).substr(2));
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconExclamation);
  }
  EXPECT_EQ(Text(GadgetTermYears), "2");
  EXPECT_EQ(Text(GadgetTermMonths), "6");
  EXPECT_EQ(Text(GadgetTermWeeks), "0");
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "2/1/2024");
  EXPECT_TRUE(Yellow(GadgetOddDays));
  EXPECT_EQ(shell_->form.Text(GadgetTermYearsLabel), "Loan Term - Years:");

  Loan(FreqWeekly, Basis360x360, "1/10/2024", "1/17/2024");
  TermInWeeks("52");
  Fill(GadgetTermYears, "0");
  Fill(GadgetTermMonths, "0");
  Answers boxes({mb::IdOk});
  ChooseFrequency(FreqMonthly);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "ADJUSTMENT MADE...");
  EXPECT_EQ(boxes.Asked()[0].text, std::string(YearsNote) + "Be sure to verify or correct the 'calculated' 1st payment date.");
  EXPECT_EQ(Text(GadgetTermYears), "1");
  EXPECT_EQ(Text(GadgetTermMonths), "0");
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "2/10/2024");
  EXPECT_EQ(Text(GadgetTermWeeks), "52") << "kept for a switch back";
  EXPECT_EQ(Focused(), GadgetWidget(GadgetTermYears));
}

TEST_F(FrequencyBasisFieldsTest, SemiMonthlyFirstPaymentOnTheNextDueDay) {
  struct Case {
    const char* oddDays;
    std::string text;
    bool oddYellow;
  };
  const std::string start = "Be sure to verify or correct the calculated 'First payment due' date.";
  for (const Case& c : {Case{"0", start + OddDaysConsiderNote, true}, Case{"-5", start, false}}) {
    Loan(FreqMonthly, Basis360x360, "1/10/2024", "2/10/2024");
    Fill(GadgetTermYears, "1");
    Fill(GadgetOddDays, c.oddDays);
    Answers boxes({mb::IdOk});
    ChooseFrequency(FreqSemiMonthly5th20th);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "ADJUSTMENT MADE...");
    EXPECT_EQ(boxes.Asked()[0].text, c.text);
    EXPECT_EQ(Text(GadgetFirstPaymentDate), "1/20/2024");
    EXPECT_TRUE(Yellow(GadgetFirstPaymentDate));
    EXPECT_EQ(Yellow(GadgetOddDays), c.oddYellow);
    EXPECT_EQ(shell_->engine.state.SemiMonthlyDays[0], 2);
  }
}

TEST_F(FrequencyBasisFieldsTest, SeparatorIsRefused) {
  Answers boxes({mb::IdOk});
  ChooseFrequency(FreqCanadianSeparator);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
  EXPECT_EQ(boxes.Asked()[0].text, SeparatorRefusal);
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetFrequency));
  EXPECT_EQ(shell_->form.State(GadgetFrequency), FreqCanadianSeparator);
}

TEST_F(FrequencyBasisFieldsTest, RefusedChangeLeavesTheLoan) {
  Loan(FreqMonthly, Basis360x360, "3/1/2024", "4/1/2024");
  Fill(GadgetTermYears, "5");
  ShowSchedule(3);
  Answers boxes({mb::IdNo});
  ChooseFrequency(FreqWeekly);
  EXPECT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(shell_->form.State(GadgetFrequency), FreqMonthly);
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "4/1/2024");
  EXPECT_TRUE(Visible(GadgetTermYears));
  EXPECT_TRUE(RecalcDeclined);
}

TEST_F(FrequencyBasisFieldsTest, BasisIsPutRightAtOnce) {
  struct Case {
    int frequency, before, chosen, after;
    const char* start;
    bool oddDaysOn;
  };
  const Case cases[] = {
      {FreqSemiMonthly1st16th, Basis360x360, Basis365x360, Basis360x360, "Your current 'Pymt frequency' selection is:  Semi-Mthly (1st/16th)...\r\nALL Semi-monthly", true},
      {FreqWeekly, Basis365x360, Basis360x360, Basis365x360, "Your current 'Pymt frequency' selection is:  Weekly...\r\nALL Bi-Weekly", false},
      {FreqMonthlyCdn, Basis360x360, Basis365x365, Basis360x360, "ALL Canadian Mortgage loans", true},
      {FreqMonthly, Basis360x360, Basis365x365, Basis365x365, "", false},
  };
  for (const Case& c : cases) {
    Loan(c.frequency, c.before, "1/1/2024", "2/1/2024");
    Answers boxes(*c.start ? std::vector<int>{mb::IdOk} : std::vector<int>{});
    ChooseBasis(c.chosen);
    ASSERT_EQ(boxes.Asked().size(), *c.start ? 1u : 0u) << c.frequency;
    if (*c.start) {
      EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
      EXPECT_TRUE(boxes.Asked()[0].text.starts_with(c.start)) << boxes.Asked()[0].text;
    }
    EXPECT_EQ(shell_->form.State(GadgetInterestBasis), c.after) << c.frequency;
    EXPECT_EQ(GadgetWidget(GadgetOddDays)->isEnabled(), c.oddDaysOn) << c.frequency;
    Leave();
  }
}

}  // namespace
