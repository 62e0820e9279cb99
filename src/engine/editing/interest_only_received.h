#pragma once
// The " Modify an Interest Only payment" dialog's one piece of arithmetic.
#include <string>

// Two decimals always, no thousands separators: how the dialog shows the
// scheduled payment and the difference.
inline constexpr const char* PlainAmountMask = "########0.00";

struct ReceivedAmount {
  std::string amount;      // as the field shows it: "Standard"
  std::string difference;  // received less scheduled, by PlainAmountMask
};

// The amount field's text as the user left it (empty counts as 0) against the
// row's scheduled payment text.
ReceivedAmount InterestOnlyReceived(const std::string& typed, const std::string& scheduledPayment);
