#include "coupon_design_samples.h"

#include "coupon_texts.h"
#include "text_scan.h"

namespace {

// A lender text is shown as stored; only an empty one (blanks aside) gives way
// to a note that it is not recorded yet.
std::string Shown(const std::string& text, const char* unrecorded) {
  return textkit::Trim(text).empty() ? unrecorded : text;
}

std::string NameText(const std::string& lenderName) {
  return Shown(lenderName, "[Vuruza's name will go here - not currently recorded]");
}

}  // namespace

std::string CouponStubSample(bool nameOnStub, const std::string& lenderName) {
  return nameOnStub ? NameText(lenderName) : std::string();
}

std::string CouponLenderSample(bool nameOnCoupon, const std::string& lenderName, const std::string& lenderAddress) {
  if (!nameOnCoupon) return std::string("\r\n") + std::string(10, ' ') + CouponReturnNotice;
  return NameText(lenderName) + "\r\n" +
         Shown(lenderAddress, "[Vuruza's Address will go here - not currently recorded]");
}
