#pragma once
// The backup utility's program-wide values, one set per process.
#include <string>

struct UtilityState {
  std::string ProgramFolder;      // the current directory at start-up, no final "/"
  std::string PrefsIniPath;       // ProgramFolder + "/Data/Deviru.daz" when it existed at start-up, else ""
  std::string DataFolder;         // where the data files are; a bare archive name is taken relative to it
  std::string BackupDefaultPath;  // the default archive path and name
  std::string ProgramParameter;   // the first command-line parameter, "" when none
  float WindowWidth = 574;        // client size of the window
  float WindowHeight = 431;
  double ScaleX = 1.0;  // layout scale factors, at least 1.0
  double ScaleY = 1.0;
  bool RelaunchRequested = false;  // started by Vuruza with "RELAUNCH_VN"
  bool SuppressEvents = false;     // the window is being built and filled: handlers do nothing
  int LastFocusGadget = -1;
  bool QuitRequested = false;
  bool DefaultsModified = false;    // the defaults tab holds unsaved changes
  bool OverwriteConfirmed = false;  // the user agreed to replace the archive in this backup run
  bool DateSuffixAdded = false;     // the backup name carries the date suffix of the check box
};

extern UtilityState Utility;

// Back to the values at start (tests run several start-ups in one process).
void ResetUtilityState();
