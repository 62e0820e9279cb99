#pragma once
// The coupon design as the preferences file keeps it: the three options
// (settings::CouponOptions, 0 or 1 each) and the four information rows
// (settings::CouponRows: list index, "," and the choice's code).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "atomic_file_write.h"

struct CouponDesignChoice {
  // Lender's name on the stub, lender's name and address on the coupon, cut lines.
  std::array<int, 3> options{0, 1, 1};
  std::array<int, 4> rowIndex{5, 3, 2, 7};  // list indexes 0-7
};

// The design the preferences hold now (CouponOptions and the list indexes of
// CouponFields).
CouponDesignChoice SavedCouponDesign();

// The seven keys and their values, in the order above.
std::vector<std::pair<std::string, std::string>> CouponDesignKeys(const CouponDesignChoice& design);

// Writes the seven keys in one atomic write of the file and, once written,
// takes the design into CouponOptions and CouponFields. Not ok, with the file
// and the preferences as they were and the write's reason, when the file
// cannot be written.
AtomicWriteOutcome SaveCouponDesign(const CouponDesignChoice& design, const std::string& iniPath);
