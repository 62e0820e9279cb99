#pragma once
// A button's own key (the underlined letter of its caption, pressed with Alt)
// presses it exactly as a mouse click does: the focus moves to it first, so
// the control it leaves ends its edit before the button acts.

// Installed once on the application; StartUiLayer does it.
void MakeMnemonicsClickButtons();
