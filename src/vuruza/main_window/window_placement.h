#pragma once
// Where the main window opens: its position, size and maximized state kept in
// the per-user settings store when the user asks for it ("Remember window
// position/size"), under a key named after the program's major version.
#include <string>

#include "settings_keys.h"

class MainWindow;

// A value of the store under the program's key named RegistryKeyName ("" when
// missing), writing one and removing one.
std::string ReadPlacementValue(const StoreValue& value);
void WritePlacementValue(const StoreValue& value, const std::string& text);
void RemovePlacementValue(const StoreValue& value);
// A stored number: `whenEmpty` when the value is empty, else at least `lowest`.
int ReadPlacementNumber(const StoreValue& value, int whenEmpty, int lowest);

// The stored placement with its defaults and lower bounds applied.
struct MainPlacement {
  bool maximized = false;
  int left = 0;
  int top = 0;
  int width = 790;
  int height = 564;
};
MainPlacement ReadMainPlacement();

// At start-up, the window existing and hidden: builds RegistryKeyName, sets the
// two "Remember" ticks (storing "0" for a missing one), applies the stored
// placement when the main window's tick is set (moved and shrunk onto the
// screen where it would not fit), then shows the window.
void PlaceMainWindow(MainWindow& window);

// Stores the window's placement and the tick of the main window's item.
void SaveMainWindowPos(const MainWindow& window);
// The exit's placement step: saves unless the window is minimized when the item
// is ticked; stores only the unticked state otherwise.
void SavePlacementOnExit(const MainWindow& window);
