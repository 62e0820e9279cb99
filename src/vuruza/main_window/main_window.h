#pragma once
// The main window: menu bar, toolbar, the rule under it, the tab panel with the
// four tabs, and the status bar. Built hidden at the inner size MainWindowWidth x
// MainWindowHeight with the layout scale of program_state.h.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <map>

class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();

  // The area below the menu bar that design coordinates refer to, status bar excluded.
  QWidget* Client() const { return client_; }
  QTabWidget* TabPanel() const { return panel_; }
  QToolBar* ToolBar() const { return toolBar_; }
  // The File menu's "Print" submenu, which the command states enable as a whole.
  QMenu* PrintMenu() const { return printMenu_; }
  // The menu item, toolbar button or keyboard shortcut with that command id;
  // for ids on both a menu item and a toolbar button, the menu item.
  QAction* MenuItem(int id) const;
  QAction* ToolButton(int id) const;
  QAction* Shortcut(int id) const;
  // Field 0 of the status bar.
  void SetStatusText(const QString& text);
  QString StatusText() const;

 protected:
  // The size event: the anchored controls have moved already; the list's columns
  // and the report tab follow here.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenu();
  void BuildStatusBar();
  void BuildToolBar();
  void BuildTabPanel();
  void BuildShortcuts();

  QWidget* client_ = nullptr;
  QTabWidget* panel_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QMenu* printMenu_ = nullptr;
  QLabel* statusField_ = nullptr;
  std::map<int, QAction*> menuItems_;
  std::map<int, QAction*> toolButtons_;
  std::map<int, QAction*> shortcuts_;
};
