#include "schedule_list.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QList>
#include <QObject>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>

#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_fonts.h"

namespace {
constexpr double kColumnFractions[] = {0.136, 0.101, 0.125, 0.121, 0.133, 0.121, 0.102};
// Whole rows are selected, so Home and End go to the first and last payment
// rather than to the first and last column of the same row.
class ScheduleTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  // Each column's widest text as last measured: the texts and the font change
  // far less often than the list's width, which shares these out at every resize.
  std::array<int, kScheduleColumns> widest{};

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
  }
};

// The width that shows a column's widest text whole: the item view leaves a
// focus-frame margin on both sides of a cell's text, and the grid line takes a
// pixel of the cell. The view cuts a text whose width runs a fraction of a
// pixel over its room, so the text's width is rounded up.
int WidestCellWidth(const QTableWidget* list, int column) {
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 1;
  const QFontMetricsF listMetrics(list->font());
  double widest = 0;
  for (int row = 0; row < list->rowCount(); ++row) {
    const QTableWidgetItem* cell = list->item(row, column);
    if (!cell || cell->text().isEmpty()) continue;
    const QVariant font = cell->data(Qt::FontRole);
    widest = std::max(widest, font.isValid() ? QFontMetricsF(font.value<QFont>()).horizontalAdvance(cell->text())
                                             : listMetrics.horizontalAdvance(cell->text()));
  }
  return widest > 0 ? static_cast<int>(std::ceil(widest)) + margins : 0;
}

// Measures the columns' widest texts again and shares the width out with them.
void RefitColumns(QTableWidget* list) {
  if (auto* table = dynamic_cast<ScheduleTable*>(list))
    for (int column = 1; column < kScheduleColumns; ++column) table->widest[column] = WidestCellWidth(list, column);
  SetScheduleColumnWidths(list);
}

// The widest text of the column as last measured; 0 for a list not built here.
int Widest(const QTableWidget* list, int column) {
  const auto* table = dynamic_cast<const ScheduleTable*>(list);
  return table ? table->widest[column] : 0;
}

// Rows as compact as the lines of a printed schedule: their height follows the
// list's font, which the preferences may change at any time.
class CompactRows : public QObject {
 public:
  using QObject::QObject;
  static void Fit(QTableWidget* list) {
    QHeaderView* rows = list->verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(list->fontMetrics().height() + 4);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FontChange) {
      auto* list = static_cast<QTableWidget*>(watched);
      Fit(list);
      RefitColumns(list);
    }
    return false;
  }
};

// Whenever the rows' texts or the list's font change, the columns are shared out
// again once the changes are done.
void RefitColumnsOnChange(QTableWidget* list) {
  auto* refit = new QTimer(list);
  refit->setSingleShot(true);
  refit->setInterval(0);
  QObject::connect(refit, &QTimer::timeout, list, [list] { RefitColumns(list); });
  QAbstractItemModel* model = list->model();
  const auto later = [refit] { refit->start(); };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, refit, later);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, refit, later);
  QObject::connect(model, &QAbstractItemModel::modelReset, refit, later);
  QObject::connect(model, &QAbstractItemModel::dataChanged, refit,
                   [later](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                     if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::FontRole)) later();
                   });
}

}  // namespace

QTableWidget* BuildScheduleList(GadgetBuilder& make, Design at) {
  auto* list = new ScheduleTable(0, kScheduleColumns, make.Parent());
  const char* titles[kScheduleColumns] = {"",          "Date     ", "Rate",      "Payment",      "Interest",
                                          "Principal", "Insur/Tax", "Other", "Prin. Balance"};
  const int createdWidths[kScheduleColumns] = {0, 72, 53, 66, 64, 70, 64, 54, 85};
  QHeaderView* header = list->horizontalHeader();
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(false);
  header->setSectionsClickable(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  for (int column = 0; column < kScheduleColumns; ++column) {
    auto* title = new QTableWidgetItem(titles[column]);
    title->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    list->setHorizontalHeaderItem(column, title);
    list->setColumnWidth(column, createdWidths[column]);
  }
  list->setColumnHidden(0, true);
  list->verticalHeader()->hide();
  list->setShowGrid(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab and Shift+Tab go on to the window's next and previous control, as from
  // any other control: the list has no cell to move to, only rows.
  list->setTabKeyNavigation(false);
  list->setSortingEnabled(false);
  list->setWordWrap(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setGeometry(ScaledRect(at));
  RegisterGadget(GadgetScheduleGrid, list);
  GadgetBuilder::SetFont(GadgetScheduleGrid, FontGadget);
  CompactRows::Fit(list);
  list->installEventFilter(new CompactRows(list));
  SetScheduleColumnWidths(list);
  RefitColumnsOnChange(list);
  return list;
}

void SetScheduleColumnWidths(QTableWidget* list) {
  const int base = list->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
  int used = 0;
  for (int column = 1; column <= 7; ++column) {
    const int share = static_cast<int>(base * kColumnFractions[column - 1]);
    list->setColumnWidth(column, std::max(share, Widest(list, column)));
  }
  for (int column = 0; column <= 7; ++column) used += list->columnWidth(column);
  list->setColumnWidth(8, std::max(base - used, Widest(list, 8)));
}
