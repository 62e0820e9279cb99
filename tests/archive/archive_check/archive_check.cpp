// archive-check backup ARCHIVE FILE...
// archive-check restore ARCHIVE FOLDER [--chosen-folder]
// archive-check list ARCHIVE
// Runs the backup utility's backup, restore and listing without a window. A
// backup stores the files in the order given, as the Backup tab's run does, and
// prints the summary of its success message (and on standard error the names a
// restore would refuse). A restore places the stored paths under FOLDER,
// refusing names that are no full paths (or, with --chosen-folder, every file
// straight into FOLDER, which must exist), replaces existing files without a
// question and prints the restore log. Dates are written month/day/year.
// Exit 1, with the messages on standard error, when the run fails, an entry
// is refused or the output could not be written whole; 2 for a wrong command
// line.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "archive_listing.h"
#include "archive_ui.h"
#include "backup_run.h"
#include "file_size_signal.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "message_box_codes.h"
#include "printed_output.h"
#include "restore_run.h"
#include "text_scan.h"

namespace {

// Questions are answered Yes; every other message is a failure of the run.
class ConsoleUi : public ArchiveUi {
 public:
  explicit ConsoleUi(std::string folder) : folder_(std::move(folder)) {}
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    if (mb::ButtonsOf(flags) == mb::YesNo) return mb::IdYes;
    std::cerr << title << "\n" << textkit::ReplaceAll(text, "\r\n", "\n") << "\n";
    failed = true;
    return mb::IdOk;
  }
  std::string ChooseFolder(const std::string&, const std::string&) override { return folder_; }

  bool failed = false;

 private:
  std::string folder_;
};

void Print(const std::string& text) { PrintWhole(textkit::ReplaceAll(text, "\r\n", "\n") + "\n"); }

int Usage() {
  std::cerr << "usage: archive-check backup ARCHIVE FILE...\n"
               "       archive-check restore ARCHIVE FOLDER [--chosen-folder]\n"
               "       archive-check list ARCHIVE\n";
  return 2;
}

int Backup(const std::string& archive, const std::vector<std::string>& files) {
  ConsoleUi ui("");
  if (BackupFiles(archive, files, ui) == RunAborted) return 1;
  Print(ListArchiveContents(archive).summary);
  std::cerr << textkit::ReplaceAll(UnrestorableWarning(UnrestorableFiles(files)), "\r\n", "\n");
  return 0;
}

int Restore(const std::string& archive, const std::string& folder, bool chosenFolder) {
  ConsoleUi ui(folder);
  const RestoreOutcome outcome = RestoreFiles(archive, {!chosenFolder, folder, {folder}}, ui);
  Print(outcome.log);
  if (outcome.refused > 0) std::cerr << outcome.refused << " entries refused\n";
  return ui.failed || outcome.refused > 0 ? 1 : 0;
}

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  LocaleSource locale;
  locale.dateSeparator = locale.localeDateSeparator = "/";
  locale.shortDatePicture = "MM/dd/yyyy";
  LocaleSetup(locale);

  if (args.size() >= 3 && args[0] == "backup") return Backup(args[1], {args.begin() + 2, args.end()});
  if ((args.size() == 3 || (args.size() == 4 && args[3] == "--chosen-folder")) && args[0] == "restore")
    return Restore(args[1], args[2], args.size() == 4);
  if (args.size() == 2 && args[0] == "list") {
    const ArchiveListing listing = ListArchiveContents(args[1]);
    Print(listing.text);
    return listing.entries < 0 ? 1 : 0;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  return ExitCodeOncePrinted("archive-check", Run(argc, argv));
}
