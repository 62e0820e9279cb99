#include "file_dialog.h"

#include <filesystem>

#include "file_chooser.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "toolkit_file_dialog.h"
#include "utf8_check.h"

namespace {

// The toolkit's dialog lists a name that is not UTF-8 as another and hands
// back bytes of no file: it serves a folder whose path and names are all
// UTF-8, and a name filled in that is (a save would write beside the file).
bool ToolkitServes(const FileQuestion& question) {
  const std::string folder = StartFolder(question);
  if (!IsValidUtf8(folder) || !IsValidUtf8(question.name)) return false;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (!IsValidUtf8(it->path().filename().string())) return false;
  return true;
}

}  // namespace

std::vector<std::string> AskFileQuestion(QWidget* owner, const FileQuestion& question) {
  if (!ToolkitServes(question)) {
    FileChooser dialog(owner, question);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Chosen();
  }
  ToolkitFileDialog dialog(owner, question);
  while (dialog.exec() == QDialog::Accepted) {
    // The desktop's own dialog is judged once it has closed, and comes back.
    const std::string refusal = dialog.Refusal();
    if (refusal.empty()) return dialog.Chosen();
    AskOverWindow(owner, refusal, question.title, mb::Ok | mb::IconExclamation);
  }
  return {};
}
