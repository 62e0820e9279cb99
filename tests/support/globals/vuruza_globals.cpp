// The main program's state, its windows' working values and the hooks the
// tests set, put back after each test.
#include "calendar_window.h"
#include "chg_int_only_handlers.h"
#include "default_comments_state.h"
#include "field_popup_help.h"
#include "field_protocol.h"
#include "file_commands.h"
#include "header_options.h"
#include "header_text_state.h"
#include "ins_pymt_handlers.h"
#include "pdf_viewer.h"
#include "preference_choosers.h"
#include "preferences_window.h"
#include "program_globals_guard.h"
#include "program_state.h"
#include "report_paper.h"
#include "tab_changes.h"

namespace {

const bool kVuruzaStateKept =
    ProgramGlobalsGuard::Keep(Program, Session, QuitRequested, PrefsIniPath, RegistryKeyName, ReportTabLayoutPending,
                              MainWindowWidth, MainWindowHeight, ScaleX, ScaleY, PreviousTab, RunHeaderTextWindow);
const bool kVuruzaWindowsKept = ProgramGlobalsGuard::Keep(
    ClearCancelled, ClearClickFromNew, RecalcDeclined, OpenedLoanName, HelpIdTable, PopupHelpOpen, HelpReturnGadget,
    LoadedHeaderBlocks, HeaderEditorDefaultMode, HeaderEditorChanged, HeaderEditorDone, HeaderEditorBlock,
    HeaderEditorOldText, PrefsWindowDone, PrefsShownSection, PopupPosX, PopupPosY, DefCommentRows,
    DefCommentsFocusGadget, DefCommentsOldText, DefCommentsOldBold, DefCommentsChanged, DefCommentsDone, InsPymtState,
    IntOnlyFocus, IntOnlyScheduled);
const bool kVuruzaHooksReset = ProgramGlobalsGuard::ResetAfterEachTest([] {
  SetPdfViewerLauncher({});
  ForgetPdfViewerRuns();
  ForgetReportPaper();
  SetPrefsFontChooser(nullptr);
  SetPrefsFileDialogs(nullptr);
});

}  // namespace
