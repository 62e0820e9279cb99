#pragma once
// schedule-check's --coupons: the coupon book of the loaded loan, as the
// Payment Coupons command writes it after the style dialog.
#include <string>

#include "form.h"

struct CouponBookCommand {
  std::string out;  // "" when no book is asked for
  bool readyToCut = false;
  bool cutLines = false;
};

// Writes the book with the form's borrower and late-fee values, the
// preferences as they stand and the pack file the build installs; the picture
// goes to a scratch folder. 0 when written; 1, with the messages on standard
// error, when it was not. Messages about the picture go to standard error too.
int WriteCouponBook(const Form& form, const CouponBookCommand& command);
