#pragma once
// Numbers in page content: fixed point, "." whatever the process locale.
#include <string>
#include <string_view>

void PdfAppendNumber(std::string& out, double value, int decimals);
std::string PdfFormatNumber(double value, int decimals);
inline void PdfAppendN2(std::string& out, double value) { PdfAppendNumber(out, value, 2); }
inline void PdfAppendN3(std::string& out, double value) { PdfAppendNumber(out, value, 3); }
void PdfAppendInt(std::string& out, long long value);
// head + the whole number + tail, the common form of a dictionary line.
std::string PdfNumberedLine(std::string_view head, long long number, std::string_view tail = {});
