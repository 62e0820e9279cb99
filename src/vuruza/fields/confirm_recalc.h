#pragma once
// The question asked before a changed loan term discards the schedule on screen.

// 0: go on with the change (no schedule was shown, or the user agreed and the
// schedule is gone); 1: the user refused and the caller puts its old value back.
// IgnoreLostFocus is left set whenever a question was asked.
int ConfirmRecalc();
