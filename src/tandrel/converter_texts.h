#pragma once
// The longer texts of the converter's window and its notices.
#include <string>

#include "convert_files.h"

// First-step instructions. The text shown at start-up has two blanks before
// "(default", the one shown later one.
std::string AllFilesInstructions(bool atStartup);
std::string SingleFileInstructions();
// Once files are listed: what will happen to them, and where they go.
std::string ArmedInstructions(int fileCount, const std::string& targetFolder, bool allFilesMode);
std::string FailedRunInstructions();
std::string CompletedRunInstructions();
// The end texts of a run count every checked file by what became of it, a
// line for each way any file went: converted, skipped as too old or already
// version 10, no loan data file, not in the U.S. form, could not be
// converted, not converted at the user's choice; both name converted files
// that lacked values.
// A run in which some files could not be read or written or hold values not
// in the U.S. form: the counts, and where to look.
std::string RunWithErrorsInstructions(const ConversionResult& result);
// A run without such files: the completion text, followed by the counts when
// any checked file was not converted.
std::string CompletedRunText(const ConversionResult& result);
// Added to the end texts when converted files lacked values: the log names them.
std::string IncompleteFilesNotice();

std::string StartNoticeText(const std::string& supportAddress);
// The notice that points to the log; the closing box words it slightly apart.
std::string LogNoticeText(const std::string& logPath, bool closing);
