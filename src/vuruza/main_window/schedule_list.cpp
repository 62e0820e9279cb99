#include "schedule_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_fonts.h"

namespace {
constexpr double kColumnFractions[] = {0.136, 0.101, 0.125, 0.121, 0.133, 0.121, 0.102};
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
    if (event->type() == QEvent::FontChange) Fit(static_cast<QTableWidget*>(watched));
    return false;
  }
};

// Whole rows are selected, so Home and End go to the first and last payment
// rather than to the first and last column of the same row.
class ScheduleTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
  }
};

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
  return list;
}

void SetScheduleColumnWidths(QTableWidget* list) {
  const int base = list->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
  int used = 0;
  for (int column = 1; column <= 7; ++column) {
    list->setColumnWidth(column, static_cast<int>(base * kColumnFractions[column - 1]));
  }
  for (int column = 0; column <= 7; ++column) used += list->columnWidth(column);
  list->setColumnWidth(8, base - used);
}
