#include "qt_archive_ui.h"

#include "message_box.h"
#include "utility_dialogs.h"
#include "utility_window.h"

int QtArchiveUi::MessageBox(const std::string& text, const std::string& title, int flags) {
  return ShowMessageBox(TheUtilityWindow(), text, title, flags);
}

std::string QtArchiveUi::ChooseFolder(const std::string& title, const std::string& start) {
  return Dialogs().FolderName(title, start);
}
