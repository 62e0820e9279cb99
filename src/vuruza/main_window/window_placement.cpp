#include "window_placement.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstdint>

#include "ids.h"
#include "main_window.h"
#include "main_window_sizing.h"
#include "program_state.h"
#include "settings_access.h"
#include "text_scan.h"
#include "whole_number.h"
#include "window_opening.h"

namespace {

// The tick of a "Remember" item; a missing value is stored as "0".
bool ReadRememberTick(const StoreValue& value) {
  const std::string text = ReadPlacementValue(value);
  if (!textkit::Trim(text).empty()) return LeadingWholeNumber(text) != 0;
  WritePlacementValue(value, "0");
  return false;
}

void SetTick(MainWindow& window, int item, bool ticked) {
  if (QAction* action = window.MenuItem(item)) action->setChecked(ticked);
}

void HandlePendingEvents() {
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QApplication::sendPostedEvents();
}

}  // namespace

std::string ReadPlacementValue(const StoreValue& value) { return ReadStored(value, RegistryKeyName); }

void WritePlacementValue(const StoreValue& value, const std::string& text) {
  WriteStored(value, text, RegistryKeyName);
}

void RemovePlacementValue(const StoreValue& value) { RemoveStored(value, RegistryKeyName); }

int ReadPlacementNumber(const StoreValue& value, int whenEmpty, int lowest) {
  const std::string text = ReadPlacementValue(value);
  if (textkit::Trim(text).empty()) return whenEmpty;
  const int64_t number = LeadingWholeNumber(text);
  return number < lowest ? lowest : static_cast<int>(std::min<int64_t>(number, 1 << 20));
}

MainPlacement ReadMainPlacement() {
  MainPlacement placement;
  placement.maximized = LeadingWholeNumber(ReadPlacementValue(settings::MainMaximized)) != 0;
  placement.left = ReadPlacementNumber(settings::MainLeft, 0, 0);
  placement.top = ReadPlacementNumber(settings::MainTop, 0, 0);
  placement.width = ReadPlacementNumber(settings::MainWidth, 790, 790);
  placement.height = ReadPlacementNumber(settings::MainHeight, 564, 564);
  return placement;
}

void PlaceMainWindow(MainWindow& window) {
  SetTick(window, MenuRememberMain, ReadRememberTick(settings::RememberMain));
  SetTick(window, MenuRememberPreview, ReadRememberTick(settings::RememberPreview));
  const bool remembered = window.MenuItem(MenuRememberMain)->isChecked();
  MainPlacement placement;
  if (remembered) {
    window.hide();
    window.setUpdatesEnabled(false);
    placement = ReadMainPlacement();
    if (!placement.maximized) {
      window.resize(placement.width, placement.height);
      // A place kept from a larger screen would leave controls out of reach.
      OpenAt(window, {placement.left, placement.top});
    }
    SizeScheduleColumns();
    ReportTabLayoutPending = true;
  } else {
    // Without a stored placement the window opens where it was created.
    OpenCentredOn(window, nullptr);
  }
  window.setUpdatesEnabled(true);
  if (placement.maximized)
    window.showMaximized();
  else
    window.showNormal();
  HandlePendingEvents();
}

void SaveMainWindowPos(const MainWindow& window) {
  WritePlacementValue(settings::RememberMain, "1");
  if (window.isMaximized()) {
    WritePlacementValue(settings::MainMaximized, "1");
    WritePlacementValue(settings::MainLeft, "0");
    WritePlacementValue(settings::MainTop, "0");
    WritePlacementValue(settings::MainWidth, "790");
    WritePlacementValue(settings::MainHeight, "564");
  } else {
    WritePlacementValue(settings::MainMaximized, "0");
    WritePlacementValue(settings::MainLeft, std::to_string(window.x()));
    WritePlacementValue(settings::MainTop, std::to_string(window.y()));
    WritePlacementValue(settings::MainWidth, std::to_string(window.width()));
    WritePlacementValue(settings::MainHeight, std::to_string(window.height()));
  }
  WritePlacementValue(settings::MainSmallSize, "0");
}

void SavePlacementOnExit(const MainWindow& window) {
  if (!window.MenuItem(MenuRememberMain)->isChecked()) {
    WritePlacementValue(settings::RememberMain, "0");
    return;
  }
  if (!window.isMinimized()) SaveMainWindowPos(window);
}
