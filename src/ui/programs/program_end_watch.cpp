#include "program_end_watch.h"

#include <QObject>
#include <QSocketNotifier>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <utility>

namespace {

struct EndWatch {
  std::unique_ptr<QSocketNotifier> notifier;
  ProgramEnded ended;
};

std::map<int, EndWatch>& EndWatches() {
  static std::map<int, EndWatch> watches;
  return watches;
}

void HearEnd(int statusPipe) {
  auto found = EndWatches().find(statusPipe);
  if (found == EndWatches().end()) return;
  EndWatch watch = std::move(found->second);
  EndWatches().erase(found);
  // Its own signal is running: the notifier goes once that has returned.
  watch.notifier->setEnabled(false);
  watch.notifier.release()->deleteLater();

  int status = 0;
  ssize_t got;
  do got = ::read(statusPipe, &status, sizeof status);
  while (got < 0 && errno == EINTR);
  ::close(statusPipe);
  if (got != static_cast<ssize_t>(sizeof status)) return;
  watch.ended(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

void WatchProgramEnd(int statusPipe, ProgramEnded ended) {
  auto notifier = std::make_unique<QSocketNotifier>(statusPipe, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [statusPipe] { HearEnd(statusPipe); });
  EndWatches()[statusPipe] = EndWatch{std::move(notifier), std::move(ended)};
}

void ForgetProgramEnds() {
  for (auto& [statusPipe, watch] : EndWatches()) {
    watch.notifier.reset();
    ::close(statusPipe);
  }
  EndWatches().clear();
}
