// The header editor's lists, toolbar commands and block editors.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdint>
#include <string>

#include "beep.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_state.h"
#include "ids.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "pasted_text.h"
#include "plain_text_editor.h"
#include "program_state.h"
#include "text_scan.h"
#include "unstorable_text.h"
#include "whole_number.h"

namespace {

// The list that last got the focus, and its selected index then.
struct RememberedList {
  int gadget = 0;
  int index = -1;
};
RememberedList g_fontList, g_sizeList;

int64_t ValueOf(const std::string& field) { return LeadingWholeNumber(field); }

// Moves on from a list to its block's editor, as the Tab keys would.
void ListMovesOn(int block, bool fontList) {
  QComboBox* list = HdrListWidget(fontList ? HdrFontList(block) : HdrSizeList(block));
  const QString item = list->currentText();
  if (list->currentIndex() >= 0) {
    if (fontList) SetBlockFontName(block, item.toStdString());
    else SetBlockFontSize(block, item.toInt());
  }
  FocusHdr(HdrEditor(block));
}

int OnList(EventRecord& event, bool fontList) {
  if (Program.SuppressEvents) return EventPassThrough;
  const int gadget = GadgetIdOf(event.Window);
  const int block = gadget - (fontList ? GadgetHdrFont1 : GadgetHdrSize1);
  QComboBox* list = HdrListWidget(gadget);
  RememberedList& remembered = fontList ? g_fontList : g_sizeList;
  switch (event.EventCode) {
    case EventFocus: remembered = {gadget, list->currentIndex()}; break;
    case EventSelectionChanged: ListMovesOn(block, fontList); break;
    case EventChar:
      if (event.WParam == '\r') {
        ListMovesOn(block, fontList);
        return 0;
      }
      if (event.WParam == 27) {
        list->hidePopup();
        if (remembered.gadget == gadget && remembered.index >= 0) list->setCurrentIndex(remembered.index);
        ListMovesOn(block, fontList);
        return 0;
      }
      break;
    case EventLostFocus: {
      if (!HeaderLostFocusCounts()) break;
      const std::string& loaded = LoadedHeaderBlocks[block][fontList ? HeaderFont : HeaderSize];
      if (list->currentText().toStdString() != loaded) MarkHeaderChanged();
      break;
    }
  }
  return EventPassThrough;
}

void StyleClicked(int block, HdrTool tool) {
  FocusHdr(HdrEditor(block));
  int flags = 0;
  if (HdrToolAction(block, ToolBold)->isChecked()) flags |= 1;
  if (HdrToolAction(block, ToolItalic)->isChecked()) flags |= 2;
  if (HdrToolAction(block, ToolUnderline)->isChecked()) flags |= 4;
  SetBlockStyle(block, flags);
  const int pressed = HdrToolAction(block, tool)->isChecked() ? 1 : 0;
  const int field = HeaderBold + (static_cast<int>(tool) - static_cast<int>(ToolBold));
  if (pressed != ValueOf(LoadedHeaderBlocks[block][field])) MarkHeaderChanged();
}

// The three alignment buttons act as one choice.
void AlignmentClicked(int block, HdrTool tool) {
  for (HdrTool each : {ToolLeft, ToolCentre, ToolRight}) HdrToolAction(block, each)->setChecked(each == tool);
  FocusHdr(HdrEditor(block));
  ApplyToolbarAlignment(block);
  if (tool - ToolLeft != ValueOf(LoadedHeaderBlocks[block][HeaderAlignment])) MarkHeaderChanged();
}

void CaretToStart(QTextEdit* editor) {
  QTextCursor cursor = editor->textCursor();
  cursor.movePosition(QTextCursor::Start);
  editor->setTextCursor(cursor);
}

int EditorTyped(const EventRecord& event, int block) {
  QTextEdit* editor = HdrEditorWidget(block);
  switch (event.WParam) {
    case '\t':
      // Shift+Tab goes back as the editor's own focus chain has it.
      if (event.Data1 == KeyWithShift) return EventPassThrough;
      [[fallthrough]];
    case '\r':
      CaretToStart(editor);
      FocusHdr(HdrEditor((block + 1) % HeaderBlockCount));
      return 0;
    case 27:
      editor->setPlainText(QString::fromStdString(HeaderEditorOldText));
      FocusHdr(HdrEditor(block));
      editor->selectAll();
      return 0;
    case '~': BeepAsterisk(); return 0;
    default: return EventPassThrough;
  }
}

// What a typed block refuses ("~", control characters) is left out of a
// pasted one with the beep.
void PasteIntoBlock(int block, const QString& text) {
  const PastedText pasted = AsTyped(text, "~");
  HdrEditorWidget(block)->insertPlainText(pasted.kept);
  if (!pasted.refused.isEmpty()) BeepAsterisk();
}

// The text as the file will hold it: one line, trimmed, without "~".
void EditorLeft(int block) {
  if (!HeaderLostFocusCounts()) return;
  QTextEdit* editor = HdrEditorWidget(block);
  const std::string shown = editor->toPlainText().toStdString();
  const std::string text = StorableHeaderText(shown);
  if (HeaderLeftForCancel()) {
    if (text != LoadedHeaderBlocks[block][HeaderText]) MarkHeaderChanged();
    return;
  }
  if (text != shown) {
    const bool suppressed = Program.SuppressEvents;
    Program.SuppressEvents = true;
    editor->setPlainText(QString::fromStdString(text));
    Program.SuppressEvents = suppressed;
    ApplyToolbarAlignment(block);
  }
  if (text != LoadedHeaderBlocks[block][HeaderText]) MarkHeaderChanged();
  // Save checks every block itself.
  const bool toSave = QApplication::focusWidget() == GadgetWidget(GadgetHdrSave);
  if (const std::string refusal = UnstorableTextMessage(text); !refusal.empty() && !toSave) {
    AskOverHeaderEditor(refusal, IllegalEntryTitle, mb::Ok | mb::IconStop);
    FocusHdr(HdrEditor(block));
  }
}

}  // namespace

int OnHeaderFontChanged(EventRecord& event) { return OnList(event, true); }
int OnHeaderSizeChanged(EventRecord& event) { return OnList(event, false); }

int OnHeaderToolCommand(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  int block = 0;
  HdrTool tool = ToolBold;
  if (!HdrToolOfCommand(event.Data2, block, tool)) return EventPassThrough;
  if (tool <= ToolUnderline) StyleClicked(block, tool);
  else AlignmentClicked(block, tool);
  return EventPassThrough;
}

int OnHeaderDeleteText(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  const int block = event.Data2 - MenuHdrDelete1;
  if (block < 0 || block >= HeaderBlockCount) return EventPassThrough;
  QTextEdit* editor = HdrEditorWidget(block);
  if (!textkit::Trim(editor->toPlainText().toStdString()).empty() &&
      AskOverHeaderEditor("Are you sure you want to clear all text in this block?", "Please confirm action...",
                          mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes) {
    FocusHdr(HdrEditor(block));
    return EventPassThrough;
  }
  editor->clear();
  FocusHdr(HdrEditor(block));
  ApplyToolbarAlignment(block);
  if (!LoadedHeaderBlocks[block][HeaderText].empty()) MarkHeaderChanged();
  return EventPassThrough;
}

void TakeHeaderBlockPastes() {
  for (int block = 0; block < HeaderBlockCount; ++block)
    if (auto* editor = qobject_cast<PlainTextEditor*>(HdrEditorWidget(block)))
      editor->TakePastesWith([block](const QString& text) { PasteIntoBlock(block, text); });
}

int OnHeaderEditorKey(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  const int block = GadgetIdOf(event.Window) - GadgetHdrText1;
  QTextEdit* editor = HdrEditorWidget(block);
  switch (event.EventCode) {
    case EventFocus: {
      HeaderEditorBlock = HdrEditor(block);
      HeaderEditorOldText = std::string(textkit::Trim(editor->toPlainText().toStdString()));
      QTextCursor cursor = editor->textCursor();
      cursor.clearSelection();
      editor->setTextCursor(cursor);
      editor->verticalScrollBar()->setValue(0);
      break;
    }
    case EventChar: return EditorTyped(event, block);
    case EventLostFocus: EditorLeft(block); break;
    case EventContextMenu: return 0;
  }
  return EventPassThrough;
}
