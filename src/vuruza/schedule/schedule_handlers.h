#pragma once
// The handlers of the schedule list and the schedule buttons on tab 0.
// Each takes the event's record and returns EventPassThrough to leave the event
// to the control, or another value to stop it there.
#include "event_binding.h"

int OnScheduleGridEvent(EventRecord& event);
int OnGridButton(EventRecord& event);
