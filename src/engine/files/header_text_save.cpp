#include "header_text_save.h"

#include <filesystem>
#include <system_error>

#include "atomic_file_write.h"
#include "file_queries.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "settings_access.h"
#include "settings_keys.h"

namespace {

// `error` is the errno the write or the delete failed with, which the message names.
HeaderSaveOutcome Refused(Ui& ui, const std::string& path, bool removing, int error) {
  ui.MessageBox(std::string(removing ? "Unable to delete the file '" : "Unable to write to the file '") + path + "'" +
                    WriteErrorInBrackets(error) + "\r\n\r\nPlease investigate and try again.",
                "File error", mb::Ok | mb::IconStop);
  return HeaderSaveOutcome::Failed;
}

HeaderSaveOutcome Remove(Ui& ui, const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return FileExists(path) != 0 ? Refused(ui, path, true, error.value()) : HeaderSaveOutcome::Removed;
}

}  // namespace

HeaderSaveOutcome SaveHeaderFile(HeaderMode mode, const HeaderBlocks& blocks, const std::string& programFolder,
                                 Ui& ui) {
  const bool defaultMode = mode == HeaderMode::Default;
  const std::string path = defaultMode ? DefaultHeaderPath(programFolder) : TempHeaderPath(programFolder);
  if (HeaderHasText(blocks)) {
    const AtomicWriteOutcome written = WriteHeaderFile(path, blocks);
    return written.ok() ? HeaderSaveOutcome::Written : Refused(ui, path, false, written.error);
  }
  if (FileExists(path) == 0) return defaultMode ? HeaderSaveOutcome::NothingWritten : HeaderSaveOutcome::Removed;
  if (defaultMode &&
      ui.MessageBox("Since there is no Header text entered the previous default header text file will be erased "
                    "... this action cannot be undone.\r\n\r\nDo you want to continue?",
                    "Please confirm action...", mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes)
    return HeaderSaveOutcome::Declined;
  return Remove(ui, path);
}

void RecordDefaultHeader(bool hasText, Form& mainForm, Form* prefsForm, const std::string& prefsIniPath) {
  HeaderTextPresent = hasText ? 1 : 0;
  mainForm.SetEnabled(GadgetDefaultHeader, hasText);
  if (prefsForm) prefsForm->SetEnabled(GadgetPrefIncludeHeader, hasText);
  if (!hasText) {
    mainForm.SetState(GadgetDefaultHeader, 0);
    if (prefsForm) prefsForm->SetState(GadgetPrefIncludeHeader, 0);
    PrefIncludeHeader = 0;
  }
  WriteSetting(settings::HeaderTextSaved, hasText ? "1" : "0", prefsIniPath);
  if (!hasText) WriteSetting(settings::IncludeHeader, "0", prefsIniPath);
}

HeaderSavedNote HeaderSavedMessage(HeaderMode mode, bool hasText) {
  if (mode == HeaderMode::Default) return {"Your changes have been saved.", "Default Header Text updated"};
  if (!hasText) return {};
  return {"Your changes have been saved to a temporary file for use during this session.\r\n\r\n"
          "To save this Custom Header permanently you will have to save the Customer data before starting a new "
          "schedule or exiting the program.",
          "Custom Header Text saved"};
}
