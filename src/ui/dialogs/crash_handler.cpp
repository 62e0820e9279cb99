#include "crash_handler.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <dlfcn.h>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <utility>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

RunTimeErrorHandler& Handler() {
  static RunTimeErrorHandler handler;
  return handler;
}

// Only plain data is touched inside the signal handler.
struct FatalSignal {
  int number;
  bool haveRegisters;
  ErrorRegisters registers;
};
FatalSignal g_fatal;
sigjmp_buf* g_dispatchTarget = nullptr;  // innermost dispatch that can take a fatal signal
pthread_t g_uiThread;
volatile sig_atomic_t g_reporting = 0;  // reports in progress

void ReadRegisters(void* context, FatalSignal& out) {
#if defined(__x86_64__)
  const greg_t* g = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
  out.registers = {static_cast<std::uint64_t>(g[REG_RIP]), static_cast<std::uint64_t>(g[REG_RAX]),
                   static_cast<std::uint64_t>(g[REG_RBX]), static_cast<std::uint64_t>(g[REG_RCX]),
                   static_cast<std::uint64_t>(g[REG_RDX]), static_cast<std::uint64_t>(g[REG_RBP]),
                   static_cast<std::uint64_t>(g[REG_RSI]), static_cast<std::uint64_t>(g[REG_RDI]),
                   static_cast<std::uint64_t>(g[REG_CSGSFS]) & 0xFFFF,
                   static_cast<std::uint64_t>(g[REG_EFL])};
  out.haveRegisters = true;
#else
  (void)context;
  out.haveRegisters = false;
#endif
}

void OnFatalSignal(int number, siginfo_t*, void* context) {
  if (g_dispatchTarget == nullptr || g_reporting || !pthread_equal(pthread_self(), g_uiThread)) {
    // Nowhere safe to report from: let the signal take its default course.
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  g_fatal.number = number;
  ReadRegisters(context, g_fatal);
  siglongjmp(*g_dispatchTarget, 1);
}

std::string ModuleOf(std::uint64_t address) {
  Dl_info where{}, self{};
  if (dladdr(reinterpret_cast<void*>(address), &where) == 0 || where.dli_fname == nullptr) return "Main Module";
  dladdr(reinterpret_cast<void*>(&OnFatalSignal), &self);
  return where.dli_fbase == self.dli_fbase ? "Main Module" : where.dli_fname;
}

void Report(const RunTimeError& error) {
  g_reporting = g_reporting + 1;
  if (Handler()) {
    Handler()(error);
  } else {
    std::cerr << BuildErrorReport(error) << std::endl;
    std::_Exit(EXIT_FAILURE);
  }
  g_reporting = g_reporting - 1;
}

RunTimeError FromSignal() {
  RunTimeError error;
  error.code = static_cast<std::uint32_t>(g_fatal.number);
  error.message = strsignal(g_fatal.number);
  if (g_fatal.haveRegisters) {
    error.registers = g_fatal.registers;
    error.module = ModuleOf(g_fatal.registers.ip);
  }
  return error;
}

RunTimeError FromException(const char* what) {
  RunTimeError error;
  error.message = what;
  error.canContinue = true;
  return error;
}

// Restores the enclosing dispatch as the target when this one ends.
struct DispatchTarget {
  sigjmp_buf buffer;
  sigjmp_buf* outer = g_dispatchTarget;
  ~DispatchTarget() { g_dispatchTarget = outer; }
};

// The two ways on from the jump target are functions of their own, kept out of
// the function that sets it: that one then holds nothing across the jump but
// the target, which lives in memory, so no value the report is made of can be
// lost to the jump (a register the jump restores with what it held at the
// setting).
[[noreturn, gnu::noinline]] void ReportFatalSignal(const DispatchTarget& target) {
  g_dispatchTarget = target.outer;
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, g_fatal.number);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  Report(FromSignal());
  std::_Exit(EXIT_FAILURE);
}

[[gnu::noinline]] bool Dispatch(QApplication& application, QObject* receiver, QEvent* event) {
  try {
    return application.QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Report(FromException(e.what()));
  } catch (...) {
    Report(FromException("Unknown exception"));
  }
  return false;
}

}  // namespace

void InstallRunTimeErrorHandler(RunTimeErrorHandler handler) {
  Handler() = std::move(handler);
  g_uiThread = pthread_self();

  // A stack of its own lets the handler run even when the fault was a stack overflow.
  static char altStack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = altStack;
  stack.ss_size = sizeof altStack;
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int number : kFatalSignals) sigaction(number, &action, nullptr);
}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
  // The jump back from a fatal signal skips the destructors of everything the
  // dispatch had built; that is acceptable only because the program then ends.
  DispatchTarget target;
  if (sigsetjmp(target.buffer, 0) != 0) ReportFatalSignal(target);
  g_dispatchTarget = &target.buffer;
  return Dispatch(*this, receiver, event);
}
