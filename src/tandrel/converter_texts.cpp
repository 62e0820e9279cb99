#include "converter_texts.h"

#include <cstddef>

std::string AllFilesInstructions(bool atStartup) {
  return std::string(
             "Click the 'Select file locations' button below to retrieve the path to your old "
             "Vantorel data files and the target location for the converted v10 files...\r\n\r\n"
             "At the dialog window that will appear select the path to old *.VNX data files "
             "*AND* the 'target' location where the converted files will be placed") +
         (atStartup ? "  " : " ") + "(default target = Radiro10's 'Data' folder).";
}

std::string SingleFileInstructions() {
  return "Click the 'Select a file to convert' button below to convert a pre-version 10 Vantorel "
         "data file to the new version 10 structure...\r\n\r\n"
         "At the dialog window that will appear select the path to an old *.VNX data file *AND* "
         "the 'target' location where the converted file will be placed (default target = "
         "Radiro10's 'Data' folder).";
}

std::string ArmedInstructions(int fileCount, const std::string& targetFolder, bool allFilesMode) {
  const std::string word = fileCount == 1 ? "file" : "files";
  std::string folder = targetFolder;
  if (folder.ends_with('/')) folder.pop_back();
  std::string text =
      "The 'available' *.VNX data " + word +
      " shown in the list box on the right will be converted to the new format and structure "
      "used by version 10 of Vantorel.  (If you have not already backed up these files you "
      "should do so BEFORE proceeding with this conversion.)\r\n\r\n"
      "Converted files will be placed in the following folder: '" + folder + "'";
  if (allFilesMode) text += "\r\n\r\n*** UNCHECK any file(s) you DO NOT want to convert at this time.";
  return text;
}

std::string FailedRunInstructions() {
  return "The last conversion attempt failed to complete successfully...\r\n\r\n"
         "Please investigate/correct any error messages that were reported and try again.";
}

std::string CompletedRunInstructions() {
  return "Files shown in the 'converted files' listing have been converted to the new v10 "
         "format/structure and and can now be loaded into a Vantorel v10 edition.\r\n\r\n"
         "Please refer to the 'Reference | What's New in this Version' topic in the version 10 "
         "Help file for information on changes made to the program.\r\n\r\n"
         "PLEASE NOTE: Version 10 data files are NOT backward compatible with earlier versions "
         "of Vantorel.";
}

namespace {

std::string RunCounts(const ConversionResult& result) {
  std::string text = "Files converted: " + std::to_string(result.converted.size()) + ".";
  const auto add = [&text](size_t count, const std::string& what, const std::string& after = "") {
    if (count > 0) text += "\r\n" + what + ": " + std::to_string(count) + after + ".";
  };
  add(result.skipped, "Files skipped, too old to convert or already version 10");
  add(result.notLoanFiles, "Files that are not Vantorel data files");
  add(result.notInUsFormat,
      "Files not converted, their numbers or dates not in the U.S. format (9,999.99, mm/dd/yyyy)");
  add(result.wouldNotOpen, "Files not converted, as Vantorel v10 would refuse a value they hold (named in the log)");
  add(result.failed, "Files that could not be converted", " (still checked in the 'available' list)");
  add(result.declined, "Files not converted at your choice (Sample files, existing files not overwritten)",
      " (still checked in the 'available' list)");
  return text;
}

}  // namespace

std::string RunWithErrorsInstructions(const ConversionResult& result) {
  std::string text = "Errors were encountered during conversion!\r\n\r\n" + RunCounts(result) +
                     "\r\n\r\n"
                     "Please investigate/correct any error messages that were reported and try again.  "
                     "The log Data/Convert.log names each file and what became of it.";
  if (result.incomplete > 0) text += "\r\n" + IncompleteFilesNotice();
  return text;
}

std::string CompletedRunText(const ConversionResult& result) {
  std::string text = CompletedRunInstructions();
  if (result.NotConverted() > 0) text += "\r\n\r\n" + RunCounts(result);
  if (result.incomplete > 0) text += "\r\n" + IncompleteFilesNotice();
  return text;
}

std::string IncompleteFilesNotice() {
  return "Some files were incomplete: the log lists them.";
}

std::string StartNoticeText(const std::string& supportAddress) {
  return "This utility will convert Vantorel versions 6 through 9 data files to the new "
         "structure (along with date and number 'formatting') required by v10 editions.\r\n\r\n"
         "If, for some reason, your Vantorel data [*v6 through v8 ONLY*] was saved under a "
         "Regional Setting OTHER THAN 'English (United States)'  OR  "
         "a non-U.S.date format (month/day/year)  OR  non-U.S. number format (9,999.99) "
         "please exit this program and contact the author at " +
         supportAddress +
         " for instructions on converting your pre-version 10 files.\r\n\r\n"
         "***   YOU SHOULD HAVE A CURRENT BACKUP OF ANY FILE(S) TO BE CONVERTED!   ***";
}

std::string LogNoticeText(const std::string& logPath, bool closing) {
  return "A record of the actions peformed by this file conversion has been stored in the "
         "following file:\r\n" +
         std::string(closing ? "\t" : "") + logPath +
         "\r\n\r\n"
         "You can view this file with any text editor (such as NotePad) or word processor that "
         "can open a plain ASCII text file.\r\n\r\n"
         "You are strongly encouraged to verify the integrity and accuracy of the converted files "
         "by loading them into your v10 application [especially if they were converted from v6 "
         "or v7 data files].\r\n\r\n" +
         (closing ? "NOTE: ANY 'CUSTOM HEADERS' CONTAINED IN THE CONVERTED FILE(S) MAY NEED "
                  : "NOTE: ANY 'CUSTOM HEADERS' CONTAINED IN THE CONVERTED FILE(S) MAY [?] NEED ") +
         "RE-FORMATTING DUE TO THE TRANSLATION PROCESS THAT WAS USED.  (DEFAULT HEADER TEXT FROM A "
         "PREVIOUS VERSION SHOULD BE RE-ENTERED USING THE V10 PROGRAM PREFERENCES FORM.)";
}
