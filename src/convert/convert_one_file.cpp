#include "convert_one_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "atomic_file_write.h"
#include "convert_ini_file.h"
#include "convert_line_file.h"
#include "converted_file.h"
#include "data_file_line_ends.h"
#include "data_file_rules.h"
#include "file_queries.h"
#include "message_box_codes.h"
#include "non_us_values.h"
#include "old_file_version.h"
#include "shown_value.h"
#include "text_scan.h"

namespace {

constexpr int kQuestion = mb::YesNo | mb::IconQuestion | mb::DefButton2;
constexpr int kNotice = mb::Ok | mb::IconExclamation;

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The whole file, or nothing when it is no readable file. Opened without
// waiting, so a pipe or device in the list cannot hang the run.
std::optional<std::string> ReadOldFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> content;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    content.emplace();
    content->reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) content.reset();
      if (n <= 0) break;
      content->append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return content;
}

// The target is the old file itself, under its own or another name or link.
bool SameFile(const std::string& target, const std::string& old) {
  std::error_code error;
  return std::filesystem::equivalent(target, old, error) && !error;
}

// Refuses what is no text; otherwise what the translation noted about the
// file, and the values of a line-by-line file not in the U.S. form.
struct Translated {
  std::string refusal;
  TranslationProblem note;
  NonUsValues nonUs;
};

Translated Translate(std::string_view content, float version, ConvertedFile& file, ConverterUi& ui) {
  Translated translated;
  if (content.find('\0') != std::string_view::npos) {
    translated.refusal = "it holds bytes that are not text";
    return translated;
  }
  const ProgressReport progress = [&ui](int percent) { ui.SetProgress(percent); };
  translated.note = version < 9.0f ? ConvertLineFile(content, version, file, progress, translated.nonUs)
                                   : ConvertIniFile(content, file, progress);
  return translated;
}

// Writes the report and display options the old file held outside their
// lists as their defaults: no figure depends on them, and the main program
// reads them so. "" when there is none; otherwise the log's note naming each
// with its value, its old line and its default.
std::string WriteOptionsAsDefaultsNoted(ConvertedFile& file) {
  std::string note;
  for (const DefaultedOption& option : file.WriteOptionsAsDefaults()) {
    const size_t line = file.OldLineOf(option.section, option.key);
    note += (note.empty() ? "" : ", ") + ("[" + option.section + "] " + option.key + "=" + ShownValue(option.value)) +
            (line > 0 ? " (from line " + std::to_string(line) + ")" : "") + " as " + option.byDefault;
  }
  return note.empty() ? note : "report or display options outside their lists written as their defaults: " + note;
}

class OneFile {
 public:
  OneFile(const ConversionSetup& setup, const std::string& path, ConversionLog& log,
          ConverterUi& ui)
      : setup_(setup), path_(path), name_(FileNameOf(path)), log_(log), ui_(ui) {}

  FileOutcome Run();

 private:
  // "--- <what> <name> [<reason>]".
  void Log(std::string_view what, const LogLine& reason) {
    log_.Line(LogLine(what).Path(name_).Words(" [").Then(reason).Words("]"));
  }
  FileOutcome Failed(const LogLine& reason, const std::string& title, const std::string& text) {
    Log("--- CONVERSION FAILED for filename: ", reason);
    ui_.MessageBox(text, title, kNotice);
    return FileOutcome::Failed;
  }
  FileOutcome CannotCreate(const std::string& target) {
    return Failed(LogLine("unable to create target file in ").Path(setup_.targetFolder), "File write error",
                  "Unable to create '" + target + "'\r\n\r\nClick OK to continue.");
  }
  // Made, but not written whole (a full disk): nothing of it is left behind.
  FileOutcome CannotWrite(const std::string& target, int error) {
    const std::string cause = std::strerror(error);
    return Failed(LogLine("unable to write target file in ").Path(setup_.targetFolder).Words(": " + cause),
                  "File write error",
                  "Unable to write '" + target + "' (" + cause + ")\r\n\r\nClick OK to continue.");
  }
  FileOutcome Skipped(const std::string& reason, const std::string& text,
                      FileOutcome outcome = FileOutcome::CannotConvert) {
    Log("--- CONVERSION SKIPPED for filename: ", LogLine(reason));
    ui_.MessageBox(text, "File can't be converted", kNotice);
    return outcome;
  }
  // A letter, a picture or an empty file in the folder of the data files has
  // no version at all: it is named for what it is, not as a version 0 file.
  FileOutcome NotALoanFile(bool empty) {
    return Skipped(empty ? "not a Vantorel data file: it is empty" : "not a Vantorel data file",
                   "The file '" + name_ + "' is not a Vantorel data file" + (empty ? " (it is empty)" : "") +
                       "...\r\n\r\n"
                       "This utility can only convert *.VNX data files of Vantorel versions 6 through 9.  "
                       "Click OK to continue.",
                   FileOutcome::NotALoanFile);
  }
  // Read in the U.S. form, a file saved under other regional settings would
  // give amounts a hundred times too large, swapped days and months: no file
  // is written from it.
  FileOutcome NotInUsFormat(const NonUsValues& values) {
    const std::string reason = values.Note();
    // The box begins a sentence with the note's "line N holds ...".
    std::string where = reason;
    where[0] = 'L';
    return Skipped(reason,
                   "The file '" + name_ + "' was not converted: it was saved with numbers or dates that are "
                   "not in the U.S. format (9,999.99 and mm/dd/yyyy), and its figures would come out "
                   "wrong.\r\n\r\n" + where + ".\r\n\r\nClick OK to continue.",
                   FileOutcome::NotInUsFormat);
  }

  // The old file holds a value the main program would refuse the new one for
  // (a choice outside its list, a count too wide or not whole, text where a
  // number goes): reported converted, it could not be opened.
  // A file cut short says so too: what it lacked is why.
  FileOutcome WouldNotOpen(const UnfitValue& unfit, size_t oldLine, const TranslationProblem& note) {
    const std::string value = "[" + unfit.section + "] " + unfit.key + "=" + ShownValue(unfit.value) +
                              (oldLine > 0 ? " (from line " + std::to_string(oldLine) + ")" : "");
    const std::string reason = UnfitReason(unfit.why);
    return Skipped("the version 10 file would not open: " + value + " " + reason + (note.empty() ? "" : "; " + note),
                   "The file '" + name_ + "' was not converted: Vantorel v10 would not open the file made from it, "
                   "which would hold " + reason.substr(reason.find(' ') + 1) + ":\r\n\t" + value +
                       "\r\n\r\nClick OK to continue.",
                   FileOutcome::WouldNotOpen);
  }

  const ConversionSetup& setup_;
  const std::string& path_;
  const std::string name_;
  ConversionLog& log_;
  ConverterUi& ui_;
};

FileOutcome OneFile::Run() {
  // Every question and notice about the file is asked under its name, not
  // under the last file's.
  ui_.SetStatusText("Checking " + name_ + "... please wait!");
  if (textkit::UpperAscii(name_.substr(0, 6)) == "SAMPLE" &&
      ui_.MessageBox("There is no need to convert the old 'Sample' files ... "
                     "version 10's installation included it's own Sample files.\r\n\r\n"
                     "Do you still want to convert the '" + name_ + "' anyway?",
                     "Please confirm...", kQuestion) != mb::IdYes)
    return FileOutcome::Declined;

  const std::string target = setup_.targetFolder + name_;
  if (FileExists(target) == 1 &&
      ui_.MessageBox("The target filename -  " + name_ + "  - already exists in the " +
                         setup_.targetFolder + " folder.\r\n\r\n" +
                         "Do you want to overwrite the existing file with the new/converted "
                         "file of the same name?",
                     "Overwrite file?", kQuestion) != mb::IdYes) {
    Log("--- NOT CONVERTED: ", LogLine("user chose not to overwrite existing file"));
    return FileOutcome::Kept;
  }

  const std::optional<std::string> bytes = ReadOldFile(path_);
  if (!bytes)
    return Failed(LogLine("unable to open file for reading"), "File access error",
                  "Unable to open '" + path_ + "' and read it's data.\r\n\r\nClick OK to continue.");

  const std::string content = OldFileText(*bytes);
  if (!IsLoanDataFile(content)) return NotALoanFile(content.empty());
  const float version = OldFileVersion(content);
  const std::string shown = RoundedVersionText(version);
  if (version < 6.0f)
    return Skipped("version " + shown + " is too old",
                   "The version " + shown + " file '" + name_ + "' is too old to convert...\r\n\r\n" +
                       "This utility can can only convert *.VNX files from version 6 or higher.  " +
                       "Click OK to continue.");
  // Read with a lone CR as a line end it is a version-10 file, which the main
  // program, reading lines to their LF, would refuse for its line ends.
  if (const std::string lineEnds = version >= 10.0f ? LineEndsFault(*bytes) : std::string(); !lineEnds.empty())
    return Skipped("this is already a version " + shown + " file, but its " + lineEnds +
                       ", not in CR LF: Vantorel v10 cannot read it as it is",
                   "The file " + name_ + " is a version " + shown + " data file, but its " + lineEnds +
                       ", where Vantorel v10 reads lines that end in CR LF: it cannot open the file as it is.\r\n\r\n"
                       "Save the file again with Windows (CR LF) line ends, for example in a text editor; it can "
                       "then be used with the Vantorel v10 edition as is.  Click OK to continue.");
  if (version >= 10.0f)
    return Skipped("this is already a version " + shown + " file",
                   "The file " + name_ + " is a version " + shown + " data file...\r\n\r\n" +
                       "The file can be used with the Vantorel v10 edition as is." +
                       "Click OK to continue.");

  // Writing over the old file would destroy what is being converted.
  if (SameFile(target, path_)) return CannotCreate(target);

  ui_.SetStatusText("Converting " + name_ + "... please wait!");
  ConvertedFile converted(shown, setup_.now());
  const Translated translation = Translate(content, version, converted, ui_);
  const std::string& refusal = translation.refusal;
  if (!refusal.empty())
    return Failed(LogLine("file is damaged or incomplete: " + refusal), "File can't be converted",
                  "The file '" + name_ + "' is damaged or incomplete (" + refusal +
                      ") and was not converted.\r\n\r\nClick OK to continue.");
  if (translation.nonUs.Any()) return NotInUsFormat(translation.nonUs);
  if (const std::optional<UnfitValue> unfit = converted.FirstUnfitValue())
    return WouldNotOpen(*unfit, converted.OldLineOf(unfit->section, unfit->key), translation.note);
  const std::string defaulted = WriteOptionsAsDefaultsNoted(converted);
  const AtomicWriteOutcome written = WriteFileAtomicallyOutcome(target, converted.Bytes());
  if (written.failed == AtomicWriteOutcome::Step::Create) return CannotCreate(target);
  if (!written.ok()) return CannotWrite(target, written.error);

  Log("--- Converted filename: ", LogLine("from version: " + shown));
  // What had to be guessed, so the user knows which file to check.
  if (!translation.note.empty()) log_.Line(LogLine("[" + translation.note + "]"));
  if (!defaulted.empty()) log_.Line(LogLine("[" + defaulted + "]"));
  ui_.SetStatusText("Converting " + name_ + "... DONE!");
  return translation.note.empty() ? FileOutcome::Converted : FileOutcome::Incomplete;
}

}  // namespace

FileOutcome ConvertOneFile(const ConversionSetup& setup, const std::string& path,
                           ConversionLog& log, ConverterUi& ui) {
  return OneFile(setup, path, log, ui).Run();
}
