#include "main_handlers.h"

// Handlers whose own work is not in the program yet. Each leaves every event to
// its control; the module that brings a handler's work replaces its line here.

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
