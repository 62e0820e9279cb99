// A save, an export or a header text cut short by a full disk says why, in
// the message the user has always read for a file that cannot be written,
// and leaves the old file whole with nothing beside it. The disk is stood in
// for by a shell's `ulimit -f` in a child process, the program's own
// handling of the limit's signal in force.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "data_file_load.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "export_grid.h"
#include "file_dialog_doubles.h"
#include "file_size_signal.h"
#include "header_text_file.h"
#include "header_text_save.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "schedule_grid.h"
#include "size_limited_run.h"
#include "test_locales.h"

namespace {

// A weekly loan of 40 years: its saved file and its export outgrow the
// `ulimit -f 100` of a shell (100 KiB) many times.
constexpr int kRows = 2080;
constexpr rlim_t kShellLimit = 100 * 1024;

const std::string kTooLarge = std::strerror(EFBIG);

struct CutShortCase {
  const char* what;
  rlim_t limit;
  const char* name;  // the file's, in the program folder
  std::string old;  // what the file held before; "" for no file
  // Runs the write in `folder` to `file` and returns what the user was told last.
  std::function<std::string(const ScratchFolder& folder, const std::string& file, TestBench& t)> write;
  std::string told;  // what the user is told, the file's path in place of "@"
};

std::string Told(const TestBench& t) { return t.ui.Asked().empty() ? "(nothing)" : t.ui.Asked().back().text; }

void SavedSchedule(TestBench& t) {
  AmortizationGrid& grid = t.engine.state.ScheduleGrid;
  grid.Reset(kRows);
  for (int r = 0; r < kRows; ++r)
    grid[r] = {DateText(2013, 6, 1), "7.2500", "345.67", "298.12", "47.55", "0.00", "0.00", "119,252.45", "0", "0,0"};
  t.program.SaveModifiedSchedule = true;
}

std::string Placed(std::string text, const std::string& file) {
  const std::size_t at = text.find('@');
  return at == std::string::npos ? text : text.replace(at, 1, file);
}

TEST(WritesCutShort, EachMessageNamesTheSystemsReasonAndTheOldFileStaysWhole) {
  const CutShortCase cases[] = {
      {"Save", kShellLimit, "loan.vnx", "[version]\r\nver=10.0\r\n[input]\r\nname=Old loan\r\n",
       [](const ScratchFolder&, const std::string& file, TestBench& t) {
         SavedSchedule(t);
         t.ui.Answer(mb::IdYes);  // the modified schedule is saved
         t.ui.Answer(mb::IdOk);
         return SaveDataFile(t.bench, file) == 0 ? Told(t) : "saved";
       },
       "Unable to write to the file '@ (" + kTooLarge + ")\r\n\r\nPlease investigate and try again."},
      {"Save As", kShellLimit, "new.vnx", "",
       [](const ScratchFolder&, const std::string& file, TestBench& t) {
         SavedSchedule(t);
         t.ui.Answer(mb::IdYes);
         t.ui.Answer(mb::IdOk);
         return SaveDataFile(t.bench, file) == 0 ? Told(t) : "saved";
       },
       "Unable to create the file '@ (" + kTooLarge + ")\r\n\r\nPlease investigate and try again."},
      {"Export Grid", kShellLimit, "export.txt", "old export\r\n",
       [](const ScratchFolder& folder, const std::string& file, TestBench& t) {
         DataFolder = folder.Path();
         for (int r = 0; r < kRows; ++r)
           t.form.AppendListRow(GadgetScheduleGrid, {"", DateText(2013, 6, 1), "7.2500", "345.67", "298.12", "47.55",
                                                     "0.00", "0.00", "119,252.45"});
         t.dialogs.names = {file};
         for (int answer : {mb::IdYes, mb::IdYes, mb::IdOk}) t.ui.Answer(answer);  // replace, titles, the failure
         ExportGrid(t.bench);
         return Told(t);
       },
       "An error occurred while trying to create the file:\r\n@ (" + kTooLarge +
           ")\r\n\r\nPlease investigate (such as read-protected path, etc.) and try again."},
      // The four lines of a header take a few hundred bytes.
      {"Header text", 64, "Data/Hdrdefault.hdr", "h1=Old\r\n",
       [](const ScratchFolder& folder, const std::string&, TestBench& t) {
         HeaderBlocks blocks;
         blocks.fill(DefaultHeaderBlock());
         blocks[0][HeaderText] = "First National Lending, 12 Elm Street, Springfield";
         t.ui.Answer(mb::IdOk);
         return SaveHeaderFile(HeaderMode::Default, blocks, folder.Path(), t.ui) == HeaderSaveOutcome::Failed
                    ? Told(t)
                    : "saved";
       },
       "Unable to write to the file '@' (" + kTooLarge + ")\r\n\r\nPlease investigate and try again."},
  };
  for (const CutShortCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectInAChildProcess([&c] {
      LocaleSetup(DotLocale());
      const ScratchFolder folder;
      std::filesystem::create_directories(folder.Path() + "/Data");
      const std::string file = folder.File(c.name);
      if (!c.old.empty()) WriteBytes(file, c.old);
      TestBench t;
      t.program.ProgramFolder = folder.Path();
      IgnoreFileSizeSignal();
      if (!LimitFileSizes(c.limit)) return std::string("no limit");
      const std::string told = c.write(folder, file, t);
      std::string wrong;
      if (told != Placed(c.told, file)) wrong += "told: " + told + "\n";
      if (c.old.empty() ? std::filesystem::exists(file) : ReadBytes(file) != c.old) wrong += "the old file changed\n";
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with('.')) wrong += "left behind: " + entry.path().string() + "\n";
      return wrong;
    });
  }
}

// A loan with a header of its own opened while the header cannot be written:
// the header the loan opened before left is gone, not taken for this one's
// by its reports and its next save, and the user is told why.
TEST(WritesCutShort, ALoansHeaderThatCannotBeWrittenLeavesNoneOfTheLoanBefore) {
  ExpectInAChildProcess([] {
    LocaleSetup(DotLocale());
    const ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() + "/Data");
    const std::string header = TempHeaderPath(folder.Path());
    WriteBytes(header, "h1=Previous Lender~Arial~12~1~0~0~1\r\nh2=\r\nh3=\r\nh4=\r\n");
    const std::string loan = folder.File("loan.vnx");
    WriteBytes(loan,
               "[version]\r\nver=10.0\r\n[input]\r\nprin=10000000\r\nlnrt=60000\r\nfreq=2\r\nterm=360\r\n"
               "clcpmt=1\r\nlndt=2024-01-01\r\npmt1=2024-02-01\r\n[header]\r\nhdr=1\r\n"
               "h1=First National Lending, 12 Elm Street, Springfield~Arial~12~1~0~0~1\r\n");
    TestBench t;
    t.program.ProgramFolder = folder.Path();
    IgnoreFileSizeSignal();
    if (!LimitFileSizes(64)) return std::string("no limit");
    t.ui.Answer(mb::IdOk);
    if (LoadDataFile(t.bench, loan) != 1) return std::string("not opened: ") + Told(t);
    std::string wrong;
    if (std::filesystem::exists(header)) wrong += "the header file holds: " + ReadBytes(header) + "\n";
    const std::string told = "Unable to write to the file '" + header + "' (" + kTooLarge +
                             ")\r\n\r\nPlease investigate and try again.";
    if (Told(t) != told) wrong += "told: " + Told(t) + "\n";
    if (t.form.State(GadgetCustomHeader) != 0 || t.form.Enabled(GadgetCustomHeader))
      wrong += "the custom header is offered\n";
    return wrong;
  });
}

}  // namespace
