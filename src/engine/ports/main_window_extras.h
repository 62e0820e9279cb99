#pragma once
// The parts of the main window that are not controls of the form: menu items,
// toolbar buttons, tool tips, fonts and scrolling. The Qt layer implements this
// port over the real window; MemoryWindowExtras holds it in memory for tests
// and tools.
#include <map>
#include <set>
#include <string>

#include "ids.h"

enum class ProgramFont { Dialog, Gadget, Arial8, Arial8Bold, Arial9, Tahoma8, Times9 };

class WindowExtras {
 public:
  virtual ~WindowExtras() = default;

  // Menu items and toolbar buttons share their command ids.
  virtual void SetMenuItemEnabled(MenuId item, bool enabled) = 0;
  virtual void SetToolbarButtonEnabled(MenuId button, bool enabled) = 0;
  // The File menu's "Print" submenu, which has no command id of its own.
  virtual void SetPrintSubmenuEnabled(bool enabled) = 0;
  virtual void RedrawMenuBar() = 0;
  virtual bool MenuItemChecked(MenuId item) const = 0;

  virtual void SetToolTip(GadgetId gadget, const std::string& tip) = 0;
  // Repaints the control in the new font.
  virtual void SetFont(GadgetId gadget, ProgramFont font) = 0;
  virtual void ScrollToTop(GadgetId area) = 0;
};

class MemoryWindowExtras : public WindowExtras {
 public:
  void SetMenuItemEnabled(MenuId item, bool enabled) override { menuEnabled_[item] = enabled; }
  void SetToolbarButtonEnabled(MenuId button, bool enabled) override {
    toolbarEnabled_[button] = enabled;
  }
  void SetPrintSubmenuEnabled(bool enabled) override { printSubmenuEnabled_ = enabled; }
  void RedrawMenuBar() override { ++menuRedraws_; }
  bool MenuItemChecked(MenuId item) const override { return checked_.contains(item); }
  void SetToolTip(GadgetId gadget, const std::string& tip) override { toolTips_[gadget] = tip; }
  void SetFont(GadgetId gadget, ProgramFont font) override { fonts_[gadget] = font; }
  void ScrollToTop(GadgetId area) override { scrolledToTop_.insert(area); }

  void SetMenuItemChecked(MenuId item, bool checked) {
    if (checked) checked_.insert(item);
    else checked_.erase(item);
  }
  // Items never set read as enabled, as a freshly built window shows them.
  bool MenuItemEnabled(MenuId item) const { return Lookup(menuEnabled_, item, true); }
  bool ToolbarButtonEnabled(MenuId button) const { return Lookup(toolbarEnabled_, button, true); }
  bool PrintSubmenuEnabled() const { return printSubmenuEnabled_; }
  int MenuRedraws() const { return menuRedraws_; }
  std::string ToolTip(GadgetId gadget) const { return Lookup(toolTips_, gadget, std::string()); }
  ProgramFont Font(GadgetId gadget) const { return Lookup(fonts_, gadget, ProgramFont::Dialog); }
  bool ScrolledToTop(GadgetId area) const { return scrolledToTop_.contains(area); }

 private:
  template <typename Map, typename Value>
  static Value Lookup(const Map& map, int key, Value fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
  }

  std::map<int, bool> menuEnabled_;
  std::map<int, bool> toolbarEnabled_;
  bool printSubmenuEnabled_ = true;
  int menuRedraws_ = 0;
  std::set<int> checked_;
  std::map<int, std::string> toolTips_;
  std::map<int, ProgramFont> fonts_;
  std::set<int> scrolledToTop_;
};
