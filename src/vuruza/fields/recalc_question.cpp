#include "recalc_question.h"

std::string RecalcQuestion(bool gridModified) {
  std::string text = "This change will require a recalculation of the current Amortization Schedule";
  text += gridModified ? " and you will lose any unsaved 'modifications' made to that schedule." : ".";
  return text + "\r\n\r\nDo you want to continue with this change?";
}

std::string RecalcPaymentQuestion(std::string_view paymentText) {
  return "Do you want to recalculate the Periodic Payment (currently entered as " + std::string(paymentText) +
         ") in conjunction with this change?";
}
