#pragma once
// The longer texts of the converter's window and its notices.
#include <cstddef>
#include <string>

// First-step instructions. The text shown at start-up has two blanks before
// "(default", the one shown later one.
std::string AllFilesInstructions(bool atStartup);
std::string SingleFileInstructions();
// Once files are listed: what will happen to them, and where they go.
std::string ArmedInstructions(int fileCount, const std::string& targetFolder, bool allFilesMode);
std::string FailedRunInstructions();
std::string CompletedRunInstructions();
// A run in which some files could not be converted (`failed` could not be
// read or written, `notInUsFormat` hold values not in the U.S. form): how many
// were, and where to look.
std::string RunWithErrorsInstructions(size_t converted, size_t failed, size_t notInUsFormat);
// Added to the end texts when converted files lacked values: the log names them.
std::string IncompleteFilesNotice();

std::string StartNoticeText(const std::string& supportAddress);
// The notice that points to the log; the closing box words it slightly apart.
std::string LogNoticeText(const std::string& logPath, bool closing);
