#pragma once
// A shell command run from a test on its own files and tools: the exit code
// and what the command printed on standard output (add " 2>&1" for errors too).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

struct CommandRun {
  int exitCode = -1;  // -1 when the command could not run or did not exit
  std::string out;
};

inline CommandRun RunShellCommand(const std::string& command) {
  CommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 65536> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
