#include "beep.h"

#include <utility>

namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
int64_t beepCount = 0;
}  // namespace

void BeepAsterisk() {
  ++beepCount;
  if (Hook()) Hook()();
}

void SetBeepHook(std::function<void()> hook) { Hook() = std::move(hook); }

int64_t BeepCount() { return beepCount; }

void ResetBeepCount() { beepCount = 0; }
