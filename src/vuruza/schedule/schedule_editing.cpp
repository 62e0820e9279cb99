#include "schedule_editing.h"

#include "calc_clear_buttons.h"

ScheduleEdit& CurrentScheduleEdit() {
  static ScheduleEdit edit = [] {
    ScheduleEdit initial;
    initial.EditValue = "0";
    return initial;
  }();
  edit.CalcFirstPaymentText = CalcFirstPaymentText;
  edit.CalcOddDaysText = CalcOddDaysText;
  return edit;
}
