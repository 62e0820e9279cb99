#include "main_bindings.h"

#include <QWidget>

#include <iterator>

#include "calculator_handlers.h"
#include "comment_lines.h"
#include "end_field_edit.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "main_window_sizing.h"
#include "menu_commands.h"
#include "schedule_handlers.h"
#include "tab_changes.h"
#include "tab_handlers.h"

namespace {

std::vector<BindingRecord> g_bindings;

#define HANDLER BINDING_HANDLER

const BindingRow kRows[] = {
    {HANDLER(OnPanelTabEvent), GadgetTabPanel, GadgetTabPanel, "SGF"},
    {HANDLER(OnBorrowerNameEvent), 245, 245, "FCLR"},
    {HANDLER(OnFilenameEvent), 223, 223, "F"},
    {HANDLER(OnLoanAmountEvent), 246, 246, "FCLR"},
    {HANDLER(OnInterestRateEvent), 247, 247, "FCLR"},
    {HANDLER(OnFullPayoutEvent), 265, 265, "FCL"},
    {HANDLER(OnAccrualMethodEvent), 260, 260, "FSCLR"},
    {HANDLER(OnCalcPaymentEvent), 263, 263, "FCL"},
    {HANDLER(OnEqualizeEvent), 266, 266, "FCL"},
    {HANDLER(OnExtendScheduleEvent), 267, 267, "FCL"},
    {HANDLER(OnFixedPrincipalEvent), 264, 264, "FCL"},
    {HANDLER(OnRateTypeEvent), 261, 261, "FSCLR"},
    {HANDLER(OnPaymentFrequencyEvent), 262, 262, "FSCL"},
    {HANDLER(OnCalcFrequencyEvent), 352, 353, "FSCL"},
    {HANDLER(OnEscrowEvent), 255, 257, "FCLR"},
    {HANDLER(OnIntOnlyCountEvent), 259, 259, "FTCLR"},
    {HANDLER(OnIntFreeCountEvent), 258, 258, "FTCLR"},
    {HANDLER(OnOddDaysEvent), 254, 254, "FCLR"},
    {HANDLER(OnPeriodicPaymentEvent), 252, 252, "FCLR"},
    {HANDLER(OnFirstPaymentDateEvent), 253, 253, "FCLR"},
    {HANDLER(OnContractDateEvent), 248, 248, "FCLR"},
    {HANDLER(OnLoanTermEvent), 249, 251, "FCLR"},
    {HANDLER(OnIncludeCommentsEvent), 298, 299, "FBCL"},
    {HANDLER(OnCommentBoldEvent), 293, 297, "FBC"},
    {HANDLER(OnPaymentNumberEvent), 289, 289, "FBCL"},
    {HANDLER(OnAnnualTotalsEvent), 290, 290, "FBCL"},
    {HANDLER(OnEditHeaderButton), 315, 315, "FBC"},
    {HANDLER(OnIncludeHeaderEvent), 291, 292, "FBCL"},
    {HANDLER(OnDatePickButton), 275, 276, "FBCL"},
    {HANDLER(OnOddDaysButton), 418, 418, "FBCL"},
    {HANDLER(OnScheduleGridEvent), 215, 215, "FSL"},
    {HANDLER(OnCalcScheduleButton), 268, 268, "FBCL"},
    {HANDLER(OnClearValuesButton), 269, 269, "FBC"},
    {HANDLER(OnGridButton), 270, 274, "FBCL"},
    {HANDLER(OnReportStyleEvent), 300, 303, "FBCKL"},
    {HANDLER(OnPrintFormatOption), 408, 409, "FCK"},
    {HANDLER(OnTotalsYearOption), 304, 305, "FBCKL"},
    {HANDLER(OnFiscalYearEndEvent), 287, 288, "FSCL"},
    {HANDLER(OnCommentTextEvent), 310, 314, "FTCLR"},
    {HANDLER(OnCommentsSaveButton), 316, 317, "FBC"},
    {HANDLER(OnLateFeeCheckEvent), 398, 398, "FBCL"},
    {HANDLER(OnCalcFieldEvent), 354, 359, "FCLR"},
    {HANDLER(OnCalcAccrualOption), 346, 348, "FBCKL"},
    {HANDLER(OnCalcCanadianOption), 350, 351, "FBCKL"},
    {HANDLER(OnLoanCalcButton), 370, 372, "FBC"},
    {HANDLER(OnRefiCostEvent), 360, 366, "FCLR"},
    {HANDLER(OnRefiTotalEvent), 367, 369, "FCR"},
    {HANDLER(OnBorrowerInfoEvent), 399, 403, "FCLR"},
    {HANDLER(OnLateFeeTermsEvent), 404, 406, "FCLR"},
    {HANDLER(OnBreakevenButton), 373, 374, "FBC"},
};

#undef HANDLER


void Bind(const char* name, HandlerProc proc, bool onWindow, int target, int event, int subId) {
  QWidget* widget = onWindow ? WindowWidget(target) : GadgetWidget(target);
  const int result = SetEventHandler(widget, event, proc, subId);
  g_bindings.push_back({name, proc, onWindow, target, event, subId, result});
}

}  // namespace

void BindMainHandlers() {
  g_bindings.clear();
  // The menu's commands, Exit (113) and the ids the menu does not use left out:
  // Exit belongs to the main loop's exit sequence.
  for (int id = MenuFileNew; id <= MenuAbout; ++id) {
    if ((id > MenuBackupRestore && id < MenuHelpContents) || id == 122) continue;
    Bind("OnMenuCommand", OnMenuCommand, true, WindowMain, EventCommand, id);
  }
  Bind("OnMainWindowSizing", OnMainWindowSizing, true, WindowMain, EventMinMaxInfo, -1);
  BindRows(kRows, std::size(kRows), &g_bindings);
  FollowTypedEdits();
  TakeCommentLinePastes();
}

const std::vector<BindingRecord>& MainBindings() { return g_bindings; }
