#include "calculator_focus.h"

#include "command_steps.h"
#include "event_binding.h"
#include "event_codes.h"
#include "ids.h"
#include "main_shell.h"
#include "menu_commands.h"
#include "program_state.h"

int NoteCalculatorFocus(int gadget, const char* help) {
  Program.LastFocusGadget = gadget;
  if (MainShell* shell = Shell()) shell->window.SetStatusText(help);
  return EventPassThrough;
}

CalculatorShell MainWindowCalculatorShell() {
  return {[](int tab) { SelectTab(tab); },
          [] {
            EventRecord saveAs;
            saveAs.EventCode = EventCommand;
            saveAs.Data2 = MenuFileSaveAs;
            OnMenuCommand(saveAs);
          }};
}
