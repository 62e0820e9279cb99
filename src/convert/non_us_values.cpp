#include "non_us_values.h"

#include "cp1252.h"
#include "shown_value.h"

namespace {

// A value is shown whole up to this many characters: a line of garbage would
// otherwise fill the log line and the message box.
constexpr std::size_t kShownLength = 40;

std::string Shown(const std::string& value) {
  if (value.size() <= kShownLength) return ShownValue(Cp1252ToUtf8(value));
  return ShownValue(Cp1252ToUtf8(value.substr(0, kShownLength))) + "...";
}

const char* WhatItIsNot(NonUsValues::Kind kind) {
  switch (kind) {
    case NonUsValues::Kind::Date:
      return "not a date in the U.S. format (mm/dd/yyyy)";
    case NonUsValues::Kind::Version:
      return "not a version number in the U.S. format (7.1)";
    case NonUsValues::Kind::Number:
      break;
  }
  return "not a number in the U.S. format (9,999.99)";
}

}  // namespace

void NonUsValues::Add(std::size_t line, std::string_view value, Kind kind) {
  if (count_++ != 0) return;
  firstLine_ = line;
  firstValue_ = std::string(value);
  firstKind_ = kind;
}

std::string NonUsValues::Note() const {
  if (count_ == 0) return "";
  std::string note = "line " + std::to_string(firstLine_) + " holds '" + Shown(firstValue_) + "', " +
                     WhatItIsNot(firstKind_);
  if (count_ > 1)
    note += "; " + std::to_string(count_ - 1) + (count_ == 2 ? " more value" : " more values") +
            " not in the U.S. format";
  return note;
}
