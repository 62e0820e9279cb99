#include "pdf_viewer.h"

#include <utility>

#include "command_steps.h"
#include "message_box_codes.h"
#include "program_start.h"
#include "text_scan.h"
#include "ui.h"

namespace {

bool StartViewer(const std::string& program, const std::string& file) {
  if (program.empty()) return OpenInAssociatedProgram(file);
  return StartProgram(program, {file});
}

PdfViewerLauncher& Launcher() {
  static PdfViewerLauncher launcher = StartViewer;
  return launcher;
}

}  // namespace

void SetPdfViewerLauncher(PdfViewerLauncher launcher) {
  Launcher() = launcher ? std::move(launcher) : PdfViewerLauncher(StartViewer);
}

std::string PreferredPdfViewer(int viewerMode, const std::string& viewerPath) {
  if (viewerMode == 0 || textkit::Trim(viewerPath).empty()) return {};
  return viewerPath;
}

bool LaunchPdfViewer(const std::string& program, const std::string& file) { return Launcher()(program, file); }

bool OpenPdfReportOrTell(Ui& ui, const std::string& program, const std::string& file, const std::string& failure) {
  if (LaunchPdfViewer(program, file)) return true;
  if (ui.PleaseWaitOpen()) ui.SetPleaseWaitOnTop(false);
  SetMainCursor("normal");
  ui.MessageBox(failure, "Please note...", mb::Ok | mb::IconInformation);
  return false;
}
