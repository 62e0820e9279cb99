#pragma once
// The questions asked before a change of the loan terms discards the schedule
// on screen.
#include <string>
#include <string_view>

inline constexpr const char* RecalcQuestionTitle = "Please confirm change...";
inline constexpr const char* RecalcPaymentTitle = "Recalc payment amount...";

// The first question; it warns about hand-made changes when the schedule holds some.
std::string RecalcQuestion(bool gridModified);
// Whether the entered payment is to be derived anew along with the change.
std::string RecalcPaymentQuestion(std::string_view paymentText);
