#pragma once
// The utility's only window: fixed size, a close button only, the three-tab
// panel and a status bar of two fields (hints, program version).
#include <QString>
#include <QWidget>

#include <string>

class QLabel;
class QTabWidget;

class UtilityWindow : public QWidget {
 public:
  // Client size WindowWidth x WindowHeight, centred on the screen.
  UtilityWindow();

  QTabWidget* panel() const { return panel_; }
  QWidget* page(int tab) const;
  void SetHint(const QString& text);
  QString Hint() const;
  void SetVersionText(const QString& text);

 private:
  QTabWidget* panel_;
  QLabel* hint_;
  QLabel* version_;
};

// The window while it exists.
UtilityWindow* TheUtilityWindow();
// Status-bar field 0.
void SetStatusHint(const std::string& text);
// The tab showing (UtilityTab), and showing another.
int CurrentTab();
void ShowTab(int tab);
