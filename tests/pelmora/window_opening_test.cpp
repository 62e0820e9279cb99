// Where the utility's window opens, at the scales 1.0, 1.25 and 1.5: centred
// on the screen and wholly on it.
#include <gtest/gtest.h>

#include "opening_place.h"
#include "scaled_run.h"
#include "utility_test_env.h"

namespace {

class UtilityOpening : public UtilityTest {};

TEST_F(UtilityOpening, TheWindowOpensCentredOnTheScreen) {
  WriteIni("[Prefs]\r\n");
  Start();
  opening_place::ExpectCentredOn(Window(), nullptr);
}

TEST(UtilityOpeningScaled, AtOneAndAQuarterAndOneAndAHalf) {
  for (const char* scale : {"1.25", "1.5"}) EXPECT_EQ(RunScaled(scale, "UtilityOpening.*"), 0) << scale;
}

}  // namespace
