#pragma once
// How long a window test waits for an event it needs (a folder read again, a
// window shown, a timer's work done) before it fails: long enough for a
// machine busy with other work, since only a test that fails waits it out.
constexpr int kEventDeadlineMs = 60000;
