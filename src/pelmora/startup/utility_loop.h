#pragma once
// The utility's own events, which no control handler takes: the window's close
// button, its activation, and F1. It runs until QuitRequested is set.
#include <QEventLoop>
#include <QObject>

class QAction;
class UtilityWindow;

class UtilityLoop : public QObject {
 public:
  explicit UtilityLoop(UtilityWindow& window);
  ~UtilityLoop() override;

  void Run();
  // F1: the Help button of the restore tab when it shows, else the backup tab's.
  void HelpKey();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  UtilityWindow& window_;
  QAction* helpKey_;
  QEventLoop loop_;
};
