#pragma once
// A program run from a test as a shell runs it under `ulimit -f`: in a child
// process whose files may grow no larger than a limit, with the file-size
// signal at its default, as a shell leaves it, so that only the program
// itself decides what becomes of a write past the limit. No shell is used.
// Either a tool, run from its file, or the program under test in a child of
// the test's own process, for the tests of the program's start-up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

struct SizeLimitedRun {
  int exitCode = -1;   // -1 when it did not exit
  int signal = 0;      // the signal that ended it; 0 when it exited
  std::string output;  // standard error, and standard output unless it went to a file
};

// Runs `command` (the program's path, then its arguments) with files limited
// to `bytes`, the variables of `environment` ("NAME=value") in place of ours of
// those names, and its standard output into `outputFile` when one is named
// (a file under the limit too), else caught with standard error.
inline SizeLimitedRun RunUnderFileSizeLimit(std::vector<std::string> command, rlim_t bytes,
                                            const std::vector<std::string>& environment = {},
                                            const std::string& outputFile = "") {
  SizeLimitedRun run;
  // Everything the child needs is made before the fork: between fork and exec
  // only calls that take no lock are safe.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& given : environment) replaced = replaced || given.starts_with(name);
    if (!replaced) variables.push_back(entry);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigset_t none;
  ::sigemptyset(&none);

  int caught[2];
  if (::pipe2(caught, O_CLOEXEC) != 0) return run;
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = outputFile.empty() ? caught[1] : ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(caught[1], 2) < 0) ::_exit(127);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::sigaction(SIGXFSZ, &byDefault, nullptr);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(caught[1]);
  char buffer[4096];
  while (child > 0) {
    const ssize_t n = ::read(caught[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(caught[0]);
  if (child < 0) return run;
  int status = 0;
  pid_t waited;
  do waited = ::waitpid(child, &status, 0);
  while (waited < 0 && errno == EINTR);
  if (waited == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (waited == child && WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// Limits the size of the files this process writes to `bytes`, and nothing
// else: the file-size signal stays as the program set it. For a child process
// (below), which ends with it. False when the limit could not be set.
inline bool LimitFileSizes(rlim_t bytes) {
  rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
  limit.rlim_cur = bytes;
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs `work` in a child process of the test (the test program run again up
// to this call, as gtest's threadsafe death tests do). `work` starts the
// program as it starts, sets a limit with LimitFileSizes and writes past it,
// and returns what went wrong ("" for nothing). The test fails when that is
// not "", and when the child ended any other way, as by the limit's signal.
inline void ExpectInAChildProcess(const std::function<std::string()>& work) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string wrong = work();
        std::cerr << wrong << std::flush;
        std::_Exit(wrong.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
