#pragma once
// Running schedule-check from a test: the tool's output and exit code, and the
// fixtures beside it.
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

struct ToolRun {
  int exitCode = -1;
  std::string out;
};

// Standard output, and with `withErrors` standard error after it; run from
// `folder` when one is given.
inline ToolRun RunScheduleCheck(const std::string& arguments, bool withErrors = false,
                                const std::string& folder = "") {
  ToolRun run;
  const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") +
                              std::string(SCHEDULE_CHECK) + " " + arguments +
                              (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 65536> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES) + "/" + name; }

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
