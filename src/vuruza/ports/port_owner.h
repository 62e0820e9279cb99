#pragma once
// The window the engine's messages and file dialogs belong to. It is the main
// window, but while a window of its own (one not owned by the main window)
// runs its loop over the disabled main window, they belong to that window:
// owned by the main window, the window system raised the main window over it
// for as long as a box or a dialog was up, and what the user was working on
// disappeared behind it.
#include <QPointer>
#include <QWidget>

class PortOwner {
 public:
  explicit PortOwner(QWidget* window);
  ~PortOwner();
  PortOwner(const PortOwner&) = delete;
  PortOwner& operator=(const PortOwner&) = delete;

 private:
  QPointer<QWidget> before_;
};

// The window a PortOwner names while it lasts; none otherwise.
QWidget* PortOwnerWindow();
