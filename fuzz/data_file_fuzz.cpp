// The loan data file through the Open command's whole path: open, validate,
// build the schedule, export. A file that opens, saved and opened again, gives
// the same schedule and saves to the same bytes, no line of it ended by a CR
// alone; a refused file stays as it was; nothing is written outside the
// program folder's Data folder.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "answering_ui.h"
#include "command_states.h"
#include "cp1252.h"
#include "data_file_line_ends.h"
#include "data_file_save.h"
#include "export_grid.h"
#include "file_dialog_doubles.h"
#include "form_reset.h"
#include "fuzz_check.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "memory_workbench.h"
#include "open_loan.h"
#include "test_locales.h"

namespace fs = std::filesystem;

namespace {

struct Opened {
  bool loaded = false;
  std::string exported;  // the schedule as the export writes it; "" when none was built
  std::string saved;     // the loan saved again
};

// Opened as the program starts and opens it, then the Save command to `saveTo`.
Opened Open(const fs::path& programFolder, const std::string& path, const std::string& saveTo) {
  MemoryWorkbench<AnsweringUi, NoFileDialogs> loan;
  loan.program.ProgramFolder = programFolder.string();
  AddLoanFormItems(loan.form);
  ResetLoanCalculator(loan.bench);
  Opened result;
  const OpenedLoan opened = OpenAsTheOpenCommand(loan.bench, path);
  if (opened == OpenedLoan::Refused) return result;
  result.loaded = true;
  if (opened == OpenedLoan::Ready) result.exported = Utf8ToCp1252(ScheduleExportText(loan.form, false));
  FUZZ_CHECK(SaveDataFile(loan.bench, saveTo) == 1);
  result.saved = ReadBytes(saveTo);
  // No line of a file the program writes ends in a CR alone: it would refuse to open it.
  FUZZ_CHECK(FirstLineEndedByCrAlone(result.saved) == 0);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LocaleSetup(DotLocale());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFolder scratch("data-file");
  const std::string original = scratch.FreshWithInput("loan.vnx", data, size);
  const fs::path folder = fs::path(original).parent_path();
  fs::create_directory(folder / "Data");
  const std::string input(reinterpret_cast<const char*>(data), size);

  const Opened first = Open(folder, original, (folder / "first.vnx").string());
  FUZZ_CHECK(ReadBytes(original) == input);
  if (first.loaded) {
    const Opened second = Open(folder, (folder / "first.vnx").string(), (folder / "second.vnx").string());
    FUZZ_CHECK(second.loaded);
    FUZZ_CHECK(second.exported == first.exported);
    FUZZ_CHECK(second.saved == first.saved);
  }

  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    FUZZ_CHECK(name == "loan.vnx" || name == "first.vnx" || name == "second.vnx" ||
               name == "Data" || name.starts_with("Data/~tmpHdr."));
  }
  return 0;
}
