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
};

// The first key of [input] and [coupons] whose stored number, where the loader
// shows it, is longer than its field; nothing when every one fits.
std::optional<UnfitValue> FirstUnfitValue(const IniSnapshot& file);

// The refusal: the file, and the key with its value.
std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit);
