// A loan saved with its edited schedule, opened and saved again without a
// change writes the very bytes of its first save: nothing a save writes reads
// back as another text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "answering_ui.h"
#include "cell_edit_command.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "form_reset.h"
#include "memory_workbench.h"
#include "open_loan.h"
#include "schedule_edit.h"

namespace {

using Loan = MemoryWorkbench<AnsweringUi, NoFileDialogs>;

// The schedule tool's loans, each a kind of schedule of its own.
std::vector<std::filesystem::path> ScheduleLoans() {
  std::vector<std::filesystem::path> loans;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/../../schedule_check/fixtures")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("E") && name.ends_with(".vnx")) loans.push_back(entry.path());
  }
  std::sort(loans.begin(), loans.end());
  return loans;
}

// The first line of `got` that differs from `want`'s, beside it; "" when the two are one.
std::string FirstDifferentLine(const std::string& got, const std::string& want) {
  size_t start = 0;
  while (start < got.size() && start < want.size()) {
    const size_t gotEnd = got.find('\n', start);
    const size_t wantEnd = want.find('\n', start);
    if (got.compare(start, gotEnd - start, want, start, wantEnd - start) != 0)
      return got.substr(start, gotEnd - start) + " instead of " + want.substr(start, wantEnd - start);
    if (gotEnd == std::string::npos || wantEnd == std::string::npos) break;
    start = gotEnd + 1;
  }
  return got.size() == want.size() ? "" : "a file of " + std::to_string(got.size()) + " bytes instead of " +
                                               std::to_string(want.size());
}

// A loan as the program starts it, in a program folder of its own.
void Start(Loan& loan, const ScratchFolder& folder) {
  loan.program.ProgramFolder = folder.Path();
  std::filesystem::create_directories(folder.File("Data"));
  AddLoanFormItems(loan.form);
  ResetLoanCalculator(loan.bench);
}

TEST(SavedTwice, AnEditedScheduleOpenedAndSavedAgainWritesTheSameBytes) {
  LocaleSetup(DotLocale());
  const std::vector<std::filesystem::path> loans = ScheduleLoans();
  ASSERT_GT(loans.size(), 20u);
  for (const std::filesystem::path& path : loans) {
    SCOPED_TRACE(path.filename().string());
    const ScratchFolder folder;
    const std::string first = folder.File("first.vnx");
    const std::string second = folder.File("second.vnx");
    {
      Loan loan;
      Start(loan, folder);
      ASSERT_EQ(OpenAsTheOpenCommand(loan.bench, path.string()), OpenedLoan::Ready);
      ScheduleEdit edit;
      ASSERT_EQ(RunCellEditCommand(loan.bench, edit, {3, 3, "999.99"}), "");
      ASSERT_EQ(SaveDataFile(loan.bench, first), 1);  // the saved rows kept
    }
    Loan reopened;
    Start(reopened, folder);
    ASSERT_EQ(OpenAsTheOpenCommand(reopened.bench, first), OpenedLoan::Ready);
    ASSERT_EQ(SaveDataFile(reopened.bench, second), 1);
    EXPECT_EQ(FirstDifferentLine(ReadBytes(second), ReadBytes(first)), "");
  }
}

}  // namespace
