#pragma once
// The loan form on the real main window with every handler bound, and the
// means to type into its fields, leave them and put a schedule on screen.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field_protocol.h"
#include "gadget_registry.h"
#include "main_bindings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "shell_test_env.h"

// Message boxes answered in order; a box beyond the script fails the test.
class Answers : public ScriptedMessageBoxes {
 public:
  explicit Answers(std::vector<int> answers = {})
      : ScriptedMessageBoxes(std::move(answers), [](const AskedMessageBox& asked, const std::string& why) {
          ADD_FAILURE() << "unexpected box \"" << asked.title << "\": " << asked.text << " (" << why << ")";
        }) {}
};

class FormFieldsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    BindMainHandlers();
    RecalcDeclined = false;
    OpenedLoanName.clear();
    QuitRequested = false;
    guard_ = std::make_unique<Answers>();
  }
  void TearDown() override {
    guard_.reset();
    ShellTest::TearDown();
  }

  static QLineEdit* Edit(GadgetId id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  static std::string Text(GadgetId id) { return Edit(id)->text().toStdString(); }
  // Without the field's rules running, as the program fills the form.
  static void Fill(GadgetId id, const std::string& text) {
    Program.SuppressEvents = true;
    Edit(id)->setText(QString::fromStdString(text));
    Program.SuppressEvents = false;
  }
  static void Focus(GadgetId id) { GadgetWidget(id)->setFocus(Qt::TabFocusReason); }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  // Keys as the keyboard types them, through the focused field's filter.
  static void Type(const char* keys) { QTest::keyClicks(Focused(), keys); }
  static void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
  // Leaves the focused field for the name field, which checks nothing.
  static void Leave() { Focus(GadgetLoanName); }
  // Focuses the field, replaces its text as a paste would and leaves it.
  static void Enter(GadgetId id, const std::string& text) {
    Focus(id);
    Edit(id)->setText(QString::fromStdString(text));
    Leave();
  }

  // In the variable-rate options dialog: the fields given their texts as the
  // user leaves them, then a press of `button`.
  static void FillVarRateOptions(const std::vector<std::pair<int, const char*>>& fields, int button) {
    for (const auto& [id, text] : fields) {
      auto* field = qobject_cast<QLineEdit*>(GadgetWidget(id));
      field->setFocus();
      field->setText(text);
    }
    ClickButton(GadgetWidget(button));
  }

  // A calculated schedule of `rows` payments on screen.
  void ShowSchedule(int rows) {
    AmortizationGrid& grid = shell_->engine.state.ScheduleGrid;
    grid.Reset(rows);
    for (int row = 0; row < rows; ++row) {
      grid[row][ColDate] = "4/1/2010";
      shell_->form.AppendListRow(GadgetScheduleGrid, ListCells(grid[row]));
    }
  }
  int ListRows() { return shell_->form.ListRowCount(GadgetScheduleGrid); }

  // Fails the test on any box that a test does not script itself.
  std::unique_ptr<Answers> guard_;
};
