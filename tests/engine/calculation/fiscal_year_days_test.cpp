// The fiscal year-end day list as the month list moves.
#include "fiscal_year_days.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "ids.h"
#include "memory_form.h"
#include "preference_items.h"

namespace {

// The lists as the window builds them: every month, 31 days.
void BuildLists(MemoryForm& form) {
  form.AddItem(GadgetFiscalMonth, "- month -", 0);
  for (int month = 1; month <= 12; ++month) form.AddItem(GadgetFiscalMonth, "month", month);
  form.AddItem(GadgetFiscalDay, "- day -", 0);
  for (int day = 1; day <= 31; ++day) form.AddItem(GadgetFiscalDay, std::to_string(day), day);
}

TEST(FiscalYearDays, EveryMonthOffersItsDays) {
  const int days[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 0; month <= 12; ++month) {
    MemoryForm form;
    BuildLists(form);
    form.SetState(GadgetFiscalMonth, month);
    form.SetState(GadgetFiscalDay, 15);
    FollowFiscalMonth(form);
    SCOPED_TRACE(month);
    EXPECT_EQ(FiscalMonthDays(month), days[month]);
    ASSERT_EQ(form.ItemCount(GadgetFiscalDay), days[month] + 1);
    EXPECT_EQ(form.ItemText(GadgetFiscalDay, 0), "- day -");
    EXPECT_EQ(form.ItemText(GadgetFiscalDay, days[month]), std::to_string(days[month]));
    EXPECT_EQ(form.ItemData(GadgetFiscalDay, days[month]), days[month]);
    EXPECT_EQ(form.State(GadgetFiscalDay), month == 0 ? 0 : 15);
  }
}

// The reports print the selected day's text after the month's name, so every
// fill of a day list, the month handler's, a stored year end's and the
// preferences window's, writes a day as a new form's list holds it.
TEST(FiscalYearDays, EveryFillWritesADayAsANewFormHoldsIt) {
  MemoryForm fresh;
  AddFiscalYearEndItems(fresh);
  ASSERT_EQ(fresh.ItemText(GadgetFiscalDay, 3), "3");
  for (int month = 0; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const int days = FiscalMonthDays(month);
    MemoryForm followed;
    AddFiscalYearEndItems(followed);
    followed.SetState(GadgetFiscalMonth, month);
    FollowFiscalMonth(followed);
    MemoryForm shown;
    AddFiscalYearEndItems(shown);
    ShowFiscalYearEnd(shown, month == 0 ? 2 : 0, 0);  // a list of another length first
    ShowFiscalYearEnd(shown, month, days);
    const std::vector<PreferenceItem> preferences = FiscalDayItems(days);
    ASSERT_EQ(followed.ItemCount(GadgetFiscalDay), days + 1);
    ASSERT_EQ(shown.ItemCount(GadgetFiscalDay), days + 1);
    ASSERT_EQ(preferences.size(), static_cast<size_t>(days + 1));
    for (int day = 0; day <= days; ++day) {
      const std::string text = fresh.ItemText(GadgetFiscalDay, day);
      EXPECT_EQ(followed.ItemText(GadgetFiscalDay, day), text);
      EXPECT_EQ(shown.ItemText(GadgetFiscalDay, day), text);
      EXPECT_EQ(preferences[day].text, text);
      EXPECT_EQ(preferences[day].data, day);
    }
  }
}

TEST(FiscalYearDays, TheSelectedDayFollowsTheMonth) {
  const struct {
    int fromMonth, day, toMonth, expected;
  } cases[] = {
      {1, 31, 2, 28},   // the last day stays the last day
      {1, 30, 2, 0},    // a day February does not have
      {1, 15, 2, 15},   // a day it has
      {4, 30, 2, 28},   // April's last day
      {4, 29, 2, 0},
      {2, 28, 3, 31},   // February's last day becomes March's
      {2, 28, 4, 30},
      {3, 0, 4, 0},     // no day chosen stays unchosen
      {6, 30, 0, 0},    // no month: no day
      {0, 31, 5, 31},   // from "- month -" (31 days) the last day carries over
  };
  for (const auto& c : cases) {
    MemoryForm form;
    BuildLists(form);
    form.SetState(GadgetFiscalMonth, c.fromMonth);
    FollowFiscalMonth(form);
    form.SetState(GadgetFiscalDay, c.day);
    form.SetState(GadgetFiscalMonth, c.toMonth);
    FollowFiscalMonth(form);
    EXPECT_EQ(form.State(GadgetFiscalDay), c.expected) << c.fromMonth << "/" << c.day << " -> " << c.toMonth;
  }
}

// A form without the window reads the same month and day texts as the window.
TEST(FiscalYearDays, ANewFormListsTheMonthsAndEveryDay) {
  MemoryForm form;
  AddFiscalYearEndItems(form);
  const char* months[] = {"- month -", "January", "February", "March",   "April",    "May",     "June",
                          "July",      "August",  "September", "October", "November", "December"};
  ASSERT_EQ(form.ItemCount(GadgetFiscalMonth), 13);
  for (int month = 0; month <= 12; ++month) {
    EXPECT_EQ(form.ItemText(GadgetFiscalMonth, month), months[month]);
    EXPECT_EQ(form.ItemData(GadgetFiscalMonth, month), month);
  }
  ASSERT_EQ(form.ItemCount(GadgetFiscalDay), 32);
  EXPECT_EQ(form.ItemText(GadgetFiscalDay, 0), "- day -");
  EXPECT_EQ(form.ItemText(GadgetFiscalDay, 5), "5");
  EXPECT_EQ(form.ItemText(GadgetFiscalDay, 31), "31");
  // A stored 31 December finds its texts without the month handler.
  ShowFiscalYearEnd(form, 12, 31);
  EXPECT_EQ(form.ItemText(GadgetFiscalMonth, form.State(GadgetFiscalMonth)), "December");
  EXPECT_EQ(form.ItemText(GadgetFiscalDay, form.State(GadgetFiscalDay)), "31");
}

TEST(FiscalYearDays, AStoredYearEndFindsItsDayAfterAShortMonth) {
  MemoryForm form;
  BuildLists(form);
  form.SetState(GadgetFiscalMonth, 2);
  FollowFiscalMonth(form);
  ShowFiscalYearEnd(form, 12, 31);
  EXPECT_EQ(form.State(GadgetFiscalMonth), 12);
  EXPECT_EQ(form.ItemCount(GadgetFiscalDay), 32);
  EXPECT_EQ(form.State(GadgetFiscalDay), 31);
  // A list that already fits is left as built.
  ShowFiscalYearEnd(form, 0, 0);
  EXPECT_EQ(form.ItemText(GadgetFiscalDay, 1), "1");
  EXPECT_EQ(form.State(GadgetFiscalDay), 0);
}

}  // namespace
