// Every value of the report and borrower tabs survives a save, a reset of the
// form and a reopening of the loan.
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <istream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "comment_lines.h"
#include "data_file_load.h"
#include "data_file_save.h"
#include "form.h"
#include "form_fields_env.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "header_options.h"
#include "header_text_window.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "program_state.h"
#include "tab_options_env.h"

namespace {

class TabValuesRoundTripTest : public TabOptionsTest {
 protected:
  void SetUp() override {
    TabOptionsTest::SetUp();
    // A new loan whose fiscal year ends on 28 February: its day list is short.
    PrefYearTotals = 1;
    PrefYearType = 1;
    PrefFiscalYearEnd = {2, 28};
    HeaderTextPresent = 1;
  }

  // What both tabs show, control by control, with the loan's comments.
  std::vector<std::pair<int, std::string>> Values() const {
    const Form& form = shell_->form;
    std::vector<std::pair<int, std::string>> values;
    for (int id : {GadgetStyleColumnar, GadgetStylePlainGrid, GadgetStyleFancyGrid, GadgetStyleSummary,
                   GadgetPrintNumbers, GadgetAnnualTotals, GadgetCalendarYear, GadgetFiscalYear, GadgetFiscalMonth,
                   GadgetFiscalDay, GadgetDefaultHeader, GadgetCustomHeader, GadgetCommentsOnSchedule,
                   GadgetCommentsOnSummary, GadgetLateFee})
      values.emplace_back(id, std::to_string(form.State(static_cast<GadgetId>(id))) +
                                  (form.Enabled(static_cast<GadgetId>(id)) ? " on" : " off"));
    for (int id = GadgetBorrowerName; id <= GadgetLateFeePercent; ++id)
      values.emplace_back(id, form.Text(static_cast<GadgetId>(id)));
    for (int line = 0; line < 5; ++line) {
      const auto* editor = qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(line)));
      values.emplace_back(CommentEditorOf(line), editor->toPlainText().toStdString() +
                                                     (editor->font().bold() ? " (bold)" : ""));
      values.emplace_back(BoldToggleOf(line), std::to_string(form.State(BoldToggleOf(line))));
      const auto& comment = Session.ScheduleComments[line];
      values.emplace_back(-line, comment[0] + "|" + comment[1]);
    }
    values.emplace_back(0, Session.ReportStyleOption == 2 ? "fancy" : "other");
    return values;
  }
  std::string HeaderText() const {
    std::ifstream in(HeaderFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(TabValuesRoundTripTest, EveryValueIsBackAfterReopening) {
  Program.SuppressEvents = true;
  ResetLoanForm(shell_->bench);
  Program.SuppressEvents = false;
  ShowTab(TabReport);
  Click(GadgetStyleFancyGrid);
  Click(GadgetPrintNumbers);
  Choose(GadgetFiscalMonth, 12);
  Choose(GadgetFiscalDay, 31);
  RunHeaderTextWindow = [this] {
    WriteHeaderFile();
    Session.FormParam = "SAVED";
    return 0;
  };
  Click(GadgetEditHeader);
  RunHeaderTextWindow = HeaderTextWindow;
  if (State(GadgetCustomHeader) != 1) Click(GadgetCustomHeader);
  ASSERT_EQ(State(GadgetCustomHeader), 1);
  const char* lines[] = {"All payments are due ON the date shown.", "Late payments cost extra.", "",
                         "Rates may change.", "Keep this schedule."};
  for (int line = 0; line < 5; ++line) {
    Focus(CommentEditorOf(line));
    qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(line)))->selectAll();
    Key(Qt::Key_Delete);
    Type(lines[line]);
  }
  Click(BoldToggleOf(3));
  Click(GadgetCommentsSave);
  Click(GadgetCommentsOnSchedule);
  Click(GadgetCommentsOnSummary);

  ShowTab(TabBorrower);
  const char* borrower[] = {"Ann Lee", "12 Elm Street", "Apt. 4", "Springfield, IL 62701", "A-1002"};
  for (int k = 0; k < 5; ++k) {
    Focus(static_cast<GadgetId>(GadgetBorrowerName + k));
    Type(borrower[k]);
  }
  Click(GadgetLateFee);
  Fill(GadgetLateFeeDays, "15");
  Fill(GadgetLateFeeAmount, "25.00");
  Focus(GadgetBorrowerName);

  const auto before = Values();
  const std::string header = HeaderText();
  const std::string path = Program.ProgramFolder + "/round trip.vnx";
  ASSERT_EQ(SaveDataFile(shell_->bench, path), 1);
  std::filesystem::remove(HeaderFile());  // the program removes it when it ends

  Program.SuppressEvents = true;
  ResetLoanForm(shell_->bench);
  Program.SuppressEvents = false;
  ASSERT_NE(Values(), before) << "the reset must change what the test compares";
  ASSERT_EQ(shell_->form.ItemCount(GadgetFiscalDay), 29);

  // A file without a saved schedule is calculated as it opens; this loan has
  // no amount, which the calculation reports.
  Answers calculation({mb::IdOk});
  ASSERT_EQ(LoadDataFile(shell_->bench, path), 1);
  EXPECT_EQ(calculation.Asked().size(), 1u);
  Session.FormParam = "";
  const auto after = Values();
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < before.size(); ++k)
    EXPECT_EQ(after[k].second, before[k].second) << "control " << before[k].first;
  EXPECT_EQ(HeaderText(), header);
}

}  // namespace
