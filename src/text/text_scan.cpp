#include "text_scan.h"

#include <algorithm>

namespace textkit {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit = text.find(what); hit != std::string_view::npos; hit = text.find(what, pos)) {
    out.append(text.substr(pos, hit - pos));
    out.append(with);
    pos = hit + what.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> fields;
  if (separator.empty()) {
    fields.push_back(text);
    return fields;
  }
  size_t pos = 0;
  for (size_t hit = text.find(separator); hit != std::string_view::npos;
       hit = text.find(separator, pos)) {
    fields.push_back(text.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  fields.push_back(text.substr(pos));
  return fields;
}

int64_t ReadDigitRun(std::string_view text, size_t& pos, int64_t cap) {
  int64_t value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    if (value < cap) value = value * 10 + (text[pos] - '0');
    if (value > cap) value = cap;
    ++pos;
  }
  return value;
}

int64_t LeadingNumber(std::string_view text, int64_t cap) {
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return ReadDigitRun(text, pos, cap);
}

std::optional<int64_t> WholeNumber(std::string_view text) {
  std::string_view digits = Trim(text);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  constexpr size_t kMostDigits = 18;
  int64_t value = 0;
  if (digits.size() > kMostDigits) {
    value = 999'999'999'999'999'999;
  } else {
    for (const char digit : digits) value = value * 10 + (digit - '0');
  }
  return negative ? -value : value;
}

std::optional<int64_t> PlainWholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int64_t number = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace textkit
