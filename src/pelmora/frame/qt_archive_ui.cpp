#include "qt_archive_ui.h"

#include "file_name_text.h"
#include "message_box.h"
#include "utility_dialogs.h"
#include "utility_window.h"

// The files a message names are shown as the lists show them.
int QtArchiveUi::MessageBox(const std::string& text, const std::string& title, int flags) {
  return ShowMessageBox(TheUtilityWindow(), FileNameText(text).toStdString(), title, flags);
}

std::string QtArchiveUi::ChooseFolder(const std::string& title, const std::string& start) {
  return Dialogs().FolderName(title, start);
}
