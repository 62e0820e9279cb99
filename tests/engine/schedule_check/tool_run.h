#pragma once
// Running schedule-check from a test: the tool's output and exit code, and the
// fixtures beside it.
#include <fstream>
#include <iterator>
#include <string>

#include "command_run.h"

// Standard output, and with `withErrors` standard error after it; run from
// `folder` when one is given.
inline CommandRun RunScheduleCheck(const std::string& arguments, bool withErrors = false,
                                const std::string& folder = "") {
  const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") +
                              std::string(SCHEDULE_CHECK) + " " + arguments +
                              (withErrors ? " 2>&1" : " 2>/dev/null");
  return RunShellCommand(command);
}

inline std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES) + "/" + name; }

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
