// convert-check OLD FOLDER [--answer no] [--now YYYY-MM-DD@HH:II:SS]
// Converts one old data file into FOLDER as a conversion run does and prints
// the run's log block. Questions (a Sample file, a target that exists) are
// answered Yes unless --answer no; --now fixes the time written. Exit 1, with
// the last message on standard error, when the file was not converted (or the
// log block could not be printed whole). The locale is the user's, as the
// converter's own.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "conversion_log.h"
#include "convert_files.h"
#include "converter_locale.h"
#include "date64.h"
#include "file_size_signal.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "printed_output.h"

namespace {

Date64 fixedNow = Date64Invalid;
Date64 Now() { return fixedNow != Date64Invalid ? fixedNow : Date64Now(); }

class AnsweringUi : public ConverterUi {
 public:
  explicit AnsweringUi(bool yes) : yes_(yes) {}
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    lastText = text;
    lastTitle = title;
    if (mb::ButtonsOf(flags) == mb::Ok) return mb::IdOk;
    return yes_ ? mb::IdYes : mb::IdNo;
  }
  void SetStatusText(const std::string&) override {}
  void SetProgress(int) override {}

  std::string lastText;
  std::string lastTitle;

 private:
  bool yes_;
};

// A program folder of its own for the log, gone when the tool ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/convert-check-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove_all(path, error);
  }
  std::string path;
};

int Usage() {
  std::cerr << "usage: convert-check OLD FOLDER [--answer no] [--now YYYY-MM-DD@HH:II:SS]\n";
  return 2;
}

int Run(int argc, char** argv) {
  std::string old, folder;
  bool yes = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--answer" && i + 1 < argc) {
      yes = std::string(argv[++i]) != "no";
    } else if (arg == "--now" && i + 1 < argc) {
      fixedNow = Date64Parse("%yyyy-%mm-%dd@%hh:%ii:%ss", argv[++i]);
      if (fixedNow == Date64Invalid) return Usage();
    } else if (old.empty()) {
      old = arg;
    } else if (folder.empty()) {
      folder = arg;
    } else {
      return Usage();
    }
  }
  if (old.empty() || folder.empty()) return Usage();
  if (!folder.ends_with('/')) folder += '/';

  // The separators of the user's locale, as the converter takes them at
  // start-up: a run under LANG=de_DE.UTF-8 shows what a German user gets.
  LocaleSetup(ConverterLocale());
  ScratchFolder program;
  if (program.path.empty()) {
    std::cerr << "no temporary folder for the log\n";
    return 2;
  }
  std::vector<AvailableFile> files{{std::filesystem::absolute(old).string()}};
  AnsweringUi ui(yes);
  const ConversionResult result = ConvertFiles({program.path, folder, &Now}, files, ui);

  std::ifstream log(ConversionLog::PathIn(program.path), std::ios::binary);
  const std::string block{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  PrintWhole(block);
  if (result.ran == 1 && result.converted.size() == 1) return 0;
  std::cerr << ui.lastTitle << "\n" << ui.lastText << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  return ExitCodeOncePrinted("convert-check", Run(argc, argv));
}
