#pragma once
// Opening a finished PDF report: the preferred viewer program with the file as
// its one argument (never through a shell), or the desktop's viewer for PDF
// files when no program is preferred. A report no viewer showed stays on disk
// for the user to open by hand, past the end of the program, until a new
// report of its kind replaces it (kept_reports.h).
#include <functional>
#include <string>

#include "program_end_watch.h"

class Ui;

// Starts `program` with `file`, or the desktop's viewer when `program` is
// empty; false when nothing could be started. When it started, `ended` is
// told from the event loop how it ended.
using PdfViewerLauncher =
    std::function<bool(const std::string& program, const std::string& file, ProgramEnded ended)>;

// Tests put a launcher of their own in place; an empty one restores the real one.
void SetPdfViewerLauncher(PdfViewerLauncher launcher);

// The program the preferences choose: empty for the desktop's viewer.
std::string PreferredPdfViewer(int viewerMode, const std::string& viewerPath);

// Opens the finished report `file` in `program` (empty: the desktop's viewer).
// When nothing starts, or what started ends with a failure (a desktop opener
// that finds no viewer does), the please-wait window stops staying on top, the
// main window's cursor is the arrow again and the user reads `failure`, which
// says how to open the file by hand; the file is then kept (kept_reports.h).
// `ui` must outlive the viewer's run. False when nothing started.
bool OpenPdfReportOrTell(Ui& ui, const std::string& program, const std::string& file, const std::string& failure);

// Stops listening for the viewers still running, as a new program run starts:
// the tests' clean slate. The reports kept stay kept.
void ForgetPdfViewerRuns();
