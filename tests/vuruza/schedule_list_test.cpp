// The schedule list's columns: each figure of a loan at the top of the range
// shows whole, at either scale, while an ordinary loan keeps the columns'
// shares of the list's width.
#include <QApplication>
#include <QFontMetricsF>
#include <QString>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_edit_window_env.h"
#include "main_bindings.h"
#include "schedule_grid_proc.h"
#include "shown_whole.h"

namespace {

class ScheduleListTest : public CellEditWindowTest {
 protected:
  void Rebuild(int width, int height) {
    Build(width, height);
    BindMainHandlers();
    SubclassScheduleList();
  }
  // The cells of the list whose text is wider than its column leaves room for:
  // the item view's focus-frame margin on both sides and the grid line.
  static std::vector<std::string> CutCells() {
    QTableWidget* list = List();
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 1;
    const QFontMetricsF metrics(list->font());
    std::vector<std::string> cut;
    for (int row = 0; row < list->rowCount(); ++row)
      for (int column = 1; column < list->columnCount(); ++column) {
        const QString text = list->item(row, column)->text();
        if (metrics.horizontalAdvance(text) + margins > list->columnWidth(column))
          cut.push_back(std::to_string(row) + ":" + std::to_string(column) + " " + text.toStdString());
      }
    return cut;
  }
};

TEST_F(ScheduleListTest, EveryFigureOfTheLargestLoanShowsWhole) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    Calculate(0, 0, "999,999,999.99");
    QApplication::processEvents();
    shown_whole::SavePicture(Window(), "schedule_list_largest_loan");
    const std::vector<std::string> cut = CutCells();
    EXPECT_TRUE(cut.empty()) << cut.size() << " cells cut, the first " << cut.front();
  }
}

// An ordinary loan's figures fit the columns' shares: the columns fill the
// list exactly, with no sideways scrolling.
TEST_F(ScheduleListTest, AnOrdinaryLoanKeepsTheColumnsShares) {
  Calculate();
  QApplication::processEvents();
  QTableWidget* list = List();
  const int base = list->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
  int sum = 0;
  for (int column = 1; column < list->columnCount(); ++column) sum += list->columnWidth(column);
  EXPECT_EQ(sum, base);
  EXPECT_EQ(list->columnWidth(1), int(base * 0.136));
  EXPECT_TRUE(CutCells().empty());
}

}  // namespace
