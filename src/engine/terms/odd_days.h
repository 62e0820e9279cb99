#pragma once
// Odd days: by how many days of interest the first period is longer (positive)
// or shorter (negative) than a regular one. They exist only on the 360/360
// basis, so month-based frequencies count them in 30-day months.
#include <string>

#include "date64.h"

// The odd days from the contract date to the first payment date of a loan whose
// frequency item carries `periodsCode`.
int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode);

inline constexpr const char* OddDaysTitle = "Calculated Odd Days:";
// The question that offers the computed odd days; `monthUnit` when a period is
// counted in months.
std::string OddDaysQuestion(const std::string& contractText, const std::string& firstPaymentText,
                            const std::string& frequencyText, int oddDays, bool monthUnit);
