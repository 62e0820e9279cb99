#include "cell_edit_texts.h"

#include "locale_settings.h"
#include "text_scan.h"

namespace {
constexpr const char* kInterestOnly = "This is a scheduled 'Interest Only' payment...\r\n\r\n";
}

std::string InterestOnlyDateQuestion() {
  return std::string(kInterestOnly) +
         "Changing the Date will NOT change the amounts/calculations shown on this row (nor subsequent payments) "
         "but the change is allowed if you're just trying to record a date that a payment was actually "
         "received.\r\n\r\nDo you want to continue and modify this payment date?";
}

std::string InterestOnlyRateQuestion() {
  return std::string(kInterestOnly) +
         "Changing the 'scheduled' Rate WILL cause a recalulation of accrued Interest Due and possibly the "
         "Principal payment amount (+ or -).  [Marking the 'Apply to all subsequent payments' option WILL ALSO "
         "change the Payment amounts for all remaining Interest Only payments.]\r\n\r\nDo you want to continue "
         "and modify this Rate?";
}

std::string InterestOnlyPaymentQuestion() {
  return std::string(kInterestOnly) +
         // Lines break only between sentences and list items: the box wraps
         // the rest to its own width, where breaks set for another width fell
         // in the middle of a phrase.
         "On the form that follows you'll enter the amount received and be given options for applying the "
         "overage/shortage in the payment by:\r\n(a) applying/charging the difference to the Principal Balance   "
         "-OR-\r\n(b) carrying the difference [+ or - ] forward to the next scheduled interest payment "
         "due.\r\n\r\n(Note: Option 'b' will effectively leave a 'shortage amount' in a Past Due status, which "
         "can be cleared if the remaining amount due is collected prior to the next scheduled payment by "
         "Inserting an additional payment.)\r\n\r\nDo you want to continue and modify this Payment amount?";
}

std::string InterestOnlyNote() {
  return std::string(kInterestOnly) +
         "If the borrower has remitted an amount different that that due please modify the 'Payment' field.";
}

std::string NotANumberText(const std::string& fieldText) {
  return "'" + fieldText + "' is not a valid numeric value ...\r\nplease try again.";
}

std::string InvalidDateText() {
  return "Invalid date or date format ... please try again using the format '" +
         textkit::LowerAscii(ShortDateFormat) + ".'";
}

std::string DateWindowText(const DateWindowBreach& breach) {
  std::string early;
  if (!breach.earliest.empty())
    early = breach.firstRow
                ? "The modified date must be later than the loan funding date (" + breach.earliest + ")"
                : "The modified date must be later than the PREVIOUS payment (" + breach.earliest + ")";
  const std::string late =
      breach.latest.empty() ? "" : "earlier than the date of the NEXT payment (" + breach.latest + ")";
  if (!early.empty() && !late.empty()) return early + " and " + late + ".";
  if (!early.empty()) return early + ".";
  if (!late.empty()) return "The modified date must be " + late + ".";
  return "";
}

std::string ZeroRateForRestText() {
  return "This action will reset the rate to '0' for the remaining loan term ... \r\n\r\nNote: If you just want "
         "to zero out the rate (and forgive the interest) for a few payments you should UN-check the 'carry "
         "forward' option and apply this change to the AFFECTED PAYMENTS ONLY.\r\n\r\nDo want to continue with "
         "this change?";
}
