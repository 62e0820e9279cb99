#pragma once
// The handlers bound to the main window's controls, menu and window events.
// Each takes the event's record and returns EventPassThrough to leave the event
// to the control, or another value to stop it there.
#include "event_binding.h"

// Menu commands.
int OnMenuCommand(EventRecord& event);
// The window and its tab panel.
int OnMainWindowSizing(EventRecord& event);
int OnPanelTabEvent(EventRecord& event);

// Tab 0: the loan form.
int OnBorrowerNameEvent(EventRecord& event);
int OnFilenameEvent(EventRecord& event);
int OnLoanAmountEvent(EventRecord& event);
int OnInterestRateEvent(EventRecord& event);
int OnFullPayoutEvent(EventRecord& event);
int OnAccrualMethodEvent(EventRecord& event);
int OnCalcPaymentEvent(EventRecord& event);
int OnEqualizeEvent(EventRecord& event);
int OnExtendScheduleEvent(EventRecord& event);
int OnFixedPrincipalEvent(EventRecord& event);
int OnRateTypeEvent(EventRecord& event);
int OnPaymentFrequencyEvent(EventRecord& event);
int OnEscrowEvent(EventRecord& event);
int OnIntOnlyCountEvent(EventRecord& event);
int OnIntFreeCountEvent(EventRecord& event);
int OnOddDaysEvent(EventRecord& event);
int OnPeriodicPaymentEvent(EventRecord& event);
int OnFirstPaymentDateEvent(EventRecord& event);
int OnContractDateEvent(EventRecord& event);
int OnLoanTermEvent(EventRecord& event);
int OnDatePickButton(EventRecord& event);
int OnOddDaysButton(EventRecord& event);
int OnScheduleGridEvent(EventRecord& event);
int OnCalcScheduleButton(EventRecord& event);
int OnClearValuesButton(EventRecord& event);
// The schedule buttons.
int OnGridButton(EventRecord& event);

// Tab 1: report style, header and comments.
int OnIncludeCommentsEvent(EventRecord& event);
int OnCommentBoldEvent(EventRecord& event);
int OnPaymentNumberEvent(EventRecord& event);
int OnAnnualTotalsEvent(EventRecord& event);
int OnEditHeaderButton(EventRecord& event);
int OnIncludeHeaderEvent(EventRecord& event);
int OnReportStyleEvent(EventRecord& event);
int OnPrintFormatOption(EventRecord& event);
int OnTotalsYearOption(EventRecord& event);
int OnFiscalYearEndEvent(EventRecord& event);
int OnCommentTextEvent(EventRecord& event);
int OnCommentsSaveButton(EventRecord& event);

// Tab 2: the calculators.
int OnCalcFrequencyEvent(EventRecord& event);
int OnCalcFieldEvent(EventRecord& event);
int OnCalcAccrualOption(EventRecord& event);
int OnCalcCanadianOption(EventRecord& event);
int OnLoanCalcButton(EventRecord& event);
int OnRefiCostEvent(EventRecord& event);
int OnRefiTotalEvent(EventRecord& event);
int OnBreakevenButton(EventRecord& event);

// Tab 3: borrower information and late fee.
int OnLateFeeCheckEvent(EventRecord& event);
int OnBorrowerInfoEvent(EventRecord& event);
int OnLateFeeTermsEvent(EventRecord& event);
