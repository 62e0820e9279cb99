#include "whole_number.h"

#include <charconv>

#include "text_scan.h"

std::string WholeNumberText(int64_t value) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::optional<int64_t> WholeNumberAtStart(std::string_view text) {
  std::string_view s = textkit::Trim(text);
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s = textkit::Trim(s.substr(1));
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  // Capped well inside 32 bits: counts and terms are small, and a typed run of
  // digits must not overflow.
  const int64_t value = textkit::LeadingNumber(s, 2'000'000'000);
  return negative ? -value : value;
}

int64_t LeadingWholeNumber(std::string_view text) { return WholeNumberAtStart(text).value_or(0); }
