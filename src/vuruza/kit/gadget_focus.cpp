#include "gadget_focus.h"

#include <QWidget>

#include "gadget_registry.h"
#include "ids.h"
#include "program_state.h"

void FocusGadget(int gadget) {
  QWidget* control = GadgetWidget(gadget);
  if (!control) return;
  // A control of a main window that is not active yet hears of the focus only
  // when the window is activated, and on X that comes after the command has
  // ended; the activation then gives the focus back to LastFocusGadget, which
  // must name the control chosen here and not the one the user left.
  if (control->window() == WindowWidget(WindowMain) && !control->isActiveWindow())
    Program.LastFocusGadget = gadget;
  control->setFocus(Qt::OtherFocusReason);
}
