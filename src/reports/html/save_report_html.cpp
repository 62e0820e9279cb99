#include "save_report_html.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "atomic_file_write.h"
#include "file_name_length.h"
#include "html_report.h"
#include "message_box_codes.h"
#include "text_scan.h"

namespace {

bool IllegalName(const std::string& name) {
  if (name.empty()) return true;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 32 || std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
      return true;
  return false;
}

}  // namespace

std::string SaveReportAsHtml(Ui& ui, const std::string& pathText, const std::string& html) {
  std::string path(textkit::Trim(pathText));
  if (path.empty()) return {};
  if (textkit::Trim(html).empty()) {
    ui.MessageBox("There is nothing to save.", "Please note...", mb::Ok | mb::IconInformation);
    return {};
  }
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = path.substr(folder.size());
  if (name.find('.') == std::string::npos) name += ".html";
  else if (name.back() == '.') name += "html";
  if (IllegalName(name)) {
    ui.MessageBox("The selected/entered filename contains illegal characters...\r\n\r\nPlease try again.",
                  "Illegal file name", mb::Ok | mb::IconInformation);
    return {};
  }
  path = folder + name;
  const std::size_t lastDot = name.rfind('.');
  if (textkit::UpperAscii(name.substr(lastDot + 1, 3)) != "HTM") {
    const std::string renamed = FittedName(name.substr(0, name.find('.')), ".html");
    const int answer = ui.MessageBox(
        "The current document is 'formatted' as a 'web browser' file and, as such, should be saved with an "
        "'HTML' (or 'HTM') extension.\r\n\r\nDo you want me to change the file name to read '" + renamed + "'?",
        "Check file extension..", mb::YesNo | mb::IconQuestion);
    if (answer == mb::IdYes) {
      path = folder + renamed;
      if (ui.MessageBox("Your file will be saved as '" + path + "'", "Please note...",
                        mb::OkCancel | mb::IconInformation) == mb::IdCancel)
        return {};
    }
  }
  if (FileNameTooLong(path)) {
    ui.MessageBox(FileNameTooLongMessage(path), "Illegal file name", mb::Ok | mb::IconInformation);
    return {};
  }
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0) {
    const int answer = ui.MessageBox("The file '" + path + "' already exists...\r\n\r\n"
                                     "Do you want to overwrite/replace the existing file?",
                                     "Overwrite existing file?", mb::YesNo | mb::IconQuestion | mb::DefButton2);
    if (answer != mb::IdYes) return {};
  }
  if (const AtomicWriteOutcome written = WriteReportHtml(path, html); !written.ok()) {
    ui.MessageBox("Unable to create the file " + path + WriteErrorInBrackets(written.error) +
                      " ... please investigate and try again.",
                  "Problem encountered...", mb::Ok | mb::IconInformation);
    return {};
  }
  return path;
}

std::string DefaultReportFileName(const std::string& dataFileName) {
  const std::string trimmed(textkit::Trim(dataFileName));
  if (trimmed.empty()) return {};
  const std::string name = std::filesystem::path(trimmed).filename().string();
  if (name.size() >= 4 && textkit::UpperAscii(name.substr(name.size() - 4)) == ".VNX")
    return FittedName(name.substr(0, name.size() - 4), ".html");
  return name;
}
