#include "error_report.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

std::string Hex(std::uint64_t value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), digits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return text;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - tail.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::string ModuleDisplayName(const std::string& module) {
  if (module == "Main Module") return module;
  const std::size_t slash = module.find_last_of("/\\");
  std::string name = slash == std::string::npos ? module : module.substr(slash + 1);
  if (EndsWithNoCase(name, ".cpp")) name.resize(name.size() - 4);
  return name.empty() ? module : name;
}

std::string BuildErrorReport(const RunTimeError& error) {
  const std::string br = "\r\n";
  std::string report = "0x" + Hex(error.code) + br;
  report += "\t" + error.message + br;
  report += br;
  report += "Line number\t=\t" + std::to_string(error.lineNumber) + br;
  report += "Module name\t=\t" + ModuleDisplayName(error.module) + br;
  report += std::string(74, '-') + br;

  // The register lines keep their names whatever processor the values come from.
  const ErrorRegisters* r = error.registers ? &*error.registers : nullptr;
  const std::pair<const char*, std::uint64_t> lines[] = {
      {"EIP", r ? r->ip : 0}, {"EAX", r ? r->ax : 0}, {"EBX", r ? r->bx : 0},
      {"ECX", r ? r->cx : 0}, {"EDX", r ? r->dx : 0}, {"EBP", r ? r->bp : 0},
      {"ESI", r ? r->si : 0}, {"EDI", r ? r->di : 0}, {"SegCS", r ? r->cs : 0},
      {"FFlags", r ? r->flags : 0}};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    if (i > 0) report += br;
    report += std::string("Register  ") + lines[i].first + "\t=\t";
    report += r ? "0x" + Hex(lines[i].second) : std::string("not available");
  }
  return report;
}
