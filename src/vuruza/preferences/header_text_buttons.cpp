// The header editor's buttons: Save, Load default text, Help and Cancel.
#include <QAbstractButton>

#include <string>

#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_save.h"
#include "header_text_state.h"
#include "help_calls.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "preferences_window.h"
#include "program_modes.h"
#include "program_state.h"
#include "unstorable_text.h"
#include "window_helpers.h"

namespace {

void SaveClicked() {
  if (HeaderEditorChanged == 0) {
    AskOverHeaderEditor("There are no changes to save...\r\n\r\n... click the Cancel button to close this window.",
                        "Please note...", mb::Ok | mb::IconInformation);
    FocusHdr(GadgetHdrCancel);
    return;
  }
  const HeaderMode mode = HeaderEditorDefaultMode == 1 ? HeaderMode::Default : HeaderMode::Custom;
  const HeaderBlocks blocks = HeaderBlocksOnScreen();
  // Saved, a character the file cannot hold would come back as "?".
  for (int block = 0; block < HeaderBlockCount; ++block) {
    const std::string refusal = UnstorableTextMessage(blocks[block][HeaderText]);
    if (refusal.empty()) continue;
    AskOverHeaderEditor(refusal, IllegalEntryTitle, mb::Ok | mb::IconStop);
    FocusHdr(HdrEditor(block));
    return;
  }
  const HeaderSaveOutcome outcome = SaveHeaderFile(mode, blocks, Program.ProgramFolder, *HeaderEditorUi());
  // Kept by the user, or not written: the editor stays open with what it shows.
  if (outcome == HeaderSaveOutcome::Declined || outcome == HeaderSaveOutcome::Failed) {
    FocusHdr(HdrEditor(0));
    return;
  }
  const bool hasText = HeaderHasText(blocks);
  if (mode == HeaderMode::Default && Shell())
    RecordDefaultHeader(hasText, Shell()->form, WindowWidget(WindowPreferences) ? &PrefsForm() : nullptr,
                        PrefsIniPath);
  const HeaderSavedNote note = HeaderSavedMessage(mode, hasText);
  if (!note.text.empty()) AskOverHeaderEditor(note.text, note.title, mb::Ok | mb::IconInformation);
  if (mode == HeaderMode::Custom) Session.FormParam = FormParamValue::ModeSaved;
  HeaderEditorChanged = 0;
  EndHeaderEditor();
}

void LoadDefaultClicked() {
  if (HeaderEditorChanged == 1) {
    if (AskOverHeaderEditor("Discard all text/changes?", "Please confirm action...",
                            mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes) {
      FocusHdr(HdrEditor(0));
      return;
    }
    HeaderEditorChanged = 0;
  }
  LoadHeaderFile(DefaultHeaderPath(Program.ProgramFolder));
}

void CancelClicked() {
  if (HeaderEditorChanged == 1) {
    if (AskOverHeaderEditor("You have not saved your current changes...\r\n\r\n"
                            "Do you really want to exit without saving the current data?",
                            "Please confirm action", mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes) {
      FocusHdr(HdrEditor(0));
      return;
    }
    HeaderEditorChanged = 0;
  }
  Session.FormParam = FormParamValue::ModeCancel;
  EndHeaderEditor();
}

}  // namespace

int OnHeaderButton(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  switch (event.EventCode) {
    case EventChar:
      if (event.WParam != '\r') break;
      ClickButton(event.Window);
      return 0;
    case EventClick:
      switch (GadgetIdOf(event.Window)) {
        case GadgetHdrSave: SaveClicked(); break;
        case GadgetHdrLoadDefault: LoadDefaultClicked(); break;
        case GadgetHdrHelp: OpenHelpTopic("AmortHdrTxt.htm"); break;
        case GadgetHdrCancel: CancelClicked(); break;
      }
      break;
  }
  return EventPassThrough;
}
