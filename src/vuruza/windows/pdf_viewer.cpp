#include "pdf_viewer.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

#include "text_scan.h"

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
