#include "interest_only_received.h"

#include "money_text.h"
#include "number_text.h"
#include "text_scan.h"

ReceivedAmount InterestOnlyReceived(const std::string& typed, const std::string& scheduledPayment) {
  const std::string trimmed(textkit::Trim(typed));
  const double amount = trimmed.empty() ? 0 : ValLocale(StripThousands(trimmed));
  return {MoneyText(amount), StripThousands(MoneyText(amount - ValLocale(StripThousands(scheduledPayment))))};
}
