#include "command_steps.h"

#include <QTabWidget>

#include "gadget_registry.h"
#include "ids.h"
#include "main_window.h"
#include "program_state.h"
#include "window_helpers.h"

MainWindow* TheMainWindow() { return qobject_cast<MainWindow*>(WindowWidget(WindowMain)); }

void CloseVarRateWindow() {
  if (QWidget* options = WindowWidget(WindowVarRateOptions)) options->close();
}

void ReturnFocus() {
  if (GadgetWidget(Program.LastFocusGadget)) {
    FocusGadget(Program.LastFocusGadget);
    return;
  }
  SelectTab(TabSchedule);
  FocusGadget(GadgetLoanName);
}

void ShowIdleNotice() {
  if (MainWindow* window = TheMainWindow()) window->SetStatusText(kIdleNotice);
}

void SetMainCursor(const std::string& shape) { SetCursorShape(WindowMain, shape); }

void ActivateMainWindow() {
  MainWindow* window = TheMainWindow();
  if (!window) return;
  window->setEnabled(true);
  window->raise();
  window->activateWindow();
}

void SelectTab(int tab) {
  MainWindow* window = TheMainWindow();
  if (!window) return;
  window->TabPanel()->setCurrentIndex(tab);
  Session.CurrentTab = tab;
  Session.PendingTab = tab;
}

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
