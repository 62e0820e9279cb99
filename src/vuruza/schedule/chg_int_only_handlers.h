#pragma once
// The interest-only dialog's controls: the amount received taken key by key and
// turned into the difference as it is left, the options' keys, and the buttons.
#include <QEvent>

#include <string>

#include "event_binding.h"

class QEvent;
class QLineEdit;
class QObject;

inline constexpr const char* IntOnlyHelpTopic = "Modify_Schedule.htm";

// The control that last had the focus in this opening, given it back when the
// window is activated; 0 before any.
extern int IntOnlyFocus;
// The row's scheduled payment, which the amount received is compared with.
extern std::string IntOnlyScheduled;

// Leaves `answer`, when given, in FormParam and ends the dialog's loop.
void EndIntOnlyDialog(const char* answer);
// Whether the dialog's loop runs.
bool IntOnlyDialogRunning();

QLineEdit* IntOnlyAmount();
// Gives `gadget` the focus; the amount's text is selected.
void FocusIntOnly(int gadget);
// The box that keeps the other payments is open to the first option only.
void IntOnlyOptionChosen(int option);

// Binds the handlers below to the open dialog's controls.
void BindIntOnlyHandlers();

int OnChgIntOnlyAmount(EventRecord& event);      // 434
int OnChgIntOnlyDifference(EventRecord& event);  // 435
int OnChgIntOnlyCheck(EventRecord& event);       // 439
int OnChgIntOnlyButton(EventRecord& event);      // 441 to 443
// The options' keys, seen by the window's event filter: Space chooses, an
// arrow goes to the other option, Enter moves on. True when the key was used.
bool OnChgIntOnlyOption(QObject* watched, QEvent* event);  // 437, 438
