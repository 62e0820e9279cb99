#include "qt_file_dialogs.h"

#include <vector>

#include "file_dialog.h"
#include "file_question.h"
#include "gadget_registry.h"
#include "ids.h"
#include "port_owner.h"
#include "preferences.h"

namespace {

FileName Ask(const FileDialogRequest& r, FileChoice choice) {
  const std::vector<FileName> chosen =
      AskFileQuestion(PortOwnerWindow() ? PortOwnerWindow() : WindowWidget(WindowMain),
                      {r.title, choice, r.types, r.folder.Bytes(), r.fileName.Bytes(), DataFolder});
  return chosen.empty() ? FileName() : chosen.front();
}

}  // namespace

FileName QtFileDialogs::OpenFileName(const FileDialogRequest& r) {
  return Ask(r, r.missingToCaller ? FileChoice::FileToOpen : FileChoice::ExistingFile);
}

FileName QtFileDialogs::SaveFileName(const FileDialogRequest& r) { return Ask(r, FileChoice::SaveFile); }
