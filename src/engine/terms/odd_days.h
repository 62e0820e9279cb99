#pragma once
// Odd days: by how many days of interest the first period is longer (positive)
// or shorter (negative) than a regular one. They exist only on the 360/360
// basis, and are counted as every day of that basis is (day_count_360.h).
#include <string>

#include "date64.h"
#include "day_count_360.h"

// The odd days from the contract date to the first payment date of a loan whose
// frequency item carries `periodsCode` and whose payments are due on the first
// payment's day.
int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode);
// The same for a loan due on `dueDay`, which a first payment moved away from
// it keeps.
int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode, int dueDay);

// The first payment's interest stands for the days of one period
// (PeriodDays360), so odd days may take no more than these off it, or its
// interest falls below zero.
// Whether odd days take more days off the first period than it has.
bool OddDaysBeyondPeriod(int oddDays, int periodsCode);
// The refusal of such odd days: the field, and the range the period allows.
std::string OddDaysBeyondPeriodText(int oddDays, int periodsCode);

inline constexpr const char* OddDaysTitle = "Calculated Odd Days:";
// The question that offers the computed odd days; `monthUnit` when a period is
// counted in months.
std::string OddDaysQuestion(const std::string& contractText, const std::string& firstPaymentText,
                            const std::string& frequencyText, int oddDays, bool monthUnit);
