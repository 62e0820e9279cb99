#include "interest_only_received.h"

#include "number_text.h"
#include "text_scan.h"

ReceivedAmount InterestOnlyReceived(const std::string& typed, const std::string& scheduledPayment) {
  const std::string trimmed(textkit::Trim(typed));
  const double amount = trimmed.empty() ? 0 : ValLocale(StripThousands(trimmed));
  return {FormatNumber(amount, "STANDARD", true),
          FormatNumber(amount - ValLocale(StripThousands(scheduledPayment)), PlainAmountMask, true)};
}
