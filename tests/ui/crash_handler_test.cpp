#include "crash_handler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "qt_test_env.h"

namespace {

class Misbehaving : public QObject {
 public:
  enum Fault { Throw, ThrowOther, BadMemory };
  explicit Misbehaving(Fault fault) : fault_(fault) {}
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    switch (fault_) {
      case Throw: throw std::runtime_error("bad value & more");
      case ThrowOther: throw 42;
      case BadMemory: {
        // A wild address rather than null: the undefined-behaviour checker of the
        // sanitizer build stops at a null store before the fault this test is about.
        volatile int* volatile nowhere = reinterpret_cast<volatile int*>(std::uintptr_t{8});
        *nowhere = 1;
      }
    }
    return true;
  }

 private:
  Fault fault_;
};

void Dispatch(Misbehaving::Fault fault) {
  Misbehaving target(fault);
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
}

TEST(CrashHandler, ExceptionsAreReportedAndTheProgramGoesOn) {
  TestApp();
  std::vector<RunTimeError> seen;
  InstallRunTimeErrorHandler([&](const RunTimeError& e) { seen.push_back(e); });
  Dispatch(Misbehaving::Throw);
  Dispatch(Misbehaving::ThrowOther);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, "bad value & more");
  EXPECT_EQ(seen[1].message, "Unknown exception");
  for (const RunTimeError& e : seen) {
    EXPECT_TRUE(e.canContinue);
    EXPECT_FALSE(e.registers.has_value());
    EXPECT_EQ(e.module, "Main Module");
  }
}

TEST(CrashHandlerDeathTest, FatalSignalAtDispatchIsReportedThenEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TestApp();
        InstallRunTimeErrorHandler([](const RunTimeError& e) {
          std::cerr << (e.canContinue ? "continuable" : "fatal") << "\n" << BuildErrorReport(e) << std::endl;
        });
        Dispatch(Misbehaving::BadMemory);
      },
      testing::ExitedWithCode(EXIT_FAILURE),
      "fatal.0xB..\tSegmentation fault.*Module name\t=\tMain Module.*Register  EIP\t=\t0x[1-9A-F]");
}

TEST(CrashHandlerDeathTest, FatalSignalOutsideDispatchTakesItsDefaultCourse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TestApp();
        InstallRunTimeErrorHandler([](const RunTimeError&) { std::cerr << "reported" << std::endl; });
        std::raise(SIGFPE);
      },
      testing::KilledBySignal(SIGFPE), "");
}

}  // namespace
