#include "grid_cell_edit_box.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "apply_grid_cell_edit.h"
#include "cell_edit_access.h"
#include "colours.h"
#include "design_geometry.h"
#include "first_payment_window.h"
#include "fixed_principal_choice.h"
#include "gadget_builder.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "item_colours.h"
#include "main_shell.h"
#include "modal_run.h"
#include "program_fonts.h"
#include "program_state.h"
#include "schedule_edit.h"
#include "schedule_editing.h"
#include "schedule_grid.h"
#include "window_helpers.h"
#include "window_opening.h"

namespace {

constexpr ColorRef kEditingBack = palette::Yellow;
enum EditorEnd { kGivenUp = 0, kApplied = 1 };

class CellEditor : public QWidget {
 public:
  CellEditor(int row, int column)
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), row_(row), column_(column) {}

  int Run(int pointerY);

  void GiveUp() {
    if (applying_) return;
    hide();
    run_.End(kGivenUp);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && field_) field_->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    GiveUp();
  }
  // The program closing gives the edit up before anything else happens.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) GiveUp();
    return false;
  }

 private:
  void Build(bool applyToAllOffered);
  void Accept();
  void WatchSchedule(QTableWidget* list);

  const int row_;
  const int column_;
  QLineEdit* field_ = nullptr;
  ModalRun run_;
  bool applying_ = false;
  std::string shownText_;
  ColorRef shownColour_ = ColorTransparent;
};

bool g_editorOpen = false;

void CellEditor::Build(bool applyToAllOffered) {
  GadgetBuilder make(this);
  make.Container(GadgetCellEditFrame, {0, 0, 184, 46});
  field_ = make.Field(GadgetCellEditValue, QString::fromStdString(shownText_), {2, 4, 102, 20, KeepX | KeepY},
                      Qt::AlignRight);
  QCheckBox* box = make.Check(GadgetCellEditApplyAll, "Apply to all subsequent payments", {3, 24, 176, 18, KeepX},
                              false);
  box->setFont(FontArial7);
  box->setEnabled(applyToAllOffered);
  QPushButton* ok = make.Button(GadgetCellEditOk, "OK", {104, 4, 30, 20, KeepY});
  QPushButton* cancel = make.Button(GadgetCellEditCancel, "Cancel", {134, 4, 44, 20, KeepY});
  ok->setFont(FontArial8);
  cancel->setFont(FontArial8);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { GiveUp(); });

  auto* enter = new QShortcut(this);
  enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  enter->setObjectName(QString::number(MenuCellEditEnter));
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName(QString::number(MenuCellEditEscape));
  connect(enter, &QShortcut::activated, this, [this] { Accept(); });
  connect(escape, &QShortcut::activated, this, [this] { GiveUp(); });
}

// Clearing the list, or the rows that hold the edited cell, takes the cell away.
void CellEditor::WatchSchedule(QTableWidget* list) {
  QAbstractItemModel* model = list->model();
  connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
    if (row_ >= first && row_ <= last) GiveUp();
  });
  connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { GiveUp(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { GiveUp(); });
}

void CellEditor::Accept() {
  if (applying_) return;
  MainShell& shell = *Shell();
  ScheduleEdit& edit = CurrentScheduleEdit();
  const std::string typed = field_->text().toStdString();
  edit.EditValue = typed;
  if (CellEditChangesNothing(shell.form, shell.engine.state.ScheduleGrid, row_, column_, typed)) {
    GiveUp();
    return;
  }
  shell.form.SetListCell(GadgetScheduleGrid, row_, column_, typed);
  const CheckedCellEdit checked = CheckGridCellEdit(shell.bench, edit, typed, column_, RunFirstPaymentDialog);
  if (checked.step == CellEditStep::Refused) {
    shell.form.SetListCell(GadgetScheduleGrid, row_, column_, shownText_);
    field_->setFocus(Qt::OtherFocusReason);
    SelectAllText(GadgetCellEditValue);
    return;
  }
  // The editor steps aside, and the screen catches up, before the rows are recomputed.
  applying_ = true;
  shell.window.SetStatusText("");
  hide();
  QTimer::singleShot(0, this, [this, checked] {
    FinishGridCellEdit(Shell()->bench, CurrentScheduleEdit(), checked);
    run_.End(kApplied);
  });
}

int CellEditor::Run(int pointerY) {
  MainShell& shell = *Shell();
  auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid));
  if (!list) return kGivenUp;
  Session.EditColumn = column_;
  CurrentScheduleEdit().EditValue = "0";

  setFixedSize(ScaledX(184), ScaledY(46));
  // Below the pointer at the column, or as near as the screen has room for.
  OpenAt(*this, {list->viewport()->mapToGlobal(QPoint(list->columnViewportPosition(column_), 0)).x(), pointerY + 10},
         &shell.window);
  RegisterWindow(WindowCellEdit, this);

  const QTableWidgetItem* title = list->horizontalHeaderItem(column_);
  shell.window.SetStatusText(QString::fromStdString("Enter new value for " +
                                                    shell.form.ListCell(GadgetScheduleGrid, row_, 1) + " '") +
                             (title ? title->text() : QString()) + "' ... press ENTER to accept or ESCAPE to cancel");
  shell.window.setEnabled(false);
  shownText_ = shell.form.ListCell(GadgetScheduleGrid, row_, column_);
  Build(ApplyToAllOffered(column_, FixedPrincipalChosen(shell.form)));
  shownColour_ = ColorGetCell(GadgetScheduleGrid, row_, column_, 1);
  ColorSetCellColor(GadgetScheduleGrid, row_, column_, palette::Black, kEditingBack);
  // The row keeps its highlight; the cell itself leaves the selection, which
  // would paint over its editing colours.
  list->selectionModel()->select(list->model()->index(row_, column_), QItemSelectionModel::Deselect);

  show();
  raise();
  activateWindow();
  field_->setFocus(Qt::OtherFocusReason);
  field_->selectAll();
  WatchSchedule(list);
  shell.window.installEventFilter(this);

  // Given up or applied, the editor has hidden itself already.
  const int end = run_.Run(this, &shell.window, [&](int ending) {
    shell.window.removeEventFilter(this);
    disconnect(list->model(), nullptr, this, nullptr);
    QItemSelectionModel* selection = list->selectionModel();
    if (row_ < list->rowCount() && selection->rowIntersectsSelection(row_, {}))
      selection->select(list->model()->index(row_, column_), QItemSelectionModel::Select);
    if (ending != kApplied && row_ < list->rowCount()) {
      if (shownColour_ == ColorTransparent)
        ColorClearCell(GadgetScheduleGrid, row_, column_);
      else
        ColorSetCellColor(GadgetScheduleGrid, row_, column_, shownColour_, palette::White);
    }
    if (Program.GridModified) shell.form.SetText(GadgetGridCaption, CaptionScheduleModified);
  });
  // The owner takes the activation back from its closing pop-up, and the list the focus.
  shell.ui.ActivateMainWindow();
  list->setFocus(Qt::OtherFocusReason);
  return end;
}

}  // namespace

int GridCellEditBox(int row, int column, int pointerY) {
  if (g_editorOpen || !Shell()) return 0;
  g_editorOpen = true;
  CellEditor(row, column).Run(pointerY);
  g_editorOpen = false;
  return 0;
}
