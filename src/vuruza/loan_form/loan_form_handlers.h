#pragma once
// The handlers of the loan form on tab 0, "Amortization Data/Schedule": its
// fields, option combos and the buttons below it. Each is bound by the main
// window's binding table.
// Each takes the event's record and returns EventPassThrough to leave the event
// to the control, or another value to stop it there.
#include "event_binding.h"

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
int OnCalcScheduleButton(EventRecord& event);
int OnClearValuesButton(EventRecord& event);
