#include "program_start.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

extern char** environ;

namespace {

// In a child of a program that runs threads only calls that take no lock may
// be made between fork and exec: the words are made ready before the fork.
[[noreturn]] void TellWhyAndEnd(int report) {
  const int error = errno;
  [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
  ::_exit(127);
}

// A file that may be run: a folder may be entered, so its execute bit says nothing.
bool Runnable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A program named without a folder, found in the folders of PATH as a shell
// would find it: what stands there under its name and cannot be run is passed
// by. "" when none holds it. A name with a folder is itself.
std::string FoundOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    const std::string found = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + program;
    if (Runnable(found)) return found;
    if (colon == std::string_view::npos) return "";
    folders.remove_prefix(colon + 1);
  }
}

}  // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                  ProgramEnded ended) {
  const std::string file = program.empty() ? program : FoundOnPath(program);
  if (file.empty()) return false;
  std::vector<std::string> words{file};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const char* workIn = folder.empty() ? nullptr : folder.c_str();

  // The program is started by a child that ends at once, so that it belongs
  // to no one here; a pipe that closes at the start tells whether it began.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  // Asked how it ends, that child leaves a watcher between itself and the
  // program, which waits for the program and writes its status to `outcome`.
  int outcome[2] = {-1, -1};
  if (ended && ::pipe2(outcome, O_CLOEXEC) != 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  struct sigaction defaultChildEnd {};
  defaultChildEnd.sa_handler = SIG_DFL;
  const pid_t starter = ::fork();
  if (starter == 0) {
    ::close(report[0]);
    ::setsid();
    if (outcome[1] >= 0) {
      ::close(outcome[0]);
      const pid_t watcher = ::fork();
      if (watcher < 0) TellWhyAndEnd(report[1]);
      if (watcher > 0) ::_exit(0);
      // A handler or an ignored end of child inherited from us would take the
      // program's status before the watcher could wait for it.
      ::sigaction(SIGCHLD, &defaultChildEnd, nullptr);
    }
    const pid_t started = ::fork();
    if (started < 0) TellWhyAndEnd(report[1]);
    if (started > 0) {
      if (outcome[1] < 0) ::_exit(0);
      ::close(report[1]);
      int status = 0;
      pid_t waited;
      do waited = ::waitpid(started, &status, 0);
      while (waited < 0 && errno == EINTR);
      if (waited == started) {
        [[maybe_unused]] const ssize_t told = ::write(outcome[1], &status, sizeof status);
      }
      ::_exit(0);
    }
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (workIn != nullptr && ::chdir(workIn) != 0) TellWhyAndEnd(report[1]);
    ::execve(argv[0], argv.data(), environ);
    TellWhyAndEnd(report[1]);
  }
  ::close(report[1]);
  if (outcome[1] >= 0) ::close(outcome[1]);
  bool began = false;
  if (starter > 0) {
    int error = 0;
    ssize_t told;
    do told = ::read(report[0], &error, sizeof error);
    while (told < 0 && errno == EINTR);
    began = told == 0;
    while (::waitpid(starter, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(report[0]);
  if (outcome[0] >= 0) {
    if (began)
      WatchProgramEnd(outcome[0], std::move(ended));
    else
      ::close(outcome[0]);
  }
  return began;
}

bool OpenInAssociatedProgram(const std::string& path, ProgramEnded ended) {
  if (const std::string opener = FoundOnPath("xdg-open"); !opener.empty())
    return StartProgram(opener, {path}, "", std::move(ended));
  // Without the opener the toolkit asks the desktop its own way; the path goes
  // as a URL whose escapes keep every byte.
  const QByteArray escaped = QByteArray::fromStdString(path).toPercentEncoding("/");
  return QDesktopServices::openUrl(QUrl::fromEncoded("file://" + escaped, QUrl::StrictMode));
}
