#pragma once
// The lender texts the coupon designer shows over its sample coupon, so the
// user sees what each of the two lender boxes puts on the coupons.
#include <string>

// The stub's sample: the lender's name while the stub box is ticked, else "".
std::string CouponStubSample(bool nameOnStub, const std::string& lenderName);
// The coupon's sample: the lender's name and address while the coupon box is
// ticked, else the return notice, indented, on the second line. Lines are
// separated by "\r\n".
std::string CouponLenderSample(bool nameOnCoupon, const std::string& lenderName, const std::string& lenderAddress);
