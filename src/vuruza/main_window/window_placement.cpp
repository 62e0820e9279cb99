#include "window_placement.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "ids.h"
#include "main_window.h"
#include "main_window_sizing.h"
#include "program_state.h"
#include "screen_fit.h"
#include "settings_store.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// The tick of a "Remember" item; a missing value is stored as "0".
bool ReadRememberTick(const std::string& value) {
  std::string text = ReadPlacementValue(value);
  if (textkit::Trim(text).empty()) {
    text = "0";
    WritePlacementValue(value, text);
  }
  return LeadingWholeNumber(text) != 0;
}

void SetTick(MainWindow& window, int item, bool ticked) {
  if (QAction* action = window.MenuItem(item)) action->setChecked(ticked);
}

// Without a stored placement the window opens where it was created: centred
// on the screen, never left of or above the screen's usable area.
void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(std::max(area.left(), frame.left()), std::max(area.top(), frame.top()));
}

void HandlePendingEvents() {
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QApplication::sendPostedEvents();
}

}  // namespace

std::string MakeRegistryKeyName(const std::string& versionText) { return "Vantorel" + versionText.substr(0, 2); }

std::string PlacementKeyPath() { return "Software\\" + RegistryKeyName + "\\Settings"; }

std::string ReadPlacementValue(const std::string& value) {
  return RegReadString(RegistryRoot::CurrentUser, PlacementKeyPath(), value);
}

void WritePlacementValue(const std::string& value, const std::string& text) {
  RegWriteString(RegistryRoot::CurrentUser, PlacementKeyPath(), value, text);
}

int ReadPlacementNumber(const std::string& value, int whenEmpty, int lowest) {
  const std::string text = ReadPlacementValue(value);
  if (textkit::Trim(text).empty()) return whenEmpty;
  const int64_t number = LeadingWholeNumber(text);
  return number < lowest ? lowest : static_cast<int>(std::min<int64_t>(number, 1 << 20));
}

MainPlacement ReadMainPlacement() {
  MainPlacement placement;
  placement.maximized = LeadingWholeNumber(ReadPlacementValue("MainMaximized")) != 0;
  placement.left = ReadPlacementNumber("MainLeft", 0, 0);
  placement.top = ReadPlacementNumber("MainTop", 0, 0);
  placement.width = ReadPlacementNumber("MainWidth", 790, 790);
  placement.height = ReadPlacementNumber("MainHeight", 564, 564);
  return placement;
}

void PlaceMainWindow(MainWindow& window) {
  SetTick(window, MenuRememberMain, ReadRememberTick("WinposMain"));
  SetTick(window, MenuRememberPreview, ReadRememberTick("WinposPrvu"));
  const bool remembered = window.MenuItem(MenuRememberMain)->isChecked();
  MainPlacement placement;
  if (remembered) {
    window.hide();
    window.setUpdatesEnabled(false);
    placement = ReadMainPlacement();
    if (!placement.maximized) {
      window.move(placement.left, placement.top);
      window.resize(placement.width, placement.height);
      // A place kept from a larger screen would leave controls out of reach.
      FitOnScreen(window);
    }
    SizeScheduleColumns();
    ReportTabLayoutPending = true;
  } else {
    CentreOnScreen(window);
  }
  window.setUpdatesEnabled(true);
  if (placement.maximized)
    window.showMaximized();
  else
    window.showNormal();
  // The frame around the window is known once it shows; centred or fitted
  // again with it.
  if (!remembered) CentreOnScreen(window);
  else FitOnScreen(window);
  HandlePendingEvents();
}

void SaveMainWindowPos(const MainWindow& window) {
  WritePlacementValue("WinposMain", "1");
  if (window.isMaximized()) {
    WritePlacementValue("MainMaximized", "1");
    WritePlacementValue("MainLeft", "0");
    WritePlacementValue("MainTop", "0");
    WritePlacementValue("MainWidth", "790");
    WritePlacementValue("MainHeight", "564");
  } else {
    WritePlacementValue("MainMaximized", "0");
    WritePlacementValue("MainLeft", std::to_string(window.x()));
    WritePlacementValue("MainTop", std::to_string(window.y()));
    WritePlacementValue("MainWidth", std::to_string(window.width()));
    WritePlacementValue("MainHeight", std::to_string(window.height()));
  }
  WritePlacementValue("MainSmlSize", "0");
}

void SavePlacementOnExit(const MainWindow& window) {
  if (!window.MenuItem(MenuRememberMain)->isChecked()) {
    WritePlacementValue("WinposMain", "0");
    return;
  }
  if (!window.isMinimized()) SaveMainWindowPos(window);
}
