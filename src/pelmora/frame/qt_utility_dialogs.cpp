#include <string>
#include <vector>

#include "file_dialog.h"
#include "file_name.h"
#include "file_queries.h"
#include "file_question.h"
#include "file_type.h"
#include "gadget_registry.h"
#include "path_parts.h"
#include "utility_dialogs.h"
#include "utility_ids.h"
#include "utility_state.h"

namespace {

// `start` is a folder, or a file in the folder to start in whose name is
// filled in (a pattern, "folder/*.zip", fills in nothing).
std::vector<std::string> Ask(const std::string& title, FileChoice choice, const std::vector<FileType>& types,
                             const std::string& start) {
  const bool folder = DirectoryExists(start);
  std::vector<std::string> paths;
  for (const ::FileName& chosen : AskFileQuestion(
           WindowWidget(WindowUtility),
           {title, choice, types, folder ? start : FolderPart(start), folder ? "" : FilePart(start),
            Utility.DataFolder}))
    paths.push_back(chosen.Bytes());
  return paths;
}

std::string First(const std::vector<std::string>& chosen) { return chosen.empty() ? "" : chosen.front(); }

class QtUtilityDialogs : public UtilityDialogs {
 public:
  std::string FileName(const std::string& title, const std::string& start, const std::vector<FileType>& types) override {
    return First(Ask(title, FileChoice::OneFile, types, start));
  }
  std::vector<std::string> FileNames(const std::string& title, const std::vector<FileType>& types) override {
    return Ask(title, FileChoice::ExistingFiles, types, "");
  }
  std::string FolderName(const std::string& title, const std::string& start) override {
    return First(Ask(title, FileChoice::Folder, {}, start));
  }
};

UtilityDialogs* g_dialogs = nullptr;

}  // namespace

UtilityDialogs& Dialogs() {
  static QtUtilityDialogs qtDialogs;
  return g_dialogs ? *g_dialogs : qtDialogs;
}

void SetUtilityDialogs(UtilityDialogs* dialogs) { g_dialogs = dialogs; }
