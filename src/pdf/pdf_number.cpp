#include "pdf_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

void PdfAppendNumber(std::string& out, double value, int decimals) {
  // A value that is not finite would make the content unreadable.
  if (!std::isfinite(value)) value = 0;
  char buf[400];
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  const char* begin = buf;
  const char* end = result.ptr;
  // "-0.00" says nothing "0.00" does not.
  if (*begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; }))
    ++begin;
  out.append(begin, end);
}

std::string PdfFormatNumber(double value, int decimals) {
  std::string out;
  PdfAppendNumber(out, value, decimals);
  return out;
}

void PdfAppendInt(std::string& out, long long value) {
  char buf[24];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

std::string PdfNumberedLine(std::string_view head, long long number, std::string_view tail) {
  std::string line(head);
  PdfAppendInt(line, number);
  line += tail;
  return line;
}
