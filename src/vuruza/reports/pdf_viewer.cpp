#include "pdf_viewer.h"

#include <utility>

#include "command_steps.h"
#include "kept_reports.h"
#include "message_box_codes.h"
#include "program_start.h"
#include "text_scan.h"
#include "ui.h"

namespace {

bool StartViewer(const std::string& program, const std::string& file, ProgramEnded ended) {
  if (program.empty()) return OpenInAssociatedProgram(file, std::move(ended));
  return StartProgram(program, {file}, "", std::move(ended));
}

PdfViewerLauncher& Launcher() {
  static PdfViewerLauncher launcher = StartViewer;
  return launcher;
}

void TellViewerFailed(Ui& ui, const std::string& file, const std::string& failure) {
  KeepReportForUser(file);
  if (ui.PleaseWaitOpen()) ui.SetPleaseWaitOnTop(false);
  SetMainCursor("normal");
  ui.MessageBox(failure, "Please note...", mb::Ok | mb::IconInformation);
}

}  // namespace

void SetPdfViewerLauncher(PdfViewerLauncher launcher) {
  Launcher() = launcher ? std::move(launcher) : PdfViewerLauncher(StartViewer);
}

std::string PreferredPdfViewer(int viewerMode, const std::string& viewerPath) {
  if (viewerMode == 0 || textkit::Trim(viewerPath).empty()) return {};
  return viewerPath;
}

bool OpenPdfReportOrTell(Ui& ui, const std::string& program, const std::string& file, const std::string& failure) {
  // A report written again is the program's working file again, until a viewer fails it.
  ReleaseKeptReport(file);
  const bool started = Launcher()(program, file, [&ui, file, failure](bool succeeded) {
    if (!succeeded) TellViewerFailed(ui, file, failure);
  });
  if (!started) TellViewerFailed(ui, file, failure);
  return started;
}

void ForgetPdfViewerRuns() { ForgetProgramEnds(); }
