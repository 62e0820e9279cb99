#include "data_file_open.h"

#include <filesystem>
#include <system_error>

#include "data_file_load.h"
#include "file_dialogs.h"
#include "file_name.h"
#include "file_names.h"
#include "file_queries.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "text_scan.h"
#include "ui.h"

namespace {

std::string WithSlash(std::string folder) {
  if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
  return folder;
}

// The program folder, or its data folder when it has one ("DATA" in any letter case).
std::string ProgramDataFolder(const std::string& programFolder) {
  const std::string folder = programFolder.empty() ? "." : programFolder;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (textkit::UpperAscii(name) == "DATA" && entry.is_directory(error))
      return WithSlash(folder) + name;
  }
  return folder;
}

FileDialogRequest OpenRequest(const Workbench& bench, const std::string& fileName) {
  std::string folder;
  // A name that names no file is the loader's to ask about ("Unable to locate file").
  FileDialogRequest request{"Open a Vantorel data file", {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, {}, {}, true};
  if (!fileName.empty()) {
    folder = std::string(FolderPartOf(fileName));
    request.fileName = FileName(std::string(FilePartOf(fileName)));
  } else if (!DataFolder.empty()) {
    folder = DataFolder;
  } else {
    folder = ProgramDataFolder(bench.program.ProgramFolder);
  }
  request.folder = FileName(WithSlash(folder));
  return request;
}

// The file the user settles on; "" when they give up.
std::string AskForDataFile(Workbench& bench, std::string fileName) {
  Ui& ui = bench.ui;
  while (true) {
    const std::string chosen(
        textkit::Trim(bench.dialogs.OpenFileName(OpenRequest(bench, fileName)).Bytes()));
    if (chosen.empty()) return "";
    fileName = WithDefaultExtension(chosen, "vnx");

    if (textkit::UpperAscii(ExtensionOf(fileName)) != "VNX") {
      if (ui.MessageBox("All Vantorel data files bear a file extension of '.vnx' ...\r\n\r\n"
                        "Do you want to try again?",
                        "Invalid File Type", mb::YesNo | mb::IconInformation) != mb::IdYes)
        return "";
      fileName.clear();
      continue;
    }
    if (HasIllegalFileName(fileName)) {
      ui.MessageBox("The selected/entered filename contains illegal characters...\r\n\r\n"
                    "Please try again.",
                    "Illegal file name", mb::Ok | mb::IconInformation);
      fileName.clear();
      continue;
    }
    if (FileExists(fileName) == 0) {
      if (ui.MessageBox("The file: " + FileName(fileName).Shown() + " cannot be found...\r\n\r\n" +
                            "If this file exists in the drive and path shown please check "
                            "that the 'Hidden' file attribute is not marked.\r\n\r\n"
                            "Do you want to try again?",
                        "Unable to locate file", mb::YesNo | mb::IconInformation) != mb::IdYes)
        return "";
      fileName.clear();
      continue;
    }
    return fileName;
  }
}

}  // namespace

std::string OpenDataFileDialog(Workbench& bench, const std::string& path, int ask) {
  std::string fileName(textkit::Trim(path));
  if (ask == 1) {
    fileName = AskForDataFile(bench, fileName);
    if (fileName.empty()) return "";
  }

  Ui& ui = bench.ui;
  ui.ShowPleaseWait();
  ui.SetPleaseWaitProgressVisible(false);  // a load has no measure of its progress
  ui.SetPleaseWaitText("\r\n...Loading Data...");

  if (LoadDataFile(bench, fileName) == 0) {
    bench.form.SetText(GadgetFileNameLabel, "Filename:  (error during file open)");
    bench.session.DataFileName.clear();
    bench.session.DataFileContent = {};
    bench.session.DataModified = false;
    bench.program.SuppressEvents = false;
    ui.SetCursorShape(CursorShape::Normal);
    return "";
  }
  bench.session.DataFileName = fileName;
  bench.form.SetFileNameText(GadgetFileNameLabel, "Filename:  ", FileName(fileName));
  bench.window.ScrollToTop(GadgetInputArea);
  if (ui.PleaseWaitOpen()) {
    ui.SetPleaseWaitOnTop(false);
    ui.ClosePleaseWait();
  }
  bench.program.SuppressEvents = false;
  ui.SetCursorShape(CursorShape::Normal);
  return fileName;
}
