#include "qt_file_dialogs.h"

#include <algorithm>

#include "file_chooser.h"
#include "gadget_registry.h"
#include "ids.h"

namespace {

// The programs' own dialog rather than the toolkit's, which can neither start
// in nor list a folder whose name is not UTF-8 (a data folder copied from the
// Windows version) and hands back no bytes of such a name.
std::string Ask(const FileDialogRequest& r, FileChooser::Mode mode) {
  // The name carries the patterns, as in "Vantorel Data (*.vnx)"; the dialog
  // takes a type's patterns apart by ";".
  std::string patterns = r.pattern;
  std::replace(patterns.begin(), patterns.end(), ' ', ';');
  FileChooser dialog(WindowWidget(WindowMain), r.title, mode, r.filterName + "|" + patterns, r.folder, r.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen().empty()) return "";
  return dialog.Chosen().front();
}

}  // namespace

std::string QtFileDialogs::OpenFileName(const FileDialogRequest& r) { return Ask(r, FileChooser::Mode::ExistingFile); }

std::string QtFileDialogs::SaveFileName(const FileDialogRequest& r) { return Ask(r, FileChooser::Mode::SaveFile); }
