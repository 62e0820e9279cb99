// The main program's numbers and the shared windows' numbers live in one
// translation unit of every program; a clash would route events to the wrong
// window, so the shared windows must keep numbers of their own.
#include <gtest/gtest.h>

#include "ids.h"
#include "shared_window_ids.h"

TEST(WindowNumbersTest, SharedWindowsKeepNumbersOfTheirOwn) {
  const int programWindows[] = {WindowMain, WindowCellEdit, WindowIntOnlyPayment, WindowInsertPayment,
                                WindowCalendar, WindowCouponStyle, WindowVarRateOptions,
                                WindowReportPreview, WindowPreferences, WindowPleaseWait,
                                WindowCouponDesign, WindowHeaderText, WindowSplash};
  for (int window : programWindows) {
    EXPECT_NE(window, WindowTipOfDay);
    EXPECT_NE(window, WindowErrorReport);
  }
  EXPECT_EQ(WindowTipOfDay, 861);
  EXPECT_EQ(WindowErrorReport, 875);
}
