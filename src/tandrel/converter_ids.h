#pragma once
// Numbers of the converter's windows, controls and keyboard commands. The
// shared windows' numbers (shared_window_ids.h) stay clear of these.
#include "shared_window_ids.h"

enum ConverterWindowId : int {
  WindowConverter = 1,
  WindowPaths = 1000,
};

enum ConverterGadgetId : int {
  // Main window.
  GadgetHeading = 8,
  GadgetModeFrame = 9,
  GadgetAllFilesOption = 10,
  GadgetSingleFileOption = 11,
  GadgetCompleteText = 12,
  GadgetInstructions = 13,
  GadgetInProcessText = 14,
  GadgetAvailableList = 15,
  GadgetConvertedCaption = 16,
  GadgetConvertedList = 17,
  GadgetStartButton = 18,
  GadgetResetButton = 19,
  GadgetCancelButton = 20,
  GadgetHelpHint = 21,
  GadgetProgressBar = 22,
  GadgetInProcessPanel = 23,
  GadgetStatusBar = 25,
  // Paths window.
  GadgetOldFrame = 1001,
  GadgetOldPathText = 1002,
  GadgetTargetPathText = 1003,
  GadgetOldTree = 1004,
  GadgetOldFilesCaption = 1005,
  GadgetOldFilesList = 1006,
  GadgetTargetFrame = 1007,
  GadgetTargetTree = 1008,
  GadgetOkayButton = 1009,
  GadgetPathsCancelButton = 1010,
};
