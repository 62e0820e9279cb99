#pragma once
// The handlers of the preferences window's controls. Each takes the event of
// its control and returns EventPassThrough to let the control go on, or 0.
#include "event_binding.h"

// Buttons: Save, Reset, Cancel, the two editors and the coupon layout.
int OnPrefsSave(EventRecord& event);
int OnPrefsReset(EventRecord& event);
int OnPrefsCancel(EventRecord& event);
int OnEditHeaderOrComments(EventRecord& event);
int OnModifyCouponLayout(EventRecord& event);

// Check boxes.
int OnTooltipsToggled(EventRecord& event);
int OnPaymentOptionToggled(EventRecord& event);
int OnCommentOptionToggled(EventRecord& event);
int OnNameFooterToggled(EventRecord& event);
int OnPaymentNumberToggled(EventRecord& event);
int OnAnnualTotalsToggled(EventRecord& event);
int OnHideEscrowToggled(EventRecord& event);
int OnLateFeeToggled(EventRecord& event);
int OnUseColorToggled(EventRecord& event);

// Option groups, lists and pictures.
int OnCanadianOption(EventRecord& event);
int OnFrequencyChanged(EventRecord& event);
int OnAccrualOption(EventRecord& event);
int OnReportFormatOption(EventRecord& event);
int OnReportStyleOption(EventRecord& event);
int OnStyleSampleClicked(EventRecord& event);
int OnRowColorOption(EventRecord& event);
int OnRowColorSample(EventRecord& event);
int OnYearTypeOption(EventRecord& event);
int OnFiscalYearEndChanged(EventRecord& event);
int OnPdfViewerOption(EventRecord& event);
int OnGridFontChanged(EventRecord& event);
int OnPdfFontChanged(EventRecord& event);

// Choosers.
int OnSelectReportFont(EventRecord& event);
int OnDataPathEvent(EventRecord& event);
int OnBrowsePdfViewer(EventRecord& event);

// Entry fields.
int OnZideriNameEvent(EventRecord& event);
int OnDefaultRateEvent(EventRecord& event);
int OnLateFeeEntry(EventRecord& event);
// Save's first step: every text field is checked and tidied as leaving it
// would, and a value other than the saved one counts as a change. False when
// one refused what it holds: the user has been told, its section shows and it
// has the focus.
bool PrefsEntriesAccepted();
