#include "main_handlers.h"

// Handlers whose own work is not in the program yet. Each leaves every event to
// its control; the module that brings a handler's work replaces its line here.

int OnGridButton(EventRecord&) { return EventPassThrough; }
int OnCalcFrequencyEvent(EventRecord&) { return EventPassThrough; }
int OnCalcFieldEvent(EventRecord&) { return EventPassThrough; }
int OnCalcAccrualOption(EventRecord&) { return EventPassThrough; }
int OnCalcCanadianOption(EventRecord&) { return EventPassThrough; }
int OnLoanCalcButton(EventRecord&) { return EventPassThrough; }
int OnRefiCostEvent(EventRecord&) { return EventPassThrough; }
int OnRefiTotalEvent(EventRecord&) { return EventPassThrough; }
int OnBreakevenButton(EventRecord&) { return EventPassThrough; }
