#include "tip_at_startup.h"

#include <QWidget>

#include "gadget_registry.h"
#include "main_window.h"
#include "program_modes.h"
#include "program_state.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "shared_window_ids.h"
#include "text_scan.h"
#include "tip_of_day.h"
#include "whole_number.h"
#include "window_helpers.h"

void ShowTipAtStartup(MainWindow& window, const std::string& programFolder, const std::string& prefsIniPath,
                      std::string& formParam) {
  std::string show = ReadSetting(settings::TipsAtStartup, prefsIniPath);
  if (textkit::Trim(show).empty()) {
    show = "1";
    WriteSetting(settings::TipsAtStartup, show, prefsIniPath);
  }
  if (LeadingWholeNumber(show) != 1) return;
  const int mainWindow = WindowIdOf(&window);
  formParam = FormParamValue::ModeTipOfDay;
  TipOfDayWindow(mainWindow, programFolder, prefsIniPath);
  if (QWidget* tip = WindowWidget(WindowTipOfDay)) tip->close();
  formParam.clear();
  window.setEnabled(true);
  SetCursorShape(mainWindow, "normal");
  window.activateWindow();
}
