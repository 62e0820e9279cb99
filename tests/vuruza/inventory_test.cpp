// Every control, menu item, toolbar button and tab of the main window as it is
// first built: number, kind, caption, first state and items.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "date64.h"
#include "date_text.h"
#include "event_binding.h"
#include "gadget_registry.h"
#include "ids.h"
#include "qt_form.h"
#include "shell_test_env.h"

namespace {

enum class Kind { Label, Field, ReadOnly, Combo, Button, Toggle, Check, Option, Group, Picture, Rule, Box, Scroll, Editor, List };

const char* Name(Kind k) {
  const char* names[] = {"label", "field", "read-only field", "combo", "button", "toggle", "check box", "option",
                         "group box", "picture", "rule", "container", "scroll area", "editor", "list"};
  return names[static_cast<int>(k)];
}

Kind KindOf(QWidget* w) {
  if (qobject_cast<QScrollArea*>(w)) return Kind::Scroll;
  if (qobject_cast<QTableWidget*>(w)) return Kind::List;
  if (qobject_cast<QTextEdit*>(w)) return Kind::Editor;
  if (auto* f = qobject_cast<QLineEdit*>(w)) return f->isReadOnly() ? Kind::ReadOnly : Kind::Field;
  if (qobject_cast<QComboBox*>(w)) return Kind::Combo;
  if (auto* b = qobject_cast<QPushButton*>(w)) return b->isCheckable() ? Kind::Toggle : Kind::Button;
  if (qobject_cast<QCheckBox*>(w)) return Kind::Check;
  if (qobject_cast<QRadioButton*>(w)) return Kind::Option;
  if (qobject_cast<QGroupBox*>(w)) return Kind::Group;
  if (auto* l = qobject_cast<QLabel*>(w)) return l->pixmap().isNull() ? Kind::Label : Kind::Picture;
  if (auto* f = qobject_cast<QFrame*>(w)) return f->frameShape() == QFrame::Box ? Kind::Box : Kind::Rule;
  return Kind::Label;
}

// Text markers filled in at run time.
const std::string kMoney = "0.00";
const std::string kRate = "0.0000";
const std::string kToday = "<today>";
const std::string kNextMonth = "<today + 1 month>";
const std::string kAny = "<any>";

struct Control {
  int id;
  Kind kind;
  std::string text;
  bool enabled = true;
  bool visible = true;
  int state = -9;  // selected item, or check 0/1; -9: not checked here
};

const std::string kNote376 =
    "Please Note:  The information contained on this tab will be used ONLY when (and if) you print Payment "
    "Coupons.\n\nThe 'Name', 'Address 1', and 'City, State, Postal Code' fields should always be completed, but the "
    "'Address 2' and 'Account No.' fields can be left blank.\n\nPlease verify that Late Fees (and the applicable "
    "'terms') are correct for this borrower.  If you do not want Late Fees calculated and printed on these Payment "
    "Coupons unmark the 'Calculate/Print Late Fee payment dates/amount' option.\n\nAny information entered here will "
    "be saved with your Amortization Data for future access/reuse.";

const std::vector<Control> kControls = {
    // Frame.
    {212, Kind::Rule, ""},
    // Tab 0.
    {222, Kind::Label, "Name:"},
    {245, Kind::Field, ""},
    {223, Kind::ReadOnly, "Filename: (none)"},
    {216, Kind::Label, "·  ·  ·  Data Input/Options  ·  ·  ·"},
    {214, Kind::Scroll, ""},
    {224, Kind::Label, "Loan Amount:"},
    {246, Kind::Field, kMoney},
    {225, Kind::Label, "Interest Rate:"},
    {247, Kind::Field, kRate},
    {226, Kind::Label, "Calc interest using:"},
    {260, Kind::Combo, "360/360 (Equal 30 day mos)", true, true, 0},
    {227, Kind::Label, "Interest rate type:"},
    {261, Kind::Combo, "Fixed Rate", true, true, 0},
    {228, Kind::Label, "Contract date:"},
    {248, Kind::Field, kToday},
    {275, Kind::Button, ""},
    {219, Kind::Label, " Payment Options..."},
    {229, Kind::Label, "Pymt frequency:"},
    {262, Kind::Combo, "Monthly", true, true, 2},
    {230, Kind::Label, "Loan Term - Years:"},
    {249, Kind::Field, "0"},
    {231, Kind::Label, "Mos:"},
    {250, Kind::Field, "0"},
    {251, Kind::Field, "0", true, false},
    {232, Kind::Label, "Periodic Payment:"},
    {252, Kind::Field, kMoney},
    {233, Kind::Label, "Calc pymt if zero?"},
    {263, Kind::Combo, "Yes", true, true, 1},
    {234, Kind::Label, "First payment due:"},
    {253, Kind::Field, kNextMonth},
    {276, Kind::Button, ""},
    {235, Kind::Label, "Odd days/1st pmt:"},
    {254, Kind::Field, "0"},
    {418, Kind::Button, ""},
    {236, Kind::Label, "Fixed prin pymts?"},
    {264, Kind::Combo, "No", true, true, 0},
    {237, Kind::Label, "Full pay/last pymt?"},
    {265, Kind::Combo, "Yes", true, true, 1},
    {220, Kind::Label, " Escrow / Other Payments..."},
    {238, Kind::Label, "Insurance escrow:"},
    {255, Kind::Field, kMoney},
    {239, Kind::Label, "Tax escrow:"},
    {256, Kind::Field, kMoney},
    {240, Kind::Label, "Other payment:"},
    {257, Kind::Field, kMoney},
    {221, Kind::Label, " Miscellaneous Options..."},
    {241, Kind::Label, "Interest free pmts:"},
    {258, Kind::Field, "0"},
    {242, Kind::Label, ":... Equalize\u00A0 payments?"},
    {266, Kind::Combo, "No", false, true, 0},
    {243, Kind::Label, "Interest only pmts:"},
    {259, Kind::Field, "0"},
    {244, Kind::Label, ":...  Extend \u00A0 schedule?"},
    {267, Kind::Combo, "No", false, true, 0},
    {268, Kind::Button, "Calc &Schedule"},
    {269, Kind::Button, "Clear &Values"},
    {217, Kind::Label, "·  ·  ·  Amortization Schedule  ·  ·  ·"},
    {215, Kind::List, ""},
    {270, Kind::Button, "Insert Payment", false},
    {271, Kind::Button, "Delete Payment", false},
    {272, Kind::Button, "Print Schedule", false},
    {273, Kind::Button, "Export Grid...", false},
    {274, Kind::Button, "Reset", false},
    // Tab 1.
    {306, Kind::Picture, ""},
    {307, Kind::Picture, ""},
    {308, Kind::Picture, ""},
    {309, Kind::Picture, ""},
    {300, Kind::Option, "Columnar format (no grid)", true, true, 1},
    {301, Kind::Option, "Print with Plain Grid", true, true, 0},
    {302, Kind::Option, "Print with Fancy Grid", true, true, 0},
    {303, Kind::Option, "Summary Report only", true, true, 0},
    {407, Kind::Group, "Select print format for this report:  "},
    {408, Kind::Option, "Use internal (HTML) format", true, true, 1},
    {409, Kind::Option, "Use PDF format", true, true, 0},
    {289, Kind::Check, "Print payment number next to Due Dates", true, true, 0},
    {290, Kind::Check, "Print annual totals in Amortization Schedule:", true, true, 1},
    {304, Kind::Option, "Calendar year  (ending December 31)", true, true, 1},
    {305, Kind::Option, "Fiscal year --", true, true, 0},
    {287, Kind::Combo, "- month -", false, true, 0},
    {288, Kind::Combo, "- day -", false, true, 0},
    {277, Kind::Rule, ""},
    {279, Kind::Label,
     "Custom 'header' text may be added to the first page of your printed reports: (or you can use the 'default' "
     "header text entered in program Preferences)"},
    {315, Kind::Button, "View/Edit custom Header..."},
    {291, Kind::Check, "Include default header text on Amortization Schedules", true, true, 0},
    {292, Kind::Check, "Include custom header text on Amortization Schedules", true, true, 0},
    {278, Kind::Group, ""},
    {286, Kind::Label, "Comments or disclaimers may be added to the\nend of your printed Amortization Schedules..."},
    {280, Kind::Label, "1."},
    {281, Kind::Label, "2."},
    {282, Kind::Label, "3."},
    {283, Kind::Label, "4."},
    {284, Kind::Label, "5."},
    {310, Kind::Editor, "This schedule assumes that all payments are made ON the due date shown."},
    {311, Kind::Editor, ""},
    {312, Kind::Editor, ""},
    {313, Kind::Editor, ""},
    {314, Kind::Editor, ""},
    {293, Kind::Toggle, "B", true, true, 1},
    {294, Kind::Toggle, "B", false, true, 0},
    {295, Kind::Toggle, "B", false, true, 0},
    {296, Kind::Toggle, "B", false, true, 0},
    {297, Kind::Toggle, "B", false, true, 0},
    {298, Kind::Check, "Include comments on Amortization Schedules", true, true, 1},
    {299, Kind::Check, "Include comments on Summary Reports", true, true, 0},
    {316, Kind::Button, "Save changes to Comments"},
    {317, Kind::Button, "Cancel changes to Comments"},
    {285, Kind::Label, "Note: Use program Preferences to change your 'default' Comments "},
    // Tab 2.
    {318, Kind::Group, ""},
    {321, Kind::Label, "Loan Calculator (for standard P&I payments):"},
    {323, Kind::Label, "Enter 0 (zero) for the Value to be Calculated:"},
    {328, Kind::Label, "Loan Amount:"},
    {354, Kind::Field, kMoney},
    {329, Kind::Label, "Annual Interest Rate:"},
    {355, Kind::Field, kRate},
    {341, Kind::Label, "Years:"},
    {342, Kind::Label, "Mths:"},
    {343, Kind::Label, "Weeks:"},
    {330, Kind::Label, "Loan Term:"},
    {356, Kind::Field, "0"},
    {357, Kind::Field, "0"},
    {358, Kind::Field, "0"},
    {331, Kind::Label, "Periodic Payment:"},
    {359, Kind::Field, kMoney},
    {324, Kind::Label, "Calculate payment using interest accruals based on:"},
    {346, Kind::Option, "Equal 30 day months (360/360)  [a 'typical' mortgage type loan accrual]", true, true, 1},
    {347, Kind::Option, "Exact number of days (365/365)   [normally used for a 'bank' type loan]", true, true, 0},
    {348, Kind::Option, "Exact number of days (365/360)   [should not be used for loans that", true, true, 0},
    {349, Kind::Label, "require Truth-In-Lending disclosures]"},
    {344, Kind::Label,
     "NOTE: Weekly and Bi-Weekly payment options must use an 'Exact number of days' interest accrual method;  "
     "Semi-monthly payment option must use the 'Equal 30 day months' interest accrual method.  ALL Canadian "
     "Mortgages use 'Equal 30 day months' interest accrual method with semi-annual compounding."},
    {345, Kind::Label, "Frequency of Payments:"},
    {350, Kind::Option, "All EXCEPT Canadian Mortgages:", true, true, 1},
    {352, Kind::Combo, "Monthly", true, true, 2},
    {351, Kind::Option, "Canadian Mortgages ONLY:", true, true, 0},
    {353, Kind::Combo, "Monthly (CDN)", true, true, 2},
    {370, Kind::Button, "Calculate"},
    {371, Kind::Button, "Clear Values"},
    {372, Kind::Button, "Copy Values"},
    {320, Kind::Group, ""},
    {322, Kind::Label, "Refinancing Breakeven Calculator:"},
    {325, Kind::Label, "STEP 1 - Enter your actual/estimated refinancing closing costs:"},
    {332, Kind::Label, "Loan fees and points:"},
    {360, Kind::Field, kMoney},
    {333, Kind::Label, "Credit reports:"},
    {361, Kind::Field, kMoney},
    {334, Kind::Label, "Title searches:"},
    {362, Kind::Field, kMoney},
    {335, Kind::Label, "Appraisal fees:"},
    {363, Kind::Field, kMoney},
    {336, Kind::Label, "Other:"},
    {364, Kind::Field, kMoney},
    {339, Kind::Label, "Total costs:"},
    {367, Kind::ReadOnly, kMoney},
    {326, Kind::Label, "STEP 2 - Compute your monthly savings:"},
    {337, Kind::Label, "Current monthly payment:"},
    {365, Kind::Field, kMoney},
    {338, Kind::Label, "Estimated monthly payment after refinancing:"},
    {366, Kind::Field, kMoney},
    {340, Kind::Label, "Total monthly savings:"},
    {368, Kind::ReadOnly, kMoney},
    {327, Kind::Label,
     "STEP 3 - Click button below to calculate the number of months it will take to break even on the costs of "
     "refinancing:"},
    {373, Kind::Button, "Calculate Breakeven Period", false},
    {374, Kind::Button, "", false},
    {369, Kind::ReadOnly, "0"},
    // Tab 3.
    {375, Kind::Box, ""},
    {376, Kind::Label, kNote376},
    {377, Kind::Box, ""},
    {378, Kind::Label, "•••  Current Payment Coupon Layout  ••• "},
    {379, Kind::Label, "Fields\u00A0to be displayed & printed:"},
    {380, Kind::Label, "1 - Principal Paid"},
    {381, Kind::Label, "2 - Interest Paid"},
    {382, Kind::Label, "3 - Insur/Taxes/Other Paid"},
    {383, Kind::Label, "4 - Total Paid"},
    {384, Kind::Label, "Print lender's name on stub: NO"},
    {385, Kind::Label, "Print lender's name/address on coupon: YES"},
    {386, Kind::Label, "Print coupon outline (cut lines): YES"},
    {387, Kind::Label, "Borrower's Name:"},
    {399, Kind::Field, ""},
    {388, Kind::Label, "Address 1:"},
    {400, Kind::Field, ""},
    {389, Kind::Label, "Address 2:"},
    {401, Kind::Field, ""},
    {390, Kind::Label, "City, State, Postal Code:"},
    {402, Kind::Field, ""},
    {391, Kind::Label, "Account No. (optional):"},
    {403, Kind::Field, ""},
    {397, Kind::Group, ""},
    {398, Kind::Check, "Calculate/Print Late Fee payment dates/amounts", true, true, 0},
    {392, Kind::Label, "Number of days when payment is delinquent:"},
    {404, Kind::Field, "0"},
    {393, Kind::Label, "Fixed currency amount of Late Fee due:"},
    {405, Kind::Field, kMoney},
    {395, Kind::Label, "- or -"},
    {394, Kind::Label, "Percent of scheduled payment for Late Fee:"},
    {406, Kind::Field, kRate},
    {396, Kind::Label,
     "( Note: Use the File > Preferences menu option to\nchange your Late Fee 'defaults' or coupon layout )"},
};

using Items = std::vector<std::pair<std::string, int>>;
const std::vector<std::pair<int, Items>> kComboItems = {
    {260, {{"360/360 (Equal 30 day mos)", 0}, {"365/365 (Exact # of days)", 1}, {"365/360 (Exact # of days)", 2}}},
    {261, {{"Fixed Rate", 0}, {"Variable Rate", 1}}},
    {262, {{"Annual", 1},
           {"Bi-Weekly", 26},
           {"Monthly", 12},
           {"Quarterly", 4},
           {"Semi-Annual", 2},
           {"Semi-Mthly (1st/16th)", 24},
           {"Semi-Mthly (5th/20th)", 24},
           {"Semi-Mthly (10th/25th)", 24},
           {"Semi-Mthly (15th/30th)", 24},
           {"Weekly", 52},
           {"-- Canadian Mortgages --", 99},
           {"Annual (CDN)", 1},
           {"Semi-Annual (CDN)", 2},
           {"Monthly (CDN)", 12},
           {"Bi-Weekly (CDN)", 26},
           {"Weekly (CDN)", 52},
           {"Accel. Bi-Wkly (CDN)", 260},
           {"Accel. Weekly (CDN)", 520}}},
    {263, {{"No", 0}, {"Yes", 0}}},
    {264, {{"No", 0}, {"Yes", 0}}},
    {265, {{"No", 0}, {"Yes", 0}}},
    {266, {{"No", 0}, {"Yes", 0}}},
    {267, {{"No", 0}, {"Yes", 0}}},
    {352, {{"Annual", 1},
           {"Bi-Weekly", 26},
           {"Monthly", 12},
           {"Quarterly", 4},
           {"Semi-Annual", 2},
           {"Semi-Mthly (2 pymts per month)", 24},
           {"Weekly", 52}}},
    {353, {{"Annual (CDN)", 1},
           {"Semi-Annual (CDN)", 2},
           {"Monthly (CDN)", 12},
           {"Bi-Weekly (CDN)", 26},
           {"Weekly (CDN)", 52},
           {"Accel. Bi-Wkly (CDN)", 260},
           {"Accel. Weekly (CDN)", 520}}},
};

std::string Expected(const std::string& text) {
  if (text == kToday) return FormatDate64Locale(Date64Now());
  if (text == kNextMonth) return FormatDate64Locale(AddToDate(Date64Now(), DateUnitMonths, 1));
  return text;
}

class InventoryTest : public ShellTest {};

TEST_F(InventoryTest, EveryControlHasItsKindCaptionAndFirstState) {
  QtForm form;
  for (const Control& c : kControls) {
    SCOPED_TRACE("control " + std::to_string(c.id));
    QWidget* w = GadgetWidget(c.id);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(Name(KindOf(w)), Name(c.kind));
    const GadgetId id = static_cast<GadgetId>(c.id);
    EXPECT_EQ(form.Text(id), Expected(c.text));
    EXPECT_EQ(form.Enabled(id), c.enabled);
    EXPECT_EQ(form.Visible(id), c.visible);
    if (c.state != -9) {
      EXPECT_EQ(form.State(id), c.state);
    }
  }
}

TEST_F(InventoryTest, ListsHoldTheirItemsAndItemData) {
  QtForm form;
  for (const auto& [id, items] : kComboItems) {
    SCOPED_TRACE("combo " + std::to_string(id));
    const GadgetId gadget = static_cast<GadgetId>(id);
    ASSERT_EQ(form.ItemCount(gadget), int(items.size()));
    for (int i = 0; i < int(items.size()); ++i) {
      EXPECT_EQ(form.ItemText(gadget, i), items[i].first);
      EXPECT_EQ(form.ItemData(gadget, i), items[i].second);
    }
  }
  // The fiscal-year end lists: a heading item, then the months and the days.
  EXPECT_EQ(form.ItemCount(GadgetFiscalMonth), 13);
  EXPECT_EQ(form.ItemText(GadgetFiscalMonth, 12), "December");
  EXPECT_EQ(form.ItemCount(GadgetFiscalDay), 32);
  EXPECT_EQ(form.ItemText(GadgetFiscalDay, 31), "31");
}

TEST_F(InventoryTest, ScheduleListColumns) {
  auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid));
  ASSERT_NE(list, nullptr);
  const char* titles[] = {"", "Date     ", "Rate", "Payment", "Interest", "Principal", "Insur/Tax", "Other",
                          "Prin. Balance"};
  ASSERT_EQ(list->columnCount(), 9);
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(list->horizontalHeaderItem(c)->text().toStdString(), titles[c]);
    EXPECT_EQ(bool(list->horizontalHeaderItem(c)->textAlignment() & Qt::AlignRight), c > 0);
  }
  EXPECT_EQ(list->columnWidth(0), 0);
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(InventoryTest, TabsInOrder) {
  const char* captions[] = {"Amortization Data/Schedule", "Report Style/Header/Comments", "Loan Calculators",
                            "Borrower Info"};
  QTabWidget* panel = Window().TabPanel();
  ASSERT_EQ(panel, GadgetWidget(GadgetTabPanel));
  ASSERT_EQ(panel->count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(panel->tabText(i).toStdString(), captions[i]);
    EXPECT_FALSE(panel->tabIcon(i).isNull());
  }
}

struct MenuEntry {
  int id;  // 0: separator, -1: submenu
  std::string caption;
  bool checkable = false;
  bool checked = false;
};

std::vector<MenuEntry> Entries(QMenu* menu) {
  std::vector<MenuEntry> entries;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) entries.push_back({0, ""});
    else if (a->menu()) entries.push_back({-1, a->text().toStdString()});
    else entries.push_back({CommandIdOf(a), a->text().toStdString(), a->isCheckable(), a->isChecked()});
  }
  return entries;
}

void ExpectEntries(QMenu* menu, const std::vector<MenuEntry>& expected) {
  const std::vector<MenuEntry> actual = Entries(menu);
  ASSERT_EQ(actual.size(), expected.size()) << menu->title().toStdString();
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(actual[i].id, expected[i].id);
    EXPECT_EQ(actual[i].caption, expected[i].caption);
    EXPECT_EQ(actual[i].checkable, expected[i].checkable);
    EXPECT_EQ(actual[i].checked, expected[i].checked);
  }
}

QMenu* Submenu(QMenu* menu, const char* title) {
  for (QAction* a : menu->actions())
    if (a->menu() && a->text() == title) return a->menu();
  return nullptr;
}

TEST_F(InventoryTest, MenuBar) {
  const QList<QAction*> menus = Window().menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Help");
  QMenu* file = menus[0]->menu();
  ExpectEntries(file, {{100, "&New\t(Ctrl+N)"},
                       {101, "&Open...\t(Ctrl+O)"},
                       {102, "&Save\t(Ctrl+S)"},
                       {103, "Save &As...\t(Ctrl+A)"},
                       {-1, "Print"},
                       {0, ""},
                       {106, "P&references..."},
                       {-1, "Remember &window position/size"},
                       {109, "&Backup/Restore data files"},
                       {0, ""},
                       {113, "E&xit\t(Ctrl+X)"}});
  ExpectEntries(Submenu(file, "Print"), {{104, "Amortization Schedule"}, {105, "Payment Coupons..."}});
  EXPECT_EQ(Submenu(file, "Print"), Window().PrintMenu());
  ExpectEntries(Submenu(file, "Remember &window position/size"),
                {{107, "Main window", true}, {108, "Print Preview window", true}});
  ExpectEntries(menus[1]->menu(), {{114, "Contents"},
                                   {115, "Tip of the Day"},
                                   {0, ""},
                                   {116, "Program Overview"},
                                   {117, "Amortization Schedule Help"},
                                   {118, "Report Styles Help"},
                                   {119, "Loan Calculators Help"},
                                   {120, "Borrower Info Help"},
                                   {121, "Frequently asked questions"},
                                   {0, ""},
                                   {123, "Show Tool Tips", true, true},
                                   {0, ""},
                                   {124, "Check Internet for program updates..."},
                                   {0, ""},
                                   {125, "About Vantorel..."}});
}

TEST_F(InventoryTest, ToolBar) {
  const std::vector<std::pair<int, std::string>> expected = {
      {100, "Start a new Amortization schedule"},
      {101, "Open an existing Vantorel data file"},
      {102, "Save the current Amortization data"},
      {0, ""},
      {106, "Review/edit your Program Preferences (defaults)"},
      {0, ""},
      {104, "View/Print the current Amortization Schedule"},
      {105, "View/Print the Payment Coupons"},
      {0, ""},
      {206, "Insert a NEW payment before the currently selected payment"},
      {207, "Delete the currently selected payment"},
      {208, "Export the Amortization Schedule grid's values to an ASCII text file"},
      {0, ""},
      {209, "Copy the Loan Calculator values to the Amortization Data/Schedule form"},
      {0, ""},
      {114, "Display the program's Help file"},
  };
  const QList<QAction*> actions = Window().ToolBar()->actions();
  ASSERT_EQ(actions.size(), int(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    if (expected[i].first == 0) {
      EXPECT_TRUE(actions[i]->isSeparator());
      continue;
    }
    EXPECT_EQ(CommandIdOf(actions[i]), expected[i].first);
    EXPECT_EQ(actions[i]->toolTip().toStdString(), expected[i].second);
    EXPECT_FALSE(actions[i]->icon().isNull());
  }
}

TEST_F(InventoryTest, KeyboardShortcuts) {
  const std::vector<std::pair<int, QKeySequence>> expected = {
      {126, QKeySequence(Qt::Key_F1)},          {200, QKeySequence("Ctrl+N")}, {201, QKeySequence("Ctrl+O")},
      {202, QKeySequence("Ctrl+S")},            {203, QKeySequence("Ctrl+A")}, {113, QKeySequence("Ctrl+X")},
      {419, QKeySequence("Alt+S")},             {420, QKeySequence("Alt+V")}};
  for (const auto& [id, key] : expected) {
    QAction* action = Window().Shortcut(id);
    ASSERT_NE(action, nullptr) << id;
    EXPECT_EQ(action->shortcut(), key) << id;
    EXPECT_EQ(CommandIdOf(action), id);
  }
}

}  // namespace
