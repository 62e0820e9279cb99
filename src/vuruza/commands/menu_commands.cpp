#include "menu_commands.h"

#include <QAction>

#include "event_codes.h"
#include "file_commands.h"
#include "help_calls.h"
#include "ids.h"
#include "main_shell.h"
#include "option_commands.h"
#include "print_commands.h"
#include "program_commands.h"
#include "program_state.h"
#include "workbench.h"

namespace {

bool ItemTicked(MainShell& shell, int item) {
  QAction* action = shell.window.MenuItem(item);
  return action && action->isChecked();
}

}  // namespace

bool TickBeforeCommand(const EventRecord& event, bool tickNow) {
  return event.Message == wm::Command ? !tickNow : tickNow;
}

int OnMenuCommand(EventRecord& event) {
  MainShell* shell = Shell();
  if (HandlerGuard() || !shell) return EventPassThrough;
  Workbench& bench = shell->bench;
  const int id = event.Data2;
  const auto wasTicked = [&](int item) { return TickBeforeCommand(event, ItemTicked(*shell, item)); };
  switch (id) {
    case MenuFileNew: NewCommand(bench); break;
    case MenuFileOpen: OpenCommand(bench); break;
    case MenuFileSave: SaveCommand(bench); break;
    case MenuFileSaveAs: SaveAsCommand(bench); break;
    case MenuPrintSchedule: PrintScheduleCommand(bench); break;
    case MenuPrintCoupons: PrintCouponsCommand(bench); break;
    case MenuPreferences: PreferencesCommand(bench); break;
    case MenuRememberMain: RememberMainWindowCommand(wasTicked(MenuRememberMain)); break;
    case MenuRememberPreview: RememberPreviewWindowCommand(wasTicked(MenuRememberPreview)); break;
    case MenuBackupRestore: BackupRestoreCommand(bench); break;
    case MenuHelpContents:
      OpenHelpContents();
      return 0;
    case MenuTipOfDay: TipOfDayCommand(); break;
    case MenuShowToolTips: ShowToolTipsCommand(bench, wasTicked(MenuShowToolTips)); break;
    case MenuCheckUpdates: CheckUpdatesCommand(bench); break;
    case MenuAbout: AboutCommand(); break;
    default:
      if (!MenuHelpTopic(id).empty()) OpenHelpTopic(MenuHelpTopic(id));
      break;
  }
  return EventPassThrough;
}
