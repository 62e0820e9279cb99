// The protocol of the number fields: help and snapshot on focus, the character
// filter, Enter and Escape, and the checks on leaving; on the loan form and on
// a window of its own.
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "beep.h"
#include "check_numeric_entry.h"
#include "event_binding.h"
#include "event_deadline.h"
#include "field_protocol.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "qt_form.h"
#include "shell_test_env.h"

namespace {

class FieldProtocolTest : public FormFieldsTest {};

TEST_F(FieldProtocolTest, CheckNumericEntryInBothLocales) {
  struct Case {
    const char* decimal;
    const char* text;
    const char* mask;
    int round;
    const char* result;   // the field's text afterwards
    const char* message;  // "" when accepted
  };
  const Case cases[] = {
      {".", "1234.5", "STANDARD", 1, "1,234.50", ""},
      {".", "8.12345", "#0.0000", 1, "8.1235", ""},
      {".", "", "#0.0000", 1, "0", ""},
      {".", "1.2.3", "STANDARD", 1, "1.2.3", "Your entry contains more than one decimal point... please try again."},
      // The focus given back shows the text as it was refused: without its
      // separators "7,5" would read 75, which the next leave took.
      {".", "1,234", "STANDARD", 1, "1,234", "Your entry contains an illegal character... please try again."},
      {".", "7,5", "#0.0000", 1, "7,5", "Your entry contains an illegal character... please try again."},
      {".", "12/5", "STANDARD", 1, "12/5", "Your entry contains an illegal character... please try again."},
      {".", "125", "#0.0000", 1, "125", "Your entry has more digits than this field can hold... please try again."},
      {",", "1234,5", "STANDARD", 1, "1.234,50", ""},
      {",", "1200", "###,##0", 0, "1.200", ""},
      {",", "1,2,3", "STANDARD", 1, "1,2,3", "Your entry contains more than one decimal point... please try again."},
      {",", "12a", "STANDARD", 1, "12a", "Your entry contains an illegal character... please try again."},
  };
  for (const Case& c : cases) {
    UseLocale(c.decimal, std::string(c.decimal) == "." ? "," : ".");
    const bool refused = *c.message != '\0';
    Fill(GadgetLoanAmount, "0");
    Focus(GadgetTaxEscrow);
    Fill(GadgetLoanAmount, c.text);
    Program.IgnoreLostFocus = false;
    Answers boxes(refused ? std::vector<int>{mb::IdOk} : std::vector<int>{});
    EXPECT_EQ(CheckNumericEntry(GadgetLoanAmount, c.mask, c.round), refused ? 0 : 1) << c.text;
    EXPECT_EQ(Text(GadgetLoanAmount), c.result) << c.text;
    if (!refused) continue;
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.text;
    EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
    EXPECT_EQ(boxes.Asked()[0].text, c.message);
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconStop);
    EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount)) << c.text;
    EXPECT_TRUE(Program.IgnoreLostFocus) << "left for the caller to clear";
  }
}

TEST_F(FieldProtocolTest, FocusShowsHelpAndThePlainNumber) {
  UseLocale(",", ".");
  struct Case {
    GadgetId field;
    const char* text;
    const char* editing;
    const char* help;
  };
  const Case cases[] = {
      {GadgetLoanAmount, "1.234,00", "1234,00", "Enter the loan amount... use only numbers and decimal point"},
      {GadgetInterestRate, "8,5000", "8,5000",
       "Enter the 'contract' interest rate using the format 'xx,xxxx' (e.g.: 10,75)"},
      {GadgetTermYears, "30", "30",
       "Enter the loan term in years/months -OR- the number of years/months to a 'balloon' payment"},
      {GadgetInsuranceEscrow, "-3,00", "0,00",
       "Enter an additional amount to be paid with each periodic payment for Insurance escrow"},
      {GadgetInterestOnlyCount, "1.200", "1200",
       "Enter the NUMBER of Interest Only payments to be made at start of term (no principal paid)"},
      {GadgetInterestFreeCount, "", "0", "Enter the NUMBER of payments to be made FREE of interest accrual(s)"},
  };
  for (const Case& c : cases) {
    Leave();
    Fill(c.field, c.text);
    GadgetWidget(c.field)->setEnabled(true);
    Focus(c.field);
    EXPECT_EQ(Text(c.field), c.editing) << c.field;
    EXPECT_EQ(Snapshot(c.field), c.editing) << c.field;
    EXPECT_EQ(Window().StatusText().toStdString(), c.help) << c.field;
    EXPECT_EQ(Program.LastFocusGadget, c.field);
    EXPECT_EQ(Edit(c.field)->selectedText(), Edit(c.field)->text()) << c.field;
  }
}

TEST_F(FieldProtocolTest, EnterMovesToTheNamedField) {
  struct Case {
    GadgetId from;
    bool countsEnabled;    // the two counts 258 and 259
    const char* onlyCount;  // the interest-only count, which the extend option follows
    GadgetId to;
  };
  const Case cases[] = {
      {GadgetLoanName, true, "0", GadgetLoanAmount},
      {GadgetLoanAmount, true, "0", GadgetInterestRate},
      {GadgetTermYears, true, "0", GadgetTermMonths},
      {GadgetOtherPayment, false, "0", GadgetLoanAmount},
      {GadgetOtherPayment, true, "0", GadgetInterestFreeCount},
      {GadgetInterestFreeCount, true, "0", GadgetInterestOnlyCount},  // past the equalize option
      {GadgetInterestOnlyCount, true, "0", GadgetLoanAmount},
      {GadgetInterestOnlyCount, true, "2", GadgetExtend},
  };
  for (const Case& c : cases) {
    Fill(GadgetInterestOnlyCount, c.onlyCount);
    GadgetWidget(GadgetInterestFreeCount)->setEnabled(c.countsEnabled);
    GadgetWidget(GadgetInterestOnlyCount)->setEnabled(c.countsEnabled);
    GadgetWidget(GadgetExtend)->setEnabled(*c.onlyCount != '0');
    Focus(c.from);
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), GadgetWidget(c.to)) << c.from << " to " << c.to;
  }
}

TEST_F(FieldProtocolTest, EscapeRestoresTheTextOnFocus) {
  const std::pair<GadgetId, const char*> fields[] = {
      {GadgetLoanAmount, "1,500.00"}, {GadgetTermMonths, "150"}, {GadgetInterestFreeCount, "1,500"}};
  for (const auto& [field, text] : fields) {
    Fill(field, text);
    Focus(field);
    const std::string onFocus = Text(field);
    Type("7");
    Key(Qt::Key_Backspace);
    Type("42");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Text(field), onFocus) << field;
    EXPECT_EQ(Focused(), GadgetWidget(field));
    EXPECT_EQ(Edit(field)->selectedText().toStdString(), onFocus);
  }
}

TEST_F(FieldProtocolTest, CharacterFilter) {
  struct Case {
    const char* decimal;
    GadgetId field;
    const char* before;
    const char* keys;
    const char* after;
    int beeps;
  };
  const Case cases[] = {
      {".", GadgetLoanAmount, "0.00", ".", "0.", 0},  // the whole zero text is selected on focus
      {".", GadgetLoanAmount, "", ".5", "0.5", 0},
      {".", GadgetInterestRate, "12.5", "\x01.", "12.5", 1},  // caret moved off the selection first
      {".", GadgetLoanAmount, "", "1a-2", "12", 2},
      {".", GadgetTermWeeks, "", "5.2", "52", 1},
      {".", GadgetInterestOnlyCount, "", "3.", "3", 1},
      {",", GadgetLoanAmount, "", "1.5", "15", 1},
      {",", GadgetLoanAmount, "", "1,5", "1,5", 0},
  };
  for (const Case& c : cases) {
    UseLocale(c.decimal, std::string(c.decimal) == "." ? "," : ".");
    GadgetWidget(c.field)->show();
    GadgetWidget(c.field)->setEnabled(true);
    Fill(c.field, c.before);
    Focus(c.field);
    ResetBeepCount();
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '\x01') Key(Qt::Key_End);
      else Type(std::string(1, *k).c_str());
    }
    EXPECT_EQ(Text(c.field), c.after) << c.field << " " << c.keys;
    EXPECT_EQ(BeepCount(), c.beeps) << c.field << " " << c.keys;
  }
}

TEST_F(FieldProtocolTest, LeavingRefusesAndKeepsTheSnapshot) {
  struct Case {
    GadgetId field;
    const char* before;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {GadgetLoanAmount, "100.00", "-5", "A negative number cannot be entered into this field... please try again."},
      {GadgetTermYears, "10", "-2", "A negative number cannot be entered into this field... please try again."},
      {GadgetLoanAmount, "100.00", "1234567890.12",
       "Your entry has more digits than this field can hold... please try again."},
      {GadgetTaxEscrow, "5.00", "12x", "Your entry contains an illegal character... please try again."},
  };
  for (const Case& c : cases) {
    Fill(c.field, c.before);
    Focus(c.field);
    const std::string snapshot = Text(c.field);
    Answers boxes({mb::IdOk});
    Enter(c.field, c.text);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.text;
    EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
    EXPECT_EQ(boxes.Asked()[0].text, c.message);
    EXPECT_EQ(Text(c.field), c.text) << "left for correction";
    EXPECT_EQ(Focused(), GadgetWidget(c.field));
    EXPECT_FALSE(Program.IgnoreLostFocus);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Text(c.field), snapshot) << c.text;
  }
  EXPECT_FALSE(Session.DataModified);
}

TEST_F(FieldProtocolTest, EmptyBecomesZeroWithoutAMessage) {
  Answers none;
  const std::pair<GadgetId, const char*> fields[] = {
      {GadgetLoanAmount, "0.00"}, {GadgetInterestRate, "0.0000"}, {GadgetTermMonths, "0"}, {GadgetTaxEscrow, "0.00"}};
  for (const auto& [field, zero] : fields) {
    Enter(field, "  ");
    EXPECT_EQ(Text(field), zero) << field;
  }
  EXPECT_FALSE(Session.DataModified) << "all were zero before";
}

TEST_F(FieldProtocolTest, ClearValuesSkipsTheCheck) {
  Answers none;
  Focus(GadgetLoanAmount);
  Edit(GadgetLoanAmount)->setText("abc");
  Focus(GadgetClearButton);
  EXPECT_EQ(Text(GadgetLoanAmount), "abc");
}

TEST_F(FieldProtocolTest, TheLatchIsClearedByTheNextFocus) {
  Program.IgnoreLostFocus = true;  // as a handler might leave it
  Focus(GadgetInterestRate);
  EXPECT_FALSE(Program.IgnoreLostFocus);
  Answers boxes({mb::IdOk});
  Edit(GadgetInterestRate)->setText("x1");
  Leave();
  EXPECT_EQ(boxes.Asked().size(), 1u) << "the edit did not escape its check";
}

TEST_F(FieldProtocolTest, LeavingTheWindowStillChecks) {
  Focus(GadgetLoanAmount);
  Edit(GadgetLoanAmount)->setText("-5");
  Answers boxes({mb::IdOk});
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Asked().empty(); }, kEventDeadlineMs));
  EXPECT_EQ(boxes.Asked()[0].text, "A negative number cannot be entered into this field... please try again.");
}

// A real box: its appearance takes the focus from the field the user moved to;
// that field must not be checked then.
TEST_F(FieldProtocolTest, ABoxDuringOneCheckRunsNoOtherCheck) {
  guard_.reset();
  Fill(GadgetInterestRate, "1x");  // would be refused if it were checked
  Focus(GadgetLoanAmount);
  Edit(GadgetLoanAmount)->setText("-5");
  std::vector<std::string> shown;
  bool redWhileShown = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.push_back(box->text().toStdString());
    redWhileShown = Edit(GadgetLoanAmount)->palette().color(QPalette::Base) == QColor(Qt::red);
    box->button(QMessageBox::Ok)->click();
  });
  answer.start(20);
  Focus(GadgetInterestRate);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  WaitUntil([&] { return !shown.empty() && Focused() == GadgetWidget(GadgetLoanAmount); });
  answer.stop();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "A negative number cannot be entered into this field... please try again.");
  EXPECT_TRUE(redWhileShown);
  EXPECT_NE(Edit(GadgetLoanAmount)->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  EXPECT_EQ(Text(GadgetInterestRate), "1x");
  EXPECT_EQ(Snapshot(GadgetLoanAmount), "0.00");
}

// A window other than the loan form: the same rules, with the window's own
// latch, snapshots, help target and boxes; the loan form's state is left alone.
TEST_F(FieldProtocolTest, AnotherWindowKeepsItsOwnState) {
  QWidget dialog;
  auto* cap = new QLineEdit("2.5000", &dialog);
  new QLineEdit(&dialog);
  RegisterGadget(GadgetVarCap, cap);
  QtForm form;
  EntryWindow window;
  window.form = &form;
  std::vector<std::string> asked;
  std::string help;
  window.ask = [&](const std::string& text, const std::string&, int) {
    asked.push_back(text);
    return mb::IdOk;
  };
  window.showHelp = [&](const std::string& text) { help = text; };
  const EntryField field{GadgetVarCap, "#0.0000", true, false, false, ScrollRule::None, GadgetVarCap};
  Focus(GadgetLoanName);
  const int mainLast = Program.LastFocusGadget;
  const std::string status = Window().StatusText().toStdString();

  EntryGotFocus(field, "The cap", window);
  EXPECT_EQ(help, "The cap");
  EXPECT_EQ(Snapshot(GadgetVarCap, window), "2.5000");
  EXPECT_EQ(*window.lastFocus, GadgetVarCap);
  EXPECT_EQ(Program.LastFocusGadget, mainLast);
  EXPECT_EQ(Window().StatusText().toStdString(), status);

  struct Case {
    const char* text;
    bool accepted;
    const char* after;    // the field's text afterwards
    const char* message;  // the box shown, "" for none
  };
  const Case cases[] = {
      {" 12.345678 ", true, "12.3457", ""},
      {"", true, "0.0000", ""},
      {"-0.5", false, "-0.5", "A negative number cannot be entered into this field... please try again."},
      {"1x", false, "1x", "Your entry contains an illegal character... please try again."},
  };
  for (const Case& c : cases) {
    asked.clear();
    cap->setText(c.text);
    EXPECT_FALSE(SkipLostFocus(window));
    EXPECT_EQ(CheckLeftEntry(field, window), c.accepted) << c.text;
    EXPECT_EQ(form.Text(GadgetVarCap), c.after) << c.text;
    EXPECT_EQ(asked, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.text;
    EXPECT_FALSE(*window.latch) << c.text;
    EXPECT_FALSE(Program.IgnoreLostFocus) << c.text;
  }

  EventRecord escape;
  escape.WParam = 27;
  EXPECT_EQ(EntryTyped(escape, field, static_cast<GadgetId>(0), window), 0);
  EXPECT_EQ(form.Text(GadgetVarCap), "2.5000");
  EXPECT_EQ(Snapshot(GadgetVarCap), "") << "the loan form's snapshots are apart";

  *window.latch = true;
  EXPECT_TRUE(SkipLostFocus(window));
  EXPECT_FALSE(*window.latch) << "consumed";
}

}  // namespace
