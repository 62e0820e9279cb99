#include "export_grid.h"

#include <algorithm>

#include "atomic_file_write.h"
#include "cp1252.h"
#include "data_folder_check.h"
#include "file_dialogs.h"
#include "file_name.h"
#include "file_name_length.h"
#include "file_names.h"
#include "file_queries.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "text_scan.h"
#include "ui.h"
#include "whole_number.h"

namespace {

std::string TitleLine() {
  std::string line;
  for (const char* title : ScheduleListTitles) line.append(line.empty() ? "" : "\t").append(title);
  return line + "\r\n";
}

std::string RowLine(const Form& form, int row) {
  std::string line;
  for (int column = 1; column <= 8; ++column)
    line.append(column == 1 ? "" : "\t").append(form.ListCell(GadgetScheduleGrid, row, column));
  return line + "\r\n";
}

FileDialogRequest ExportRequest(const SessionState& session) {
  std::string name(FilePartOf(session.DataFileName));
  name = FittedName(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0), ".txt");
  const std::string folder = DataFolder.empty() ? "" : DataFolder + "/";
  return {"Enter file name to hold exported data", {{"Text file (*.txt)", {"*.txt"}}}, FileName(folder), FileName(name)};
}

// The name the user settles on; "" when they give up.
std::string AskForExportName(Workbench& bench) {
  Ui& ui = bench.ui;
  while (true) {
    std::string name(textkit::Trim(bench.dialogs.SaveFileName(ExportRequest(bench.session)).Bytes()));
    if (name.empty()) return "";
    name = WithDefaultExtension(name, "txt");
    if (textkit::UpperAscii(ExtensionOf(name)) != "TXT" &&
        ui.MessageBox("Export files should be saved with the '.TXT' extension to assure easy "
                      "import into a 3rd party application ...\r\n\r\n"
                      "Do you want me to change this for you?",
                      "Wrong file extension", mb::YesNo | mb::IconInformation) == mb::IdYes)
      name = FittedName(name.substr(0, name.size() - ExtensionOf(name).size() - 1), ".txt");
    if (HasIllegalFileName(name)) {
      ui.MessageBox("The selected/entered filename contains illegal characters...\r\n\r\n"
                    "Please try again.",
                    "Illegal file name", mb::Ok | mb::IconInformation);
      continue;
    }
    if (FileNameTooLong(name)) {
      ui.MessageBox(FileNameTooLongMessage(name), "Illegal file name", mb::Ok | mb::IconInformation);
      continue;
    }
    if (FileExists(name) != 0) {
      if (ui.MessageBox("The file: " + FileName(name).Shown() + " already exists...\r\n\r\n" +
                            "Do you want to overwrite the existing file of the same name?",
                        "File already exists...", mb::YesNo | mb::IconInformation | mb::DefButton2) != mb::IdYes)
        continue;
      // The old file is replaced only once the new one is complete; one that
      // cannot be replaced (read-only, immutable, in a folder that takes no new
      // file) is refused here, as a failed delete was: the write is tried.
      if (!CanWriteFileAtomically(name)) {
        ui.MessageBox("I was unable to delete the existing file - " + FileName(name).Shown() + "\r\n\r\n" +
                          "Please investigate (ReadOnly? Hidden?) and try again.",
                      "Unable to proceed...", mb::Ok | mb::IconExclamation);
        return "";
      }
    }
    return name;
  }
}

void ClosePleaseWait(Workbench& bench) {
  bench.program.SuppressEvents = false;
  bench.ui.SetPleaseWaitOnTop(false);
  bench.ui.ClosePleaseWait();
  bench.ui.SetCursorShape(CursorShape::Normal);
}

}  // namespace

std::string ScheduleExportText(const Form& form, bool withTitles,
                               const std::function<void(int, int)>& rowDone) {
  std::string text = withTitles ? TitleLine() : "";
  const int rows = form.ListRowCount(GadgetScheduleGrid);
  for (int row = 0; row < rows; ++row) {
    text += RowLine(form, row);
    if (rowDone) rowDone(row + 1, rows);
  }
  return text;
}

void ExportGrid(Workbench& bench) {
  Ui& ui = bench.ui;
  if (!DataFolderThere(ui)) return;
  const std::string name = AskForExportName(bench);
  if (name.empty()) return;
  const bool withTitles =
      ui.MessageBox("Do you want to include the Column Headers as the first row of the exported data?",
                    "Include field titles", mb::YesNo | mb::IconQuestion) == mb::IdYes;

  bench.form.SetFocus(GadgetScheduleGrid);
  ui.SetCursorShape(CursorShape::Wait);
  ui.ShowPleaseWait();
  ui.SetPleaseWaitProgress(0);
  ui.SetPleaseWaitText("\r\n...Exporting the data...\r\n\r\n\r\n* DO NOT INTERRUPT *");
  ui.SetPleaseWaitOnTop(true);
  bench.program.SuppressEvents = true;

  const int total = bench.form.ListRowCount(GadgetScheduleGrid);
  const std::string text = ScheduleExportText(bench.form, withTitles, [&ui](int done, int rows) {
    ui.SetPleaseWaitProgress(std::min(100, done * 100 / rows));
  });
  if (const AtomicWriteOutcome written = WriteFileAtomicallyOutcome(name, Utf8ToCp1252(text)); !written.ok()) {
    ClosePleaseWait(bench);
    ui.MessageBox("An error occurred while trying to create the file:\r\n" + FileName(name).Shown() +
                      WriteErrorInBrackets(written.error) + "\r\n\r\n" +
                      "Please investigate (such as read-protected path, etc.) and try again.",
                  "Unable to create export file", mb::Ok | mb::IconStop);
    return;
  }
  ui.SetPleaseWaitProgress(100);
  ClosePleaseWait(bench);

  ui.MessageBox(WholeNumberText(total) + (total == 1 ? " record was " : " records were ") +
                    "exported to the file:\r\n" + FileName(name).Shown() + "\r\n\r\n" +
                    "This TAB-DELIMITED file can now be opened by or imported into a "
                    "spreadsheet, word processor, or other applications.",
                "Export complete!", mb::Ok | mb::IconInformation);
  ui.ActivateMainWindow();
}
