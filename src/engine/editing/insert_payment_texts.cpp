#include "insert_payment_texts.h"

#include <algorithm>
#include <cctype>

#include "ids.h"
#include "locale_settings.h"

namespace {
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

std::string NoInsertDateText() {
  return "No date was entered ... please try again using the format '" + DateFormatHint + ".'";
}

std::string InsertDateUnreadableText() {
  return "Invalid date or date format ... please try again using the format '" + Lower(ShortDateFormat) + ".'";
}

std::string NoInterestQuestion() {
  return "Are you sure you don't want accrued interest paid with this new payment?\r\n(If 'Yes' - all unpaid "
         "interest due will be carried forward to the next payment.)";
}

std::string LessInterestQuestion() {
  return "The Interest Paid amount entered is LESS than the actual accrued interest due!  Is this what you really "
         "want?\r\n(If 'Yes' - any unpaid interest due will be carried forward to the next payment.)";
}

std::string InsertFieldHelp(int gadget, bool fixedPrincipal) {
  switch (gadget) {
    case GadgetInsDate:
      return "Enter the date of the new (inserted) payment using the format '" + Lower(ShortDateFormat) +
             "' (or use +/- keys to cycle thru dates)";
    case GadgetInsRate: return "Enter the effective interest rate for this payment using the format 'xx.xxxx'";
    case GadgetInsPayment: return "Enter TOTAL payment amount, including any Ins/Taxes && Other escrow payments";
    case GadgetInsInterest: return "Enter the amount of Interest paid with this new payment";
    case GadgetInsPrincipal:
      return fixedPrincipal ? "Enter the amount of the Fixed Principal payment"
                            : "Enter the amount of Principal paid with this payment";
    case GadgetInsEscrow: return "Enter the amount of Insurance/Taxes escrow paid (if any) with this payment";
    case GadgetInsOther: return "Enter the amount of Other escrow paid (if any) with this payment";
    case GadgetInsLaterRate: return "Mark to use this rate for every payment AFTER this one";
    case GadgetInsLaterPayment: return "Mark to use this payment amount for every payment AFTER this one";
    case GadgetInsLaterPrincipal: return "Mark to use this fixed principal payment for every payment AFTER this one";
    case GadgetInsLaterEscrow: return "Mark to use this Insurance/Taxes payment for every payment AFTER this one";
    case GadgetInsLaterOther: return "Mark to use this Other payment for every payment AFTER this one";
    case GadgetInsAccept: return "Accept your entries and modify the schedule";
    case GadgetInsHelp: return "Get Help with Inserting a New payment";
    case GadgetInsCancel: return "Discard all entries and close this window";
    case GadgetInsCalendar: return "Click to display a calendar";
    default: return "";
  }
}
