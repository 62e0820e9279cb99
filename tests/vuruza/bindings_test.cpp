// The main window's handler bindings, in the order start-up makes them.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "binding_table.h"
#include "calculator_handlers.h"
#include "event_codes.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "main_bindings.h"
#include "main_window_sizing.h"
#include "menu_commands.h"
#include "schedule_handlers.h"
#include "shell_test_env.h"
#include "tab_changes.h"
#include "tab_handlers.h"

namespace {

struct Expected {
  HandlerProc proc;
  std::vector<int> targets;
  std::vector<int> events;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

constexpr int F = EventFocus, L = EventLostFocus, G = EventSelectionChanging, S = EventSelectionChanged,
              R = EventContextMenu, K = EventKeyDown, C = EventChar, B = EventClick, T = EventTextChanged;

// The control rows of the binding table, after the window's two rows.
const std::vector<Expected> kTable = {
    {OnPanelTabEvent, {213}, {S, G, F}},
    {OnBorrowerNameEvent, {245}, {F, C, L, R}},
    {OnFilenameEvent, {223}, {F}},
    {OnLoanAmountEvent, {246}, {F, C, L, R}},
    {OnInterestRateEvent, {247}, {F, C, L, R}},
    {OnFullPayoutEvent, {265}, {F, C, L}},
    {OnAccrualMethodEvent, {260}, {F, S, C, L, R}},
    {OnCalcPaymentEvent, {263}, {F, C, L}},
    {OnEqualizeEvent, {266}, {F, C, L}},
    {OnExtendScheduleEvent, {267}, {F, C, L}},
    {OnFixedPrincipalEvent, {264}, {F, C, L}},
    {OnRateTypeEvent, {261}, {F, S, C, L, R}},
    {OnPaymentFrequencyEvent, {262}, {F, S, C, L}},
    {OnCalcFrequencyEvent, Range(352, 353), {F, S, C, L}},
    {OnEscrowEvent, Range(255, 257), {F, C, L, R}},
    {OnIntOnlyCountEvent, {259}, {F, T, C, L, R}},
    {OnIntFreeCountEvent, {258}, {F, T, C, L, R}},
    {OnOddDaysEvent, {254}, {F, C, L, R}},
    {OnPeriodicPaymentEvent, {252}, {F, C, L, R}},
    {OnFirstPaymentDateEvent, {253}, {F, C, L, R}},
    {OnContractDateEvent, {248}, {F, C, L, R}},
    {OnLoanTermEvent, Range(249, 251), {F, C, L, R}},
    {OnIncludeCommentsEvent, Range(298, 299), {F, B, C, L}},
    {OnCommentBoldEvent, Range(293, 297), {F, B, C}},
    {OnPaymentNumberEvent, {289}, {F, B, C, L}},
    {OnAnnualTotalsEvent, {290}, {F, B, C, L}},
    {OnEditHeaderButton, {315}, {F, B, C}},
    {OnIncludeHeaderEvent, Range(291, 292), {F, B, C, L}},
    {OnDatePickButton, Range(275, 276), {F, B, C, L}},
    {OnOddDaysButton, {418}, {F, B, C, L}},
    {OnScheduleGridEvent, {215}, {F, S, L}},
    {OnCalcScheduleButton, {268}, {F, B, C, L}},
    {OnClearValuesButton, {269}, {F, B, C}},
    {OnGridButton, Range(270, 274), {F, B, C, L}},
    {OnReportStyleEvent, Range(300, 303), {F, B, C, K, L}},
    {OnPrintFormatOption, Range(408, 409), {F, C, K}},
    {OnTotalsYearOption, Range(304, 305), {F, B, C, K, L}},
    {OnFiscalYearEndEvent, Range(287, 288), {F, S, C, L}},
    {OnCommentTextEvent, Range(310, 314), {F, T, C, L, R}},
    {OnCommentsSaveButton, Range(316, 317), {F, B, C}},
    {OnLateFeeCheckEvent, {398}, {F, B, C, L}},
    {OnCalcFieldEvent, Range(354, 359), {F, C, L, R}},
    {OnCalcAccrualOption, Range(346, 348), {F, B, C, K, L}},
    {OnCalcCanadianOption, Range(350, 351), {F, B, C, K, L}},
    {OnLoanCalcButton, Range(370, 372), {F, B, C}},
    {OnRefiCostEvent, Range(360, 366), {F, C, L, R}},
    {OnRefiTotalEvent, Range(367, 369), {F, C, R}},
    {OnBorrowerInfoEvent, Range(399, 403), {F, C, L, R}},
    {OnLateFeeTermsEvent, Range(404, 406), {F, C, L, R}},
    {OnBreakevenButton, Range(373, 374), {F, B, C}},
};

struct Binding {
  HandlerProc proc;
  bool onWindow;
  int target;
  int event;
  int subId;
  bool operator==(const Binding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Binding& b) {
  return out << (b.onWindow ? "window " : "gadget ") << b.target << " event " << b.event << " sub " << b.subId;
}

class BindingsTest : public ShellTest {};

TEST_F(BindingsTest, TheRegistryEqualsTheBindingTableInOrder) {
  std::vector<Binding> expected;
  const std::vector<int> commands = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 114,
                                     115, 116, 117, 118, 119, 120, 121, 123, 124, 125};
  for (int id : commands) expected.push_back({OnMenuCommand, true, WindowMain, EventCommand, id});
  expected.push_back({OnMainWindowSizing, true, WindowMain, EventMinMaxInfo, -1});
  for (const Expected& row : kTable)
    for (int target : row.targets)
      for (int event : row.events) expected.push_back({row.proc, false, target, event, -1});

  BindMainHandlers();
  std::vector<Binding> actual;
  for (const BindingRecord& r : MainBindings()) {
    actual.push_back({r.proc, r.onWindow, r.target, r.event, r.subId});
    EXPECT_NE(r.result, 0) << r.handler << " on " << r.target << " event " << r.event;
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "binding " << i;
}

}  // namespace
