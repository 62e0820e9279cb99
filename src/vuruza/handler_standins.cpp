#include "main_handlers.h"

// Handlers whose own work is not in the program yet. Each leaves every event to
// its control; the module that brings a handler's work replaces its line here.

int OnFullPayoutEvent(EventRecord&) { return EventPassThrough; }
int OnAccrualMethodEvent(EventRecord&) { return EventPassThrough; }
int OnCalcPaymentEvent(EventRecord&) { return EventPassThrough; }
int OnEqualizeEvent(EventRecord&) { return EventPassThrough; }
int OnExtendScheduleEvent(EventRecord&) { return EventPassThrough; }
int OnFixedPrincipalEvent(EventRecord&) { return EventPassThrough; }
int OnRateTypeEvent(EventRecord&) { return EventPassThrough; }
int OnPaymentFrequencyEvent(EventRecord&) { return EventPassThrough; }
int OnOddDaysEvent(EventRecord&) { return EventPassThrough; }
int OnFirstPaymentDateEvent(EventRecord&) { return EventPassThrough; }
int OnContractDateEvent(EventRecord&) { return EventPassThrough; }
int OnDatePickButton(EventRecord&) { return EventPassThrough; }
int OnOddDaysButton(EventRecord&) { return EventPassThrough; }
int OnScheduleGridEvent(EventRecord&) { return EventPassThrough; }
int OnCalcScheduleButton(EventRecord&) { return EventPassThrough; }
int OnClearValuesButton(EventRecord&) { return EventPassThrough; }
int OnGridButton(EventRecord&) { return EventPassThrough; }
int OnIncludeCommentsEvent(EventRecord&) { return EventPassThrough; }
int OnCommentBoldEvent(EventRecord&) { return EventPassThrough; }
int OnPaymentNumberEvent(EventRecord&) { return EventPassThrough; }
int OnAnnualTotalsEvent(EventRecord&) { return EventPassThrough; }
int OnEditHeaderButton(EventRecord&) { return EventPassThrough; }
int OnIncludeHeaderEvent(EventRecord&) { return EventPassThrough; }
int OnReportStyleEvent(EventRecord&) { return EventPassThrough; }
int OnPrintFormatOption(EventRecord&) { return EventPassThrough; }
int OnTotalsYearOption(EventRecord&) { return EventPassThrough; }
int OnFiscalYearEndEvent(EventRecord&) { return EventPassThrough; }
int OnCommentTextEvent(EventRecord&) { return EventPassThrough; }
int OnCommentsSaveButton(EventRecord&) { return EventPassThrough; }
int OnCalcFrequencyEvent(EventRecord&) { return EventPassThrough; }
int OnCalcFieldEvent(EventRecord&) { return EventPassThrough; }
int OnCalcAccrualOption(EventRecord&) { return EventPassThrough; }
int OnCalcCanadianOption(EventRecord&) { return EventPassThrough; }
int OnLoanCalcButton(EventRecord&) { return EventPassThrough; }
int OnRefiCostEvent(EventRecord&) { return EventPassThrough; }
int OnRefiTotalEvent(EventRecord&) { return EventPassThrough; }
int OnBreakevenButton(EventRecord&) { return EventPassThrough; }
int OnLateFeeCheckEvent(EventRecord&) { return EventPassThrough; }
int OnBorrowerInfoEvent(EventRecord&) { return EventPassThrough; }
int OnLateFeeTermsEvent(EventRecord&) { return EventPassThrough; }
