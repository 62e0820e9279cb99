#include "fiscal_year_days.h"

#include "ids.h"
#include "whole_number.h"

namespace {

void FillFiscalDays(Form& form, int days) {
  form.ClearItems(GadgetFiscalDay);
  form.AddItem(GadgetFiscalDay, "- day -", 0);
  for (int day = 1; day <= days; ++day) form.AddItem(GadgetFiscalDay, FiscalDayText(day), day);
}

}  // namespace

void AddFiscalYearEndItems(Form& form) {
  for (int month = 0; month < static_cast<int>(FiscalMonthItems.size()); ++month)
    form.AddItem(GadgetFiscalMonth, FiscalMonthItems[month], month);
  FillFiscalDays(form, 31);
}

int FiscalDayAfterMonth(int monthItem, int oldDay, bool oldWasLast) {
  if (monthItem <= 0) return 0;
  const int days = FiscalMonthDays(monthItem);
  if (oldWasLast) return days;
  return oldDay >= 0 && oldDay <= days ? oldDay : 0;
}

std::string FiscalDayText(int day) { return WholeNumberText(day); }

void FollowFiscalMonth(Form& form) {
  const int month = form.State(GadgetFiscalMonth);
  const int oldDay = form.State(GadgetFiscalDay);
  const bool oldWasLast = oldDay >= 0 && oldDay == form.ItemCount(GadgetFiscalDay) - 1;
  FillFiscalDays(form, FiscalMonthDays(month));
  form.SetState(GadgetFiscalDay, FiscalDayAfterMonth(month, oldDay, oldWasLast));
}

void ShowFiscalYearEnd(Form& form, int monthItem, int dayItem) {
  const int month = monthItem >= 0 && monthItem < static_cast<int>(FiscalMonthItems.size()) ? monthItem : 0;
  form.SetState(GadgetFiscalMonth, month);
  const int days = FiscalMonthDays(month);
  if (form.ItemCount(GadgetFiscalDay) != days + 1) FillFiscalDays(form, days);
  form.SetState(GadgetFiscalDay, dayItem >= 0 && dayItem <= days ? dayItem : 0);
}
