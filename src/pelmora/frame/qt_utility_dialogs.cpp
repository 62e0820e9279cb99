#include "file_chooser.h"
#include "file_queries.h"
#include "gadget_registry.h"
#include "path_parts.h"
#include "utility_dialogs.h"
#include "utility_ids.h"

namespace {

// The window's own dialog rather than the toolkit's, which drops the names
// that are not UTF-8. `start` is a folder, or a file in the folder to start in
// whose name is filled in (a pattern, "folder/*.zip", fills in nothing).
std::vector<std::string> Ask(const std::string& title, FileChooser::Mode mode, const std::string& filter,
                             const std::string& start) {
  const bool folder = DirectoryExists(start);
  FileChooser dialog(WindowWidget(WindowUtility), title, mode, filter, folder ? start : FolderPart(start),
                     folder ? "" : FilePart(start));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.Chosen();
}

std::string First(const std::vector<std::string>& chosen) { return chosen.empty() ? "" : chosen.front(); }

class QtUtilityDialogs : public UtilityDialogs {
 public:
  std::string FileName(const std::string& title, const std::string& start, const std::string& filter) override {
    return First(Ask(title, FileChooser::Mode::OneFile, filter, start));
  }
  std::vector<std::string> FileNames(const std::string& title, const std::string& filter) override {
    return Ask(title, FileChooser::Mode::ExistingFiles, filter, "");
  }
  std::string FolderName(const std::string& title, const std::string& start) override {
    return First(Ask(title, FileChooser::Mode::Folder, "", start));
  }
};

UtilityDialogs* g_dialogs = nullptr;

}  // namespace

UtilityDialogs& Dialogs() {
  static QtUtilityDialogs qtDialogs;
  return g_dialogs ? *g_dialogs : qtDialogs;
}

void SetUtilityDialogs(UtilityDialogs* dialogs) { g_dialogs = dialogs; }
