#pragma once
// Window tests again on a scaled screen: the toolkit takes the scale when the
// program starts, so the test program runs them once more as a process of its
// own.
#include <unistd.h>

#include <cstdlib>
#include <string>

// 0 when the tests `filter` names (a --gtest_filter) pass in this test program
// run with the toolkit's scale `scale` ("1.25"); their output is dropped.
inline int RunScaled(const std::string& scale, const std::string& filter) {
  const std::string command = "QT_SCALE_FACTOR=" + scale + " /proc/" + std::to_string(::getpid()) +
                              "/exe --gtest_filter=" + filter + " >/dev/null 2>&1";
  return std::system(command.c_str());
}
