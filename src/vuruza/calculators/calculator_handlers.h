#pragma once
// The handlers of tab 2, "Loan Calculators": the loan calculator and the
// refinancing breakeven calculator.
// Each takes the event's record and returns EventPassThrough to leave the event
// to the control, or another value to stop it there.
#include "event_binding.h"

int OnCalcFrequencyEvent(EventRecord& event);
int OnCalcFieldEvent(EventRecord& event);
int OnCalcAccrualOption(EventRecord& event);
int OnCalcCanadianOption(EventRecord& event);
int OnLoanCalcButton(EventRecord& event);
int OnRefiCostEvent(EventRecord& event);
int OnRefiTotalEvent(EventRecord& event);
int OnBreakevenButton(EventRecord& event);
