#include "main_window_sizing.h"

#include <QAbstractItemView>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QRect>
#include <QTableWidget>
#include <QWidget>

#include "anchored_resize.h"
#include "design_geometry.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_state.h"
#include "schedule_list.h"

namespace {

void Anchor(int first, int last, int left, int top, int right, int bottom) {
  for (int id = first; id <= last; ++id) ResizeSetGadget(id, left, top, right, bottom);
}

void Scale(int first, int last, int keepWidth, int keepHeight, int proportionalY = 1) {
  for (int id = first; id <= last; ++id) ResizeSetScalingEx(id, 1, proportionalY, keepWidth, keepHeight);
}

void MoveTo(int id, int x, int y) {
  if (QWidget* w = GadgetWidget(id)) w->move(x, y);
}

QRect Rect(int id) {
  QWidget* w = GadgetWidget(id);
  return w ? w->geometry() : QRect();
}

}  // namespace

void SetMainResizeRules() {
  // Tab 0 and the frame.
  ResizeSetGadget(212, 1, 1, 1, 0);
  ResizeSetGadget(GadgetTabPanel, 1, 1, 1, 1);
  ResizeSetGadget(GadgetLoanName, 1, 1, 0, 0);
  ResizeSetGadget(GadgetFileNameLabel, 0, 1, 1, 0);
  ResizeSetGadget(GadgetInputArea, 1, 1, 0, 1);
  Anchor(GadgetCalcButton, GadgetClearButton, 1, 0, 0, 1);
  ResizeSetGadget(GadgetGridCaption, 1, 1, 1, 0);
  ResizeSetGadget(GadgetScheduleGrid, 1, 1, 1, 1);
  Anchor(GadgetInsertButton, GadgetPrintButton, 1, 0, 0, 1);
  Anchor(GadgetExportButton, GadgetResetButton, 0, 0, 1, 1);
  for (int id : {int(GadgetLoanName), int(GadgetFileNameLabel)}) ResizeSetScaling(id, 1, 0);
  Scale(GadgetInsertButton, GadgetResetButton, 0, 0, 0);

  // Tab 1.
  ResizeSetGadget(277, 1, 1, 0, 1);
  ResizeSetScalingEx(277, 1, 1, 1, 0);
  ResizeSetGadget(278, 1, 1, 0, 1);
  ResizeSetScaling(278, 1, 1);
  Anchor(279, 317, 0, 1, 1, 0);
  Scale(279, 317, 0, 1);
  Scale(306, 309, 1, 1);
  Scale(300, 303, 1, 1);
  Scale(289, 290, 1, 1);
  Scale(304, 305, 1, 1);
  Scale(287, 288, 1, 1);
  Anchor(407, 409, 1, 0, 0, 1);
  Scale(407, 409, 0, 1);

  // Tab 2.
  Anchor(318, 374, 0, 1, 1, 0);
  Scale(318, 374, 0, 1);
  for (int id : {318, 320}) {
    ResizeSetGadget(id, 1, 1, 0, 1);
    ResizeSetScaling(id, 1, 1);
  }

  // Tab 3.
  Anchor(375, 406, 0, 1, 1, 0);
  Scale(375, 406, 0, 1);
  ResizeSetScaling(397, 1, 1);
  Scale(375, 386, 1, 0);
}

void PlaceReportTab() {
  for (int k = 0; k < 4; ++k) {
    const QRect picture = Rect(306 + k);
    MoveTo(GadgetStyleColumnar + k, Rect(GadgetStyleColumnar + k).x(), picture.y() + picture.height() + 7);
  }
  const int optionsY = Rect(407).y() + 14;
  for (int id : {408, 409}) MoveTo(id, Rect(id).x(), optionsY);
  const QRect fiscal = Rect(GadgetFiscalYear);
  MoveTo(GadgetFiscalMonth, fiscal.x() + fiscal.width() + 1, Rect(GadgetFiscalMonth).y());
  MoveTo(GadgetFiscalDay, fiscal.x() + fiscal.width() + Rect(GadgetFiscalMonth).width() + 4,
         Rect(GadgetFiscalDay).y());
}

void SizeScheduleColumns() {
  auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid));
  if (!list) return;
  const QRect fileName = Rect(GadgetFileNameLabel);
  MoveTo(GadgetFileNameLabel, list->x() + list->width() - fileName.width(), fileName.y());
  SetScheduleColumnWidths(list);
  const QList<QTableWidgetSelectionRange> selected = list->selectedRanges();
  if (!selected.isEmpty())
    list->scrollTo(list->model()->index(selected.first().topRow(), 1), QAbstractItemView::EnsureVisible);
  PlaceReportTab();
}

int MinimumOuterWidth() { return RoundHalfEven(796 * ScaleX); }
int MinimumOuterHeight() { return RoundHalfEven(596 * ScaleY); }

int OnMainWindowSizing(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  auto* info = reinterpret_cast<MinMaxInfo*>(event.LParam);
  auto* window = qobject_cast<QMainWindow*>(event.Window);
  if (!info || !window) return EventPassThrough;
  // The outer size counts the frame, caption and menu bar around the inner
  // 790 x 564; the design allowed 6 x 32 pixels for them, scaled like the rest.
  // A Qt window's size holds its menu bar but not the window manager's frame.
  info->MinTrackX = MinimumOuterWidth() - RoundHalfEven(6 * ScaleX);
  info->MinTrackY = MinimumOuterHeight() - RoundHalfEven(32 * ScaleY) + window->menuBar()->sizeHint().height();
  return 0;
}
