#pragma once
// What is known about a run-time error when it is caught, and the report text
// built from it (the text the user sees, copies and mails).
#include <cstdint>
#include <optional>
#include <string>

// The processor state at a fatal signal, as the signal context gives it.
struct ErrorRegisters {
  std::uint64_t ip, ax, bx, cx, dx, bp, si, di, cs, flags;
};

struct RunTimeError {
  std::uint32_t code = 0;       // the signal number; 0 for a C++ exception
  std::string message;
  int lineNumber = 0;           // 0 when not known
  std::string module = "Main Module";
  std::optional<ErrorRegisters> registers;  // a C++ exception has none
  bool canContinue = false;     // only a caught C++ exception leaves the program sound
};

// Lines joined by CR LF, numbers in upper-case hexadecimal without leading zeros;
// the last line has no line break.
std::string BuildErrorReport(const RunTimeError& error);
// "Main Module", or the last part of a module path without a ".cpp" extension.
std::string ModuleDisplayName(const std::string& module);
