// Date text: day counts agree with the standard library's civil calendar;
// any date written by a mask reads back as itself; month and year steps land
// where the calendar puts them; any text reads as a valid date or as none.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "date64.h"
#include "date_text.h"
#include "fuzz_check.h"
#include "locale_settings.h"
#include "test_locales.h"

namespace {

using namespace std::chrono;

const sys_days kFirstDay = sys_days(year{1} / January / 1);
const sys_days kLastDay = sys_days(year{9999} / December / 31);

Date64 Reference(const year_month_day& date) {
  if (!date.ok() || sys_days(date) < kFirstDay || sys_days(date) > kLastDay) return Date64Invalid;
  return (sys_days(date) - kFirstDay).count() * SecondsPerDay;
}

year_month_day Civil(Date64 date) { return year_month_day(kFirstDay + days(date / SecondsPerDay)); }

// A month or year step as the calendar has it: onto the month's last day when
// the day is missing there; nothing outside the years 1 to 9999.
Date64 ReferenceStep(Date64 date, int unit, int amount) {
  const year_month_day from = Civil(date);
  if (unit == DateUnitDays) {
    const sys_days to = sys_days(from) + days(amount);
    return to < kFirstDay || to > kLastDay ? Date64Invalid : Reference(year_month_day(to));
  }
  const int64_t monthIndex = int64_t{int(from.year())} * 12 + unsigned(from.month()) - 1 +
                             (unit == DateUnitYears ? 12LL * amount : amount);
  if (monthIndex < 12 || monthIndex >= 10000 * 12) return Date64Invalid;
  const year_month target(year(int(monthIndex / 12)), month(unsigned(monthIndex % 12) + 1));
  const day last = year_month_day_last(target.year(), month_day_last(target.month())).day();
  return Reference(year_month_day(target.year(), target.month(), std::min(from.day(), last)));
}

void CheckDate(FuzzedDataProvider& in) {
  const int y = in.ConsumeIntegralInRange(-2, 10001);
  const int m = in.ConsumeIntegralInRange(-1, 14);
  const int d = in.ConsumeIntegralInRange(-1, 33);
  const Date64 date = Date64Make(y, m, d, 0, 0, 0);
  FUZZ_CHECK(date == Reference(year_month_day(year{y}, month(unsigned(m)), day(unsigned(d)))));
  if (date == Date64Invalid) return;
  FUZZ_CHECK(Date64Year(date) == y && Date64Month(date) == m && Date64Day(date) == d);
  if (date == 0) return;  // the first day counts as no date in the text routines

  for (const char* mask : {"%mm/%dd/%yyyy", "%dd/%mm/%yyyy", "%yyyy/%mm/%dd", "%yyyy-%mm-%dd"}) {
    const std::string text = DateToText(date, mask);
    FUZZ_CHECK(TextToDate(text, mask) == date);
    FUZZ_CHECK(TextToDateStrict(text, mask) == 1);
  }

  // Steps of more than 110 months go as whole years first, which is its own rule.
  const int unit = in.PickValueInArray({0, 1, 3});
  const int amount = unit == DateUnitMonths ? in.ConsumeIntegralInRange(-130000, 110)
                                            : in.ConsumeIntegralInRange(-4000000, 4000000);
  if (amount == 0) return;
  const Date64 stepped = AddToDate(date, unit, amount);
  const Date64 expected = ReferenceStep(date, unit, amount);
  // Day steps are not held to the years 1 to 9999: past them the value is merely no valid date.
  if (unit == DateUnitDays && expected == Date64Invalid)
    FUZZ_CHECK(stepped < 0 || Date64Year(stepped) > 9999);
  else
    FUZZ_CHECK(stepped == expected);
}

void CheckText(const std::string& text) {
  for (const char* mask : {"", "%dd.%mm.%yyyy", "%yyyy-%mm-%dd %hh:%ii:%ss"}) {
    const Date64 date = TextToDate(text, mask);
    FUZZ_CHECK(date == Date64Invalid || (date >= 0 && Date64Year(date) <= 9999));
    if (date > 0) {
      FUZZ_CHECK(TextToDate(DateToText(date, mask), mask) == date);
      FUZZ_CHECK(FormatDate64Locale(date).empty() == (Date64Year(date) < 1601));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LocaleSetup(DotLocale());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  CheckDate(in);
  CheckText(in.ConsumeRemainingBytesAsString());
  return 0;
}
