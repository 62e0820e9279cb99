#include "pdf_viewer.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

#include "command_steps.h"
#include "message_box_codes.h"
#include "text_scan.h"
#include "ui.h"

namespace {

bool StartViewer(const std::string& program, const std::string& file) {
  const QString path = QString::fromStdString(file);
  if (program.empty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  return QProcess::startDetached(QString::fromStdString(program), {path});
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
