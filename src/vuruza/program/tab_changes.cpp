#include "tab_changes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWidget>

#include "event_codes.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "main_window_sizing.h"
#include "program_state.h"
#include "window_helpers.h"

int PreviousTab = 0;

namespace {

void Focus(int gadget) {
  if (QWidget* w = GadgetWidget(gadget)) w->setFocus(Qt::TabFocusReason);
}

void DisableCopyCalcValues() {
  if (MainShell* shell = Shell()) shell->extras.SetToolbarButtonEnabled(MenuToolCopyCalcValues, false);
}

// The panel got the keyboard focus. Tab or Shift+Tab goes on past it in its
// direction: given back to the field the key left (the last field of a tab, the
// first one for Shift+Tab), the focus could never leave that field by the
// keyboard. Otherwise the focus goes back to the last field used, unless that
// was "Export Grid..." or a control that no longer takes the focus.
void ReturnPanelFocus(const EventRecord& focusIn) {
  const bool byKeys = focusIn.Data1 == FocusByTab || focusIn.Data1 == FocusByBacktab;
  QWidget* last = GadgetWidget(Program.LastFocusGadget);
  if (!byKeys && last && last->isEnabled() && Program.LastFocusGadget != GadgetExportButton)
    last->setFocus(Qt::OtherFocusReason);
  else
    PassFocusOn(focusIn);
}

void ShowTab(int tab) {
  switch (tab) {
    case TabSchedule:
      Session.CurrentTab = TabSchedule;
      Focus(GadgetLoanName);
      Program.LastFocusGadget = GadgetLoanName;
      DisableCopyCalcValues();
      break;
    case TabReport:
      if (ReportTabLayoutPending) {
        PlaceReportTab();
        ReportTabLayoutPending = false;
      }
      Session.CurrentTab = TabReport;
      for (int option = GadgetStyleColumnar; option <= GadgetStyleSummary; ++option) {
        auto* button = qobject_cast<QAbstractButton*>(GadgetWidget(option));
        if (button && button->isChecked()) {
          Focus(option);
          break;
        }
      }
      DisableCopyCalcValues();
      break;
    case TabCalculators:
      Session.CurrentTab = TabCalculators;
      Focus(GadgetCalcAmount);
      break;
    case TabBorrower:
      Session.CurrentTab = TabBorrower;
      Focus(GadgetBorrowerName);
      break;
  }
}

}  // namespace

int OnPanelTabEvent(EventRecord& event) {
  if (HandlerGuard()) return EventPassThrough;
  if (event.EventCode == EventFocus) {
    ReturnPanelFocus(event);
    return EventPassThrough;
  }
  if (event.EventCode == EventSelectionChanged) ShowTab(event.Data2);
  if (event.EventCode == EventSelectionChanged || event.EventCode == EventSelectionChanging) {
    Session.PendingTab = Session.CurrentTab;
    if (Session.CurrentTab != PreviousTab) {
      if (MainShell* shell = Shell()) shell->engine.updateCommandStates();
    }
    PreviousTab = Session.CurrentTab;
  }
  return EventPassThrough;
}
