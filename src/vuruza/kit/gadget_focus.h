#pragma once
// The focus moved by program step rather than by the user: the engine's Form
// and the commands alike give it to a control by its number.

// Gives the focus to a control by number; a main-window control given it while
// the window is not active is the one the coming activation hands it to.
void FocusGadget(int gadget);
