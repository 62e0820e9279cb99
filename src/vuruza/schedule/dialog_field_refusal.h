#pragma once
// A field of one of the schedule's small dialogs refused as it is left or as
// the dialog is answered: the message, then the dialog active again with the
// focus back in the field. Neither the message taking the focus nor its
// return counts as the field being left.
#include <string>

void RefuseDialogField(int window, int field, const std::string& text);
