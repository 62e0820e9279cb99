// The print commands' PDF reports: the report input from the form, the file
// written to the program folder, then opened in the user's PDF viewer.
#include "pdf_report_commands.h"

#include <QCoreApplication>

#include "message_box_codes.h"
#include "pdf_report_frame.h"
#include "pdf_reports.h"
#include "pdf_viewer.h"
#include "program_state.h"
#include "report_input.h"
#include "report_input_fill.h"
#include "ui.h"
#include "workbench.h"

namespace {

using ReportWriter = std::string (*)(const ReportInput&, const std::string&, const ReportProgress&);

void TellReport(Workbench& bench, const std::string& text) {
  if (bench.ui.PleaseWaitOpen()) bench.ui.SetPleaseWaitOnTop(false);
  bench.ui.MessageBox(text, "Please note...", mb::Ok | mb::IconInformation);
}

void RunPdfReport(Workbench& bench, ReportWriter write) {
  const ReportInput input =
      FillReportInput(bench.form, bench.engine.state, Session, Program.ProgramFolder);
  const std::string path = Program.ProgramFolder + "/~tmpSchd.pdf";
  Ui& ui = bench.ui;
  if (ui.PleaseWaitOpen()) ui.SetPleaseWaitOnTop(true);
  const ReportProgress progress = [&ui](const std::string& text, int percent) {
    if (!ui.PleaseWaitOpen()) return;
    if (!text.empty()) ui.SetPleaseWaitText(text);
    ui.SetPleaseWaitProgress(percent);
    QCoreApplication::processEvents();
  };
  // A file that could not be written is reported, and no older one is opened.
  if (const std::string message = write(input, path, progress); !message.empty()) {
    TellReport(bench, message);
    return;
  }
  const std::string viewer = PreferredPdfViewer(input.prefs.viewerMode, input.prefs.viewerPath);
  OpenPdfReportOrTell(ui, viewer, path,
                      "Unable to open (or find) your " +
                          (viewer.empty() ? std::string("default PDF viewer...")
                                          : "preferred PDF viewer (" + viewer + ")...") +
                          "\r\n\r\nYou can manually open the generated PDF file:  " + path +
                          " with any PDF viewer installed on your system (it will be kept until your next PDF "
                          "schedule or summary report replaces it).");
  if (ui.PleaseWaitOpen()) ui.SetPleaseWaitOnTop(false);
}

}  // namespace

void PrintScheduleToPdf(Workbench& bench) { RunPdfReport(bench, WritePdfSchedule); }
void PrintSummaryToPdf(Workbench& bench) { RunPdfReport(bench, WritePdfSummary); }
