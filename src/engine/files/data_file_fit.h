#pragma once
// Stored numbers of a data file that their fields cannot hold, and choices
// its lists do not have. The loader refuses such a file, as it refuses one of
// an older format, rather than cut digits from a value the user saved or
// figure the loan on a choice nobody made.
#include <optional>
#include <string>

#include "ini_snapshot.h"

enum class Unfit {
  TooLarge,  // a number too long for its field
  NoNumber,  // more than a number ("12abc") or, where a count is kept, not a whole one
  Unlisted,  // a loan term's list has no item of that number
};

struct UnfitValue {
  std::string section;
  std::string key;
  std::string value;
  Unfit why = Unfit::TooLarge;
};

// The first key of [input] and [coupons] whose stored number, where the loader
// shows it, is longer than its field or no number the field shows, then the
// first loan term that names no item of its list; nothing when every one fits.
// None is ever read as the digits it begins with.
std::optional<UnfitValue> FirstUnfitValue(const IniSnapshot& file);

// The refusal: the file, and the key with its value.
std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit);
