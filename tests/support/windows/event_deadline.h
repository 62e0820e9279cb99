#pragma once
// How long a window test waits for an event it needs (a folder read again, a
// window shown, a timer's work done) before it fails: long enough for a
// machine busy with other work, since only a test that fails waits it out.
#include <QTest>

constexpr int kEventDeadlineMs = 60000;

// Handles the events until `state` holds, or the deadline has passed: what
// the test checks next says what did not come.
template <class State>
void WaitUntil(State state) {
  static_cast<void>(QTest::qWaitFor(state, kEventDeadlineMs));
}
