#pragma once
// The converter's program-wide state, under the names the other programs use
// for the same things.
#include <string>

struct ConverterState {
  std::string ProgramFolder;  // the current folder at start-up, without a final "/"
  // 0 all files of a folder, first step; 1 a single file, first step; 2 files
  // listed: the start button now converts them.
  int ConverterStep = 0;
  std::string OldPath;       // chosen folder (ending "/") or single file; "" when cancelled
  std::string TargetFolder;  // chosen target folder, ending "/"; "" when cancelled or invalid
  std::string OldFolder;     // folder of the last choice, where the next choice starts
  bool LogWritten = false;   // a run took place: leaving points to the log
  bool ConverterQuit = false;
  // Design units to pixels: x and widths, y and heights; at least 1.0.
  double ScaleX = 1.0;
  double ScaleY = 1.0;
};

extern ConverterState Converter;

// Everything back to the state at start-up (tests start each case from it).
void ResetConverterState(const std::string& programFolder);
