#pragma once
// The handlers of tab 1, "Report Style/Header/Comments", and tab 3, "Borrower
// Info".
// Each takes the event's record and returns EventPassThrough to leave the event
// to the control, or another value to stop it there.
#include "event_binding.h"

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

// Tab 3: borrower information and late fee.
int OnLateFeeCheckEvent(EventRecord& event);
int OnBorrowerInfoEvent(EventRecord& event);
int OnLateFeeTermsEvent(EventRecord& event);
