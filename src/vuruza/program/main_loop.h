#pragma once
// The main window's own events, which no control handler takes: activation,
// Exit and closing, and the shortcuts and toolbar buttons that stand for menu
// commands or buttons of the form. Everything else reaches its handler through
// the event binding while the loop waits.
#include <QEventLoop>
#include <QObject>

#include <string>

#include "event_binding.h"

class MainShell;

class MainLoop : public QObject {
 public:
  explicit MainLoop(MainShell& shell);

  // Runs until QuitRequested is set, whoever sets it.
  void Run();

  // Exit, Ctrl+X and closing the window: the placement is stored first, then
  // unsaved work is offered for saving; QuitRequested tells the outcome.
  void ExitSequence();
  // The main window became active: the last field gets the focus back.
  void Activated();
  // A menu item, shortcut or toolbar button the loop itself answers.
  void Command(int id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PassToMenuCommand(int commandId);

  MainShell& shell_;
  EventRecord menuCommandRecord_;
  QEventLoop loop_;
};

// After the loop: the dialogs still open are closed and the temporary files removed.
void AfterMainLoop(const std::string& programFolder);
