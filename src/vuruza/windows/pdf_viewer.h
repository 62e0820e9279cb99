#pragma once
// Opening a finished PDF report: the preferred viewer program with the file as
// its one argument (never through a shell), or the desktop's viewer for PDF
// files when no program is preferred.
#include <functional>
#include <string>

class Ui;

// Starts `program` with `file`, or the desktop's viewer when `program` is
// empty; false when nothing could be started.
using PdfViewerLauncher = std::function<bool(const std::string& program, const std::string& file)>;

// Tests put a launcher of their own in place; an empty one restores the real one.
void SetPdfViewerLauncher(PdfViewerLauncher launcher);

// The program the preferences choose: empty for the desktop's viewer.
std::string PreferredPdfViewer(int viewerMode, const std::string& viewerPath);
bool LaunchPdfViewer(const std::string& program, const std::string& file);

// Opens the finished report `file` in `program` (empty: the desktop's viewer).
// When nothing starts, the please-wait window stops staying on top, the main
// window's cursor is the arrow again and the user reads `failure`, which says
// how to open the file by hand. False then.
bool OpenPdfReportOrTell(Ui& ui, const std::string& program, const std::string& file, const std::string& failure);
