#pragma once
// The variable-rate dialog's fields, box and buttons: each field checked as it
// is left, months of more than a year to the first adjustment folded into
// years, the limits open while the worst-case box is checked, and the doubtful
// options asked about before Accept.
#include <QEvent>
#include <QWidget>

#include "field_protocol.h"

class QEvent;
class QObject;
class QWidget;

inline constexpr const char* VarRateHelpTopic = "Variable_Rate_Loans.htm";

// Ends the dialog's loop: 1 accepted, 0 cancelled or closed.
void EndVarRateDialog(int result);

// The dialog as a window of the field protocol. Its latch is set while the
// dialog itself moves the focus or shows a message.
EntryWindow& VarRateFields();
// The cap and the largest change are open while the worst-case box is checked.
void EnableVarRateLimits();

// Connects the worst-case box and the buttons of `dialog` to the handlers.
void BindVarRateHandlers(QWidget& dialog);
// Enter accepts on Accept, cancels on Cancel, and moves on everywhere else.
void OnVarRateEnter();
// 1 when the entries may be accepted; 0 when the user chose to correct them
// (the focus is then in the field concerned).
int CheckVarRateEntries();
// The checks of a field as it gains (event 4) or loses (event 5) the focus, and
// the worst-case box's click (event 29). 0 after a refused entry, else 1.
int OnVarRateField(int gadget, int eventType);  // 509 to 515
// A field's focus events, seen by the window's event filter: the checks of
// OnVarRateField, with a beep for a refused entry. Never takes the event.
bool OnVarRateFieldEvent(QObject* watched, QEvent* event);  // 510 to 515
