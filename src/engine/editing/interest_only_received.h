#pragma once
// The " Modify an Interest Only payment" dialog's one piece of arithmetic.
#include <string>

// Both keep every digit and the sign, however large the amount typed: the
// masks would drop what lies beyond nine digits.
struct ReceivedAmount {
  std::string amount;      // as the field shows it: thousands grouped, two decimals
  std::string difference;  // received less scheduled, two decimals without thousands separators
};

// The amount field's text as the user left it (empty counts as 0, a sign is
// dropped) against the row's scheduled payment text.
ReceivedAmount InterestOnlyReceived(const std::string& typed, const std::string& scheduledPayment);
