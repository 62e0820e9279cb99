#pragma once
// One run of the coupon book without a window: the background picture is
// taken from the pack file into its own file for the writer, the book is
// composed and saved in the old book's place (which it takes only once it is
// written whole: a failed write leaves the old book as it was), and the
// picture file is deleted again. What the user is to be told comes back as
// messages, in order.
#include <string>
#include <vector>

#include "coupon_book.h"
#include "coupon_input.h"

struct CouponRunPaths {
  std::string programFolder;
  std::string pack;     // Vuruza.vnp in the program folder
  std::string picture;  // Data/VN4up0.jpg: the picture for the writer goes into a
                        // scratch file named after it, in its folder
  std::string pdf;      // ~tmpCoupons.pdf
};
CouponRunPaths CouponPathsIn(const std::string& programFolder);

struct CouponMessage {
  std::string title, text;
  int flags = 0;  // mb:: buttons and icon
};

struct CouponRunResult {
  // Without the pack file, or when the picture file cannot be made, nothing
  // is composed: `stopped` is set and `messages` holds the one message.
  bool stopped = false;
  // The book exists after the save and may be opened.
  bool written = false;
  std::vector<CouponMessage> messages;
};

CouponRunResult RunCouponBook(const CouponBookInput& input, const CouponBookOptions& options,
                              const CouponRunPaths& paths, const CouponProgress& progress = {});

// The message when the viewer cannot open the book; `preferredViewer` is the
// viewer path when the preferences name one, else "".
CouponMessage CouponViewerMessage(const std::string& preferredViewer, const std::string& pdfPath);
