#include "convert_files.h"

#include "conversion_log.h"
#include "convert_one_file.h"
#include "message_box_codes.h"

namespace {

std::string LogTime(Date64 now) { return Date64Format("%yyyy-%mm-%dd @ %hh:%ii:%ss", now); }

}  // namespace

ConversionResult ConvertFiles(const ConversionSetup& setup, std::vector<AvailableFile>& files,
                              ConverterUi& ui) {
  ConversionResult result;
  ConversionLog log;
  if (!log.Open(setup.programFolder)) {
    ui.MessageBox("Unable to create '" + ConversionLog::PathIn(setup.programFolder) +
                      "' file...\r\n\r\nPlease investigate and try again.",
                  "Aborting procedure", mb::Ok | mb::IconExclamation);
    ui.SetStatusText("");
    return result;
  }
  ui.SetProgress(0);
  log.Line(LogLine("*** Procedure Started " + LogTime(setup.now()) + " ***"));
  log.Line(LogLine("Title: Vantorel v10 File Conversion Utility"));
  log.Line(LogLine("Target Path for converted files: ").Path(setup.targetFolder));

  for (size_t i = 0; i < files.size(); ++i) {
    if (!files[i].checked) continue;
    switch (ConvertOneFile(setup, files[i].path, log, ui)) {
      case FileOutcome::Incomplete:
        ++result.incomplete;
        [[fallthrough]];
      case FileOutcome::Converted:
        result.converted.push_back(i);
        files[i].checked = false;
        break;
      case FileOutcome::Failed:
        ++result.failed;
        break;
      case FileOutcome::NotInUsFormat:
        ++result.notInUsFormat;
        files[i].checked = false;
        break;
      case FileOutcome::WouldNotOpen:
        ++result.wouldNotOpen;
        files[i].checked = false;
        break;
      case FileOutcome::CannotConvert:
        ++result.skipped;
        files[i].checked = false;
        break;
      case FileOutcome::NotALoanFile:
        ++result.notLoanFiles;
        files[i].checked = false;
        break;
      case FileOutcome::Declined:
      case FileOutcome::Kept:
        ++result.declined;
        break;
    }
  }

  ui.SetStatusText("");
  log.Line(LogLine("*** Procedure Finished " + LogTime(setup.now()) + " ***"));
  log.Line(LogLine(" "));
  result.ran = 1;
  return result;
}
