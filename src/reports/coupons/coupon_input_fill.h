#pragma once
// The one place the coupon book's input is read: the schedule list and the
// borrower's fields of the main window, and the lender's details and coupon
// design of the preferences.
#include "coupon_input.h"
#include "form.h"

CouponBookInput FillCouponBookInput(const Form& form);
