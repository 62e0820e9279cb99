#pragma once
// Stored numbers of a data file that their fields cannot hold. The loader
// refuses such a file, as it refuses one of an older format, rather than cut
// digits from a value the user saved.
#include <optional>
#include <string>

#include "ini_snapshot.h"

struct UnfitValue {
  std::string section;
  std::string key;
  std::string value;
  // A number too long for the field; else no number the field shows at all:
  // more than a number ("12abc") or, where a count is kept, not a whole one.
  bool tooLarge = true;
};

// The first key of [input] and [coupons] whose stored number, where the loader
// shows it, is longer than its field or no number the field shows; nothing
// when every one fits. None is ever read as the digits it begins with.
std::optional<UnfitValue> FirstUnfitValue(const IniSnapshot& file);

// The refusal: the file, and the key with its value.
std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit);
