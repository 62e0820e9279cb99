#include "main_window.h"

#include <QComboBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <utility>

#include "design_geometry.h"
#include "event_binding.h"
#include "fit_font.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_fonts.h"
#include "main_shortcuts.h"
#include "main_window_sizing.h"
#include "program_state.h"
#include "tab_borrower.h"
#include "tab_calculators.h"
#include "tab_report.h"
#include "tab_schedule.h"

namespace {

constexpr int kToolBarHeight = 28;

// Keeps the toolbar as wide as the window, as a docked toolbar sizes itself.
class ClientArea : public QWidget {
 public:
  using QWidget::QWidget;
  QToolBar* toolBar = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (toolBar) toolBar->setGeometry(0, 0, width(), kToolBarHeight);
  }
};

}  // namespace

// The pictures live in this static library; a program linking it must register them.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

MainWindow::MainWindow() {
  RegisterPictures();
  setWindowTitle("Vantorel");
  RegisterWindow(WindowMain, this);
  auto* client = new ClientArea(this);
  client_ = client;
  setCentralWidget(client_);
  BuildMenu();
  BuildStatusBar();
  BuildToolBar();
  client->toolBar = toolBar_;
  BuildTabPanel();
  BuildShortcuts();
  // The inner size holds the client and the status bar, under the menu bar.
  resize(MainWindowWidth, menuBar()->sizeHint().height() + MainWindowHeight);
  client_->resize(MainWindowWidth, MainWindowHeight - statusBar()->sizeHint().height());
  SetMainResizeRules();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  setUpdatesEnabled(false);
  SizeScheduleColumns();
  setUpdatesEnabled(true);
  if (Session.CurrentTab != TabReport) ReportTabLayoutPending = true;
}

QAction* MainWindow::MenuItem(int id) const {
  auto it = menuItems_.find(id);
  return it == menuItems_.end() ? nullptr : it->second;
}

QAction* MainWindow::ToolButton(int id) const {
  auto it = toolButtons_.find(id);
  return it == toolButtons_.end() ? nullptr : it->second;
}

QAction* MainWindow::Shortcut(int id) const {
  auto it = shortcuts_.find(id);
  return it == shortcuts_.end() ? nullptr : it->second;
}

void MainWindow::SetStatusText(const QString& text) { SetTextWhole(*statusField_, text); }
QString MainWindow::StatusText() const { return statusField_->text(); }

void MainWindow::BuildMenu() {
  auto item = [this](QMenu* menu, int id, const char* caption, bool checkable = false) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setCheckable(checkable);
    SetCommandId(action, id);
    menuItems_[id] = action;
  };
  QMenu* file = menuBar()->addMenu("&File");
  item(file, MenuFileNew, "&New\t(Ctrl+N)");
  item(file, MenuFileOpen, "&Open...\t(Ctrl+O)");
  item(file, MenuFileSave, "&Save\t(Ctrl+S)");
  item(file, MenuFileSaveAs, "Save &As...\t(Ctrl+A)");
  printMenu_ = file->addMenu("Print");
  item(printMenu_, MenuPrintSchedule, "Amortization Schedule");
  item(printMenu_, MenuPrintCoupons, "Payment Coupons...");
  file->addSeparator();
  item(file, MenuPreferences, "P&references...");
  QMenu* remember = file->addMenu("Remember &window position/size");
  item(remember, MenuRememberMain, "Main window", true);
  item(remember, MenuRememberPreview, "Print Preview window", true);
  item(file, MenuBackupRestore, "&Backup/Restore data files");
  file->addSeparator();
  item(file, MenuExit, "E&xit\t(Ctrl+X)");

  QMenu* help = menuBar()->addMenu("&Help");
  item(help, MenuHelpContents, "Contents");
  item(help, MenuTipOfDay, "Tip of the Day");
  help->addSeparator();
  item(help, MenuHelpOverview, "Program Overview");
  item(help, MenuHelpSchedule, "Amortization Schedule Help");
  item(help, MenuHelpReportStyles, "Report Styles Help");
  item(help, MenuHelpCalculators, "Loan Calculators Help");
  item(help, MenuHelpBorrower, "Borrower Info Help");
  item(help, MenuHelpQuestions, "Frequently asked questions");
  help->addSeparator();
  item(help, MenuShowToolTips, "Show Tool Tips", true);
  help->addSeparator();
  item(help, MenuCheckUpdates, "Check Internet for program updates...");
  help->addSeparator();
  item(help, MenuAbout, "About Vantorel...");
  menuItems_[MenuShowToolTips]->setChecked(true);
}

void MainWindow::BuildStatusBar() {
  statusField_ = new QLabel(this);
  // A long hint in the line's width at 1.5 keeps its last words.
  KeepTextWhole(*statusField_);
  statusBar()->addWidget(statusField_, 1);
  statusBar()->setSizeGripEnabled(true);
  SetStatusText(QString::fromUtf8("Vantorel 10  \u00B7  loan amortization schedules, reports and payment coupons"));
}

void MainWindow::BuildToolBar() {
  toolBar_ = new QToolBar(client_);
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setGeometry(0, 0, MainWindowWidth, kToolBarHeight);
  struct Button {
    int id;  // 0: a separator
    const char* icon;
    const char* tip;
  };
  const Button buttons[] = {
      {MenuFileNew, "tool_new", "Start a new Amortization schedule"},
      {MenuFileOpen, "tool_open", "Open an existing Vantorel data file"},
      {MenuFileSave, "tool_save", "Save the current Amortization data"},
      {0, nullptr, nullptr},
      {MenuPreferences, "tool_preferences", "Review/edit your Program Preferences (defaults)"},
      {0, nullptr, nullptr},
      {MenuPrintSchedule, "tool_print", "View/Print the current Amortization Schedule"},
      {MenuPrintCoupons, "tool_coupons", "View/Print the Payment Coupons"},
      {0, nullptr, nullptr},
      {MenuToolInsertPayment, "tool_insert_payment", "Insert a NEW payment before the currently selected payment"},
      {MenuToolDeletePayment, "tool_delete_payment", "Delete the currently selected payment"},
      {MenuToolExportGrid, "tool_export_grid",
       "Export the Amortization Schedule grid's values to an ASCII text file"},
      {0, nullptr, nullptr},
      {MenuToolCopyCalcValues, "tool_copy_calc_values",
       "Copy the Loan Calculator values to the Amortization Data/Schedule form"},
      {0, nullptr, nullptr},
      {MenuHelpContents, "tool_help", "Display the program's Help file"},
  };
  for (const Button& b : buttons) {
    if (b.id == 0) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = toolBar_->addAction(QIcon(QString(":/vuruza/%1.png").arg(b.icon)), QString());
    action->setToolTip(b.tip);
    SetCommandId(action, b.id);
    toolButtons_[b.id] = action;
  }
}

void MainWindow::BuildTabPanel() {
  GadgetBuilder make(client_);
  make.Rule(212, {1, kToolBarHeight, MainWindowWidth, 2, KeepX | KeepY | KeepSize}, false);
  panel_ = new QTabWidget(client_);
  panel_->setGeometry(6, ScaledY(35), ScaledX(778), ScaledY(477));
  panel_->tabBar()->setFont(FontArial8Bold);
  RegisterGadget(GadgetTabPanel, panel_);
  struct Tab {
    const char* icon;
    const char* caption;
    void (*build)(QWidget*);
  };
  const Tab tabs[] = {{"tab_schedule", "Amortization Data/Schedule", BuildScheduleTab},
                      {"tab_report", "Report Style/Header/Comments", BuildReportTab},
                      {"tab_calculators", "Loan Calculators", BuildCalculatorsTab},
                      {"tab_borrower", "Borrower Info", BuildBorrowerTab}};
  for (const Tab& tab : tabs) {
    auto* page = new QWidget;
    panel_->addTab(page, QIcon(QString(":/vuruza/%1.png").arg(tab.icon)), tab.caption);
    tab.build(page);
  }
  for (QComboBox* combo : panel_->findChildren<QComboBox*>()) KeepChoicesWhole(*combo);
  // A number as wide as its field takes, such as a flat late fee of
  // 999,999,999.99 in the late fee's narrow field, is shown whole.
  for (QLineEdit* field : panel_->findChildren<QLineEdit*>()) {
    const bool number = (field->alignment() & Qt::AlignRight) != 0;
    if (number && !qobject_cast<QComboBox*>(field->parentWidget())) KeepValueWhole(*field);
  }
}

void MainWindow::BuildShortcuts() {
  const std::pair<int, QKeySequence> keys[] = {
      {KeyHelp, QKeySequence(Qt::Key_F1)},
      {KeyNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
      {KeyOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {KeySave, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {KeySaveAs, QKeySequence(Qt::CTRL | Qt::Key_A)},
      {MenuExit, QKeySequence(Qt::CTRL | Qt::Key_X)},
      {KeyCalcSchedule, QKeySequence(Qt::ALT | Qt::Key_S)},
      {KeyClearValues, QKeySequence(Qt::ALT | Qt::Key_V)},
  };
  for (const auto& [id, key] : keys) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    SetCommandId(action, id);
    shortcuts_[id] = action;
  }
  KeepShortcutsFromControls(this);
}
