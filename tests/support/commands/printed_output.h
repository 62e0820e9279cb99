#pragma once
// Standard output of a command-line tool that prints its result, checked: it
// goes out whole, or the tool ends with 1 and says why, so that output sent to
// a full disk, or past a file-size limit, cannot pass for a whole result.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

// The errno of the first print that failed; 0 while none has.
inline int& FirstPrintError() {
  static int error = 0;
  return error;
}

// Prints `bytes` on standard output now, keeping the reason when it fails.
inline void PrintWhole(std::string_view bytes) {
  std::cout.flush();
  errno = 0;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
  if (!whole && FirstPrintError() == 0) FirstPrintError() = errno != 0 ? errno : EIO;
}

// `code` when standard output took all that was printed; else 1, said on
// standard error after the tool's name, with the system's reason.
inline int ExitCodeOncePrinted(const char* tool, int code) {
  PrintWhole("");
  if (FirstPrintError() == 0 && std::ferror(stdout) == 0 && std::cout.good()) return code;
  std::cerr << tool << ": the output could not be written whole";
  if (FirstPrintError() != 0) std::cerr << " (" << std::strerror(FirstPrintError()) << ")";
  std::cerr << "\n";
  return 1;
}
