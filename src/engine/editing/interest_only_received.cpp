#include "interest_only_received.h"

#include <cmath>

#include "money_text.h"
#include "number_text.h"
#include "text_scan.h"

ReceivedAmount InterestOnlyReceived(const std::string& typed, const std::string& scheduledPayment) {
  const std::string trimmed(textkit::Trim(typed));
  // No payment is received as a negative amount: the amount is taken without
  // its sign, and the difference is worked out from that amount to the cent,
  // so the row's payment, principal and balance come from one figure.
  const std::string amount = MoneyText(std::fabs(trimmed.empty() ? 0 : ValLocale(StripThousands(trimmed))));
  const double received = ValLocale(StripThousands(amount));
  return {amount, StripThousands(MoneyText(received - ValLocale(StripThousands(scheduledPayment))))};
}
