#pragma once
// The engine's WindowExtras over the main window: menu items, toolbar buttons,
// tool tips, fonts and scrolling.
// Through the workbench: the Qt layer has a window_extras.h of its own.
#include <string>

#include "ids.h"
#include "main_window_extras.h"
#include "workbench.h"

class MainWindow;

class QtWindowExtras : public WindowExtras {
 public:
  explicit QtWindowExtras(MainWindow& window) : window_(window) {}

  void SetMenuItemEnabled(MenuId item, bool enabled) override;
  void SetToolbarButtonEnabled(MenuId button, bool enabled) override;
  void SetPrintSubmenuEnabled(bool enabled) override;
  void RedrawMenuBar() override;
  bool MenuItemChecked(MenuId item) const override;
  void SetToolTip(GadgetId gadget, const std::string& tip) override;
  void SetFont(GadgetId gadget, ProgramFont font) override;
  void ScrollToTop(GadgetId area) override;

 private:
  MainWindow& window_;
};
