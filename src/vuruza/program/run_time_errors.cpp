#include "run_time_errors.h"

#include <QApplication>
#include <QWidget>

#include "beep.h"
#include "error_report_dialog.h"
#include "gadget_registry.h"
#include "please_wait_window.h"
#include "shared_window_ids.h"
#include "text_scan.h"
#include "version_info.h"
#include "whole_number.h"

std::string ErrorVersionText(const std::string& fileVersion) {
  if (LeadingWholeNumber(fileVersion) <= 0) return fileVersion;
  const auto fields = textkit::SplitAt(fileVersion, ".");
  std::string text = std::string(fields[0]) + "." + (fields.size() > 1 ? std::string(fields[1]) : "0");
  if (fields.size() > 2 && LeadingWholeNumber(fields[2]) > 0) text += "." + std::string(fields[2]);
  return text;
}

std::string ProgramFileVersion() { return GetFileVersion(kOwnProgramFile); }

void ErrorHandler(const RunTimeError& error) {
  const std::string version = ErrorVersionText(ProgramFileVersion());
  const int activeWindow = WindowIdOf(QApplication::activeWindow());
  BeepAsterisk();
  ClosePleaseWaitWindow();
  ShowErrorDialog("Vantorel :: Error Report", "An error occurred while running %file% ...", BuildErrorReport(error),
                  "Vantorel", version, activeWindow, 1, error.canContinue);
  if (QWidget* report = WindowWidget(WindowErrorReport)) report->close();
}
