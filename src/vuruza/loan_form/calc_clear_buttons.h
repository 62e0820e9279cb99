#pragma once
// "Calc &Schedule" and "Clear &Values" below the loan form.
#include <string>

// The first payment date and the odd days as the last calculation left them
// (it may fill or correct both); schedule editing compares the fields with them.
extern std::string CalcFirstPaymentText;
extern std::string CalcOddDaysText;
