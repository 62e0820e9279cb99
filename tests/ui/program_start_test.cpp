// Another program started by its name alone, as the preferred PDF viewer or
// the desktop's opener is: the folders of PATH are searched in their order for
// one that can be run, as a shell searches them.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "event_deadline.h"
#include "file_size_signal.h"
#include "program_start.h"
#include "qt_test_env.h"
#include "scoped_environment.h"

namespace fs = std::filesystem;

namespace {

// The text of `path` once a program has written it; "" when none has by the deadline.
std::string WrittenBy(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEventDeadlineMs);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(path);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!text.empty()) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

// A program that writes its argument to `out`.
void MakeProgram(const std::string& path, const std::string& out, fs::perms perms) {
  std::ofstream(path) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out << ".tmp' && mv '" << out << ".tmp' '" << out
                      << "'\n";
  fs::permissions(path, perms);
}

// What stands under the program's name in a folder of PATH before the one
// that holds the program: the search passes it by, as a shell does, and the
// program later on PATH is started; with nothing that can run, nothing is.
TEST(ProgramStartTest, ANameIsLookedForOnPathUntilAProgramThatCanRun) {
  enum class Earlier { Nothing, FileThatCannotRun, Folder };
  const struct {
    Earlier earlier;
    bool laterRuns;
  } cases[] = {
      {Earlier::Nothing, true},
      {Earlier::FileThatCannotRun, true},
      {Earlier::Folder, true},
      {Earlier::FileThatCannotRun, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.earlier));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    const std::string out = base + "/started";
    fs::create_directories(base + "/first");
    fs::create_directories(base + "/second");
    const fs::perms cannotRun = fs::perms::owner_read | fs::perms::owner_write;
    if (c.earlier == Earlier::FileThatCannotRun) MakeProgram(base + "/first/pdf-viewer", out, cannotRun);
    if (c.earlier == Earlier::Folder) fs::create_directories(base + "/first/pdf-viewer");
    MakeProgram(base + "/second/pdf-viewer", out, c.laterRuns ? fs::perms::owner_all : cannotRun);
    const ScopedEnvironment path("PATH", base + "/first:" + base + "/second:/usr/bin:/bin");

    EXPECT_EQ(StartProgram("pdf-viewer", {"report.pdf"}), c.laterRuns);
    if (c.laterRuns) {
      EXPECT_EQ(WrittenBy(out), "report.pdf");
    }
  }
}

// A desktop opener that finds no viewer starts and then ends with a failure:
// asked how the program ended, the caller hears it from the event loop, once
// the program has ended, while the program itself outlived its starter.
TEST(ProgramStartTest, HowAWatchedProgramEndedIsTold) {
  TestApp();
  const struct {
    const char* script;
    bool succeeded;
  } cases[] = {
      {"exit 0", true},
      {"echo 'xdg-open: no method available' >&2; exit 3", false},
      {"kill -9 $$", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string program = dir.path().toStdString() + "/viewer";
    std::ofstream(program) << "#!/bin/sh\n" << c.script << "\n";
    fs::permissions(program, fs::perms::owner_all);
    std::optional<bool> told;
    int tellings = 0;
    ASSERT_TRUE(StartProgram(program, {"report.pdf"}, "", [&](bool succeeded) {
      told = succeeded;
      ++tellings;
    }));
    WaitUntil([&] { return told.has_value(); });
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, c.succeeded);
    EXPECT_EQ(tellings, 1);
  }
}

// The file-size signal our programs ignore (file_size_signal.h) is not handed
// on: a program started finds it at its default, as a shell leaves it.
TEST(ProgramStartTest, AProgramStartedFindsTheFileSizeSignalAtItsDefault) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string out = dir.path().toStdString() + "/ignored";
  const std::string program = dir.path().toStdString() + "/viewer";
  // The shell's own mask of ignored signals, in hexadecimal.
  std::ofstream(program) << "#!/bin/sh\nsed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > '" << out
                         << ".tmp' && mv '" << out << ".tmp' '" << out << "'\n";
  fs::permissions(program, fs::perms::owner_all);
  IgnoreFileSizeSignal();
  ASSERT_TRUE(StartProgram(program, {"report.pdf"}));
  const std::string ignored = WrittenBy(out);
  ASSERT_FALSE(ignored.empty());
  EXPECT_EQ(std::stoull(ignored, nullptr, 16) >> (SIGXFSZ - 1) & 1, 0u) << ignored;
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
