#pragma once
// Numbers of the windows and controls that the shared layer builds for every
// program (the tip of the day, the run-time error report). Each program keeps
// its own numbers in a header of its own and includes this one beside it, so no
// number is declared twice.

enum SharedWindowId : int {
  WindowTipOfDay = 861,
  WindowErrorReport = 875,
};

enum SharedGadgetId : int {
  // Tip of the day.
  GadgetTipFrame = 862,
  GadgetTipImage = 863,
  GadgetTipHeading = 864,
  GadgetTipText = 865,
  GadgetTipOk = 866,
  GadgetTipNext = 867,
  GadgetTipShowAtStartup = 868,
  // Error report.
  GadgetErrorIcon = 876,
  GadgetErrorHeading = 877,
  GadgetErrorReportText = 878,
  GadgetErrorInstructions = 879,
  GadgetErrorEnd = 880,
  GadgetErrorEmail = 881,
  GadgetErrorContinue = 882,
};
