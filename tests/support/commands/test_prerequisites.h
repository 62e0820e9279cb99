#pragma once
// What a test needs of the machine: a command-line tool, a folder that refuses
// writing. Where it is missing, a test on a developer's machine is skipped with
// the reason; a CI run (the CI environment variable set, as .ci/run sets it)
// fails it instead, so that nothing passes there without having run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

inline bool RunningInCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::string_view(ci) != "false" && std::string_view(ci) != "0";
}

inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Ends the test (or the helper it stands in) unless `met`: skipped, or failed in CI.
#define REQUIRE_PREREQUISITE(met, reason)                            \
  do {                                                               \
    if (!(met)) {                                                    \
      if (RunningInCi()) FAIL() << "missing in CI: " << (reason);    \
      GTEST_SKIP() << (reason);                                      \
    }                                                                \
  } while (false)

#define REQUIRE_TOOL(tool) REQUIRE_PREREQUISITE(HaveTool(tool), std::string(tool) + " is not installed")
