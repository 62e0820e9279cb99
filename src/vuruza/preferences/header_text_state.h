#pragma once
// What the header-text editor's procedures share while it runs: its controls
// by block, the editing state, and the loaded blocks changes are counted against.
#include <QAction>

#include <string>

#include "event_binding.h"
#include "header_text_file.h"
#include "ids.h"

class QAction;
class QComboBox;
class QTextEdit;

// Block b (0-3): font list 725 + b, size list 729 + b, editor 733 + b.
GadgetId HdrFontList(int block);
GadgetId HdrSizeList(int block);
GadgetId HdrEditor(int block);
QTextEdit* HdrEditorWidget(int block);
QComboBox* HdrListWidget(int list);  // a font or size list
// The block's toolbar commands: bold, italic, underline, left, centre, right
// (MenuHdrBold1 + 6 b + 0 to 5), and Delete Text (MenuHdrDelete1 + b).
enum HdrTool { ToolBold, ToolItalic, ToolUnderline, ToolLeft, ToolCentre, ToolRight };
int HdrToolCommand(int block, HdrTool tool);
QAction* HdrToolAction(int block, HdrTool tool);
void RegisterHdrToolAction(int block, HdrTool tool, QAction* action);
// The block and tool of a style or alignment command; false for other numbers.
bool HdrToolOfCommand(int command, int& block, HdrTool& tool);

extern HeaderBlocks LoadedHeaderBlocks;  // as last loaded: the reference for "changed"
extern int HeaderEditorDefaultMode;      // 1 Default mode, 0 Custom mode
extern int HeaderEditorChanged;
extern int HeaderEditorDone;
extern int HeaderEditorBlock;            // the editor that last got the focus
extern std::string HeaderEditorOldText;  // its trimmed text then

// Formatting of a block editor's whole text.
void SetBlockFontName(int block, const std::string& face);
void SetBlockFontSize(int block, int points);
void SetBlockStyle(int block, int flags);  // 1 bold, 2 italic, 4 underline
void SetBlockAlignment(int block, int alignment);  // 1 left, 2 right, 3 centre
// The alignment the block's toolbar shows, applied to its editor.
void ApplyToolbarAlignment(int block);

// The blocks as the controls show them, ready to be written.
HeaderBlocks HeaderBlocksOnScreen();
// Reads the file into LoadedHeaderBlocks and shows them; a blank path shows
// what LoadedHeaderBlocks holds. 0, or the answer of the message that reports
// a missing or unreadable file (nothing then changes).
int LoadHeaderFile(const std::string& path);

// The engine's Ui with its message boxes over the editor.
class Ui;
Ui* HeaderEditorUi();
// Asks or tells over the editor and gives it the activation back.
int AskOverHeaderEditor(const std::string& text, const std::string& title, int flags);
void FocusHdr(int gadget);
// HeaderEditorChanged := 1 and Save enabled.
void MarkHeaderChanged();
// HeaderEditorDone := 1 and the loop ends.
void EndHeaderEditor();
// True while a lost focus counts: the editor is the active window and it is
// not closing.
bool HeaderLostFocusCounts();
// The focus goes to Cancel: a block left for it is not tidied or refused, but
// what it holds counts as a change Cancel asks about.
bool HeaderLeftForCancel();

int OnHeaderFontChanged(EventRecord& event);
int OnHeaderSizeChanged(EventRecord& event);
int OnHeaderToolCommand(EventRecord& event);
int OnHeaderDeleteText(EventRecord& event);
int OnHeaderEditorKey(EventRecord& event);
// Text pasted or dropped into a block goes in as typed text does.
void TakeHeaderBlockPastes();
int OnHeaderButton(EventRecord& event);
