#pragma once
// The tests of a test program run one after another in one process when the
// program is run by hand (ctest starts each alone), and none may build on what
// an earlier one left. One guard puts every program-wide value back after each
// test as it was when the test began: the program areas a test program links
// name their globals to it (the files beside this one), and the guard is
// registered with GoogleTest as they do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class ProgramGlobalsGuard : public ::testing::EmptyTestEventListener {
 public:
  // Copies `globals` as each test starts and puts the copies back after it.
  template <class... T>
  static bool Keep(T&... globals) {
    Instance().savers_.push_back([&globals...] {
      auto copies = std::make_shared<std::tuple<T...>>(globals...);
      return std::function<void()>([copies, &globals...] { std::tie(globals...) = *copies; });
    });
    return true;
  }

  // Copies what `get` gives as each test starts and hands the copy to `set`
  // after it: for a value the program keeps behind functions.
  template <class Get, class Set>
  static bool KeepThrough(Get get, Set set) {
    Instance().savers_.push_back([get, set] {
      auto copy = std::make_shared<std::decay_t<decltype(get())>>(get());
      return std::function<void()>([copy, set] { set(*copy); });
    });
    return true;
  }

  // Calls `reset` after each test: for a hook the program sets through a
  // function and cannot hand back.
  static bool ResetAfterEachTest(std::function<void()> reset) {
    Instance().savers_.push_back([reset = std::move(reset)] { return reset; });
    return true;
  }

 private:
  static ProgramGlobalsGuard& Instance() {
    static ProgramGlobalsGuard& guard = [] () -> ProgramGlobalsGuard& {
      auto* made = new ProgramGlobalsGuard;
      ::testing::UnitTest::GetInstance()->listeners().Append(made);  // GoogleTest owns it from here
      return *made;
    }();
    return guard;
  }

  // After the fixture is gone: what the test's own tear-down left is put back too.
  void OnTestStart(const ::testing::TestInfo&) override {
    restorers_.clear();
    for (const auto& save : savers_) restorers_.push_back(save());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& restore : restorers_) restore();
    restorers_.clear();
  }

  std::vector<std::function<std::function<void()>()>> savers_;
  std::vector<std::function<void()>> restorers_;
};
