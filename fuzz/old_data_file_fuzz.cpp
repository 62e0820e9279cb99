// The readers of version 6 to 9 data files: the version, and whether the bytes
// are a loan data file at all, are told from any bytes; a file they take
// becomes a version-10 file whose every line ends in CR LF and that reads as a
// loan data file of version 10 itself, the same on every run, and that the
// main program's loader opens exactly when the converter would write it;
// progress stays within 0 to 100.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "answering_ui.h"
#include "convert_ini_file.h"
#include "convert_line_file.h"
#include "converted_file.h"
#include "data_file_load.h"
#include "date64.h"
#include "file_dialog_doubles.h"
#include "fuzz_check.h"
#include "ini_document.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_workbench.h"
#include "non_us_values.h"
#include "old_file_version.h"
#include "test_locales.h"

namespace {

struct Conversion {
  std::string problem;
  std::string notUs;  // the values of a line-by-line file not in the U.S. form
  std::string bytes;
  bool refused = false;  // the converter writes no such file: the loader would refuse it or lose part of it
};

// Whether the main program's loader opens the file. Each under a name of its
// own: the settings cache knows a file by its path, size and time, which the
// next input's file may share.
bool Opens(const std::string& bytes) {
  static FuzzFolder scratch("old-data-file");
  static unsigned long long count = 0;
  const std::filesystem::path& folder = scratch.Fresh();
  std::filesystem::create_directory(folder / "Data");
  const std::string path = (folder / ("loan" + std::to_string(++count) + ".vnx")).string();
  std::ofstream(path, std::ios::binary) << bytes;
  MemoryWorkbench<AnsweringUi, NoFileDialogs> loan;
  loan.program.ProgramFolder = folder.string();
  AddLoanFormItems(loan.form);
  return LoadDataFile(loan.bench, path) == 1;
}

Conversion Convert(std::string_view content, float version) {
  ConvertedFile file(RoundedVersionText(version), Date64Make(2010, 3, 5, 14, 30, 0));
  const ProgressReport progress = [](int percent) { FUZZ_CHECK(percent >= 0 && percent <= 100); };
  Conversion result;
  NonUsValues nonUs;
  result.problem = version < 9.0f ? ConvertLineFile(content, version, file, progress, nonUs)
                                  : ConvertIniFile(content, file, progress);
  result.notUs = nonUs.Note();
  result.refused = file.FirstUnfitValue().has_value();
  file.WriteOptionsAsDefaults();  // as the converter writes them
  result.bytes = file.Bytes();
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LocaleSetup(DotLocale());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK(!RoundedVersionText(OldFileVersion(bytes)).empty());
  // The text the converter reads of the file's bytes.
  const std::string text = OldFileText(bytes);
  const std::string_view content = text;
  const float version = OldFileVersion(content);
  FUZZ_CHECK(!std::isnan(version));
  FUZZ_CHECK(!RoundedVersionText(version).empty());
  // What the converter passes to the readers: loan data files of versions 6 to 9, text without NUL bytes.
  if (!IsLoanDataFile(content) || version < 6.0f || version >= 10.0f || content.find('\0') != std::string_view::npos) return 0;

  const Conversion first = Convert(content, version);
  const Conversion again = Convert(content, version);
  FUZZ_CHECK(first.problem == again.problem && first.notUs == again.notUs && first.bytes == again.bytes &&
             first.refused == again.refused);
  // Refused are also files the loader opens only by losing part of them (a
  // date read as today, saved rows dropped): every file not refused opens.
  FUZZ_CHECK(first.refused || Opens(first.bytes));
  if (!first.problem.empty()) return 0;

  const IniDocument converted = IniDocument::Parse(first.bytes);
  FUZZ_CHECK(converted.Find("version", "ver") == std::optional<std::string_view>("10.0"));
  FUZZ_CHECK(OldFileVersion(first.bytes) >= 10.0f);
  FUZZ_CHECK(IsLoanDataFile(first.bytes));
  FUZZ_CHECK(first.bytes.ends_with("\r\n"));
  for (std::size_t at = first.bytes.find('\n'); at != std::string::npos; at = first.bytes.find('\n', at + 1))
    FUZZ_CHECK(at > 0 && first.bytes[at - 1] == '\r');
  for (std::size_t at = first.bytes.find('\r'); at != std::string::npos; at = first.bytes.find('\r', at + 1))
    FUZZ_CHECK(at + 1 < first.bytes.size() && first.bytes[at + 1] == '\n');
  return 0;
}
