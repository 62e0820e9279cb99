#include "schedule_editing.h"

ScheduleEdit& CurrentScheduleEdit() {
  static ScheduleEdit edit = [] {
    ScheduleEdit initial;
    initial.EditValue = "0";
    return initial;
  }();
  return edit;
}
