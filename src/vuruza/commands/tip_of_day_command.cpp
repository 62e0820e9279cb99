#include "tip_of_day_command.h"

#include <QWidget>

#include "gadget_registry.h"
#include "shared_window_ids.h"
#include "tip_of_day.h"

void RunTipOfDayWindow(int mainWindow, const std::string& programFolder, const std::string& prefsIniPath) {
  TipOfDayWindow(mainWindow, programFolder, prefsIniPath);
  if (QWidget* tip = WindowWidget(WindowTipOfDay)) tip->close();
}
