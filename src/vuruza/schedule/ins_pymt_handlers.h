#pragma once
// The insert-payment dialog's controls: each field checked as it is left, the
// focus taken back to a field that refused its value, the calendar button and
// the buttons.
#include "event_binding.h"
#include "insert_payment_rules.h"

// What the open dialog remembers between its events.
extern InsertPaymentState InsPymtState;

// Leaves `answer`, when given, in FormParam and ends the dialog's loop.
void EndInsPymtDialog(const char* answer);
// Whether the dialog's loop runs.
bool InsPymtDialogRunning();

// Gives `gadget` the focus, its text selected, without checking the control
// that loses it.
void RefocusInsPymt(int gadget);

// Binds the handlers below to the open dialog's controls.
void BindInsPymtHandlers();

int ValidateInsPymtField(EventRecord& event);  // 462 to 469
int SetInsPymtCheckTips(EventRecord& event);   // 471 to 475
int OnInsPymtCalendar(EventRecord& event);     // 476
int OnInsPymtButton(EventRecord& event);       // 477 to 479
