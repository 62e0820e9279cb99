// The header editor's blocks on screen: whole-text formatting of each editor,
// and the blocks read into and out of the controls.
#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_state.h"
#include "ids.h"
#include "message_box_codes.h"
#include "text_scan.h"
#include "whole_number.h"

HeaderBlocks LoadedHeaderBlocks;

namespace {

std::array<std::array<QAction*, 6>, HeaderBlockCount> g_tools{};

bool Pressed(int block, HdrTool tool) {
  const QAction* action = HdrToolAction(block, tool);
  return action && action->isChecked();
}

void Press(int block, HdrTool tool, bool pressed) {
  if (QAction* action = HdrToolAction(block, tool)) action->setChecked(pressed);
}

void UpdateFont(int block, const std::function<void(QFont&)>& change) {
  QTextEdit* editor = HdrEditorWidget(block);
  if (!editor) return;
  QFont font = editor->font();
  change(font);
  editor->setFont(font);
  editor->document()->setDefaultFont(font);
}

// The first item whose text is exactly `text`; -1 for none.
int ItemOf(QComboBox* list, const std::string& text) {
  for (int i = 0; list && i < list->count(); ++i)
    if (list->itemText(i).toStdString() == text) return i;
  return -1;
}

void ShowBlock(int block, const HeaderBlock& fields) {
  QTextEdit* editor = HdrEditorWidget(block);
  editor->setPlainText(QString::fromStdString(fields[HeaderText]));
  QComboBox* fonts = HdrListWidget(HdrFontList(block));
  if (const int item = ItemOf(fonts, fields[HeaderFont]); item >= 0) {
    fonts->setCurrentIndex(item);
    SetBlockFontName(block, fields[HeaderFont]);
  }
  QComboBox* sizes = HdrListWidget(HdrSizeList(block));
  if (const int item = ItemOf(sizes, fields[HeaderSize]); item >= 0) {
    sizes->setCurrentIndex(item);
    SetBlockFontSize(block, static_cast<int>(LeadingWholeNumber(fields[HeaderSize])));
  }
  int flags = 0;
  const HdrTool styles[] = {ToolBold, ToolItalic, ToolUnderline};
  for (int s = 0; s < 3; ++s) {
    const bool on = LeadingWholeNumber(fields[HeaderBold + s]) == 1;
    Press(block, styles[s], on);
    if (on) flags |= 1 << s;
  }
  SetBlockStyle(block, flags);
  const int64_t alignment = LeadingWholeNumber(fields[HeaderAlignment]);
  for (int a = 0; a < 3; ++a) Press(block, static_cast<HdrTool>(ToolLeft + a), alignment == a);
  SetBlockAlignment(block, alignment == 0 ? 1 : alignment == 2 ? 2 : 3);
}

}  // namespace

GadgetId HdrFontList(int block) { return static_cast<GadgetId>(GadgetHdrFont1 + block); }
GadgetId HdrSizeList(int block) { return static_cast<GadgetId>(GadgetHdrSize1 + block); }
GadgetId HdrEditor(int block) { return static_cast<GadgetId>(GadgetHdrText1 + block); }
QTextEdit* HdrEditorWidget(int block) { return qobject_cast<QTextEdit*>(GadgetWidget(HdrEditor(block))); }
QComboBox* HdrListWidget(int list) { return qobject_cast<QComboBox*>(GadgetWidget(list)); }

int HdrToolCommand(int block, HdrTool tool) { return MenuHdrBold1 + 6 * block + tool; }
QAction* HdrToolAction(int block, HdrTool tool) { return g_tools[block][tool]; }
void RegisterHdrToolAction(int block, HdrTool tool, QAction* action) { g_tools[block][tool] = action; }

bool HdrToolOfCommand(int command, int& block, HdrTool& tool) {
  const int offset = command - MenuHdrBold1;
  if (offset < 0 || offset >= 6 * HeaderBlockCount) return false;
  block = offset / 6;
  tool = static_cast<HdrTool>(offset % 6);
  return true;
}

void SetBlockFontName(int block, const std::string& face) {
  UpdateFont(block, [&face](QFont& font) { font.setFamily(QString::fromStdString(face)); });
}

void SetBlockFontSize(int block, int points) {
  UpdateFont(block, [points](QFont& font) { font.setPointSize(points); });
}

void SetBlockStyle(int block, int flags) {
  UpdateFont(block, [flags](QFont& font) {
    font.setBold((flags & 1) != 0);
    font.setItalic((flags & 2) != 0);
    font.setUnderline((flags & 4) != 0);
    font.setStrikeOut(false);
  });
}

void SetBlockAlignment(int block, int alignment) {
  QTextEdit* editor = HdrEditorWidget(block);
  if (!editor) return;
  QTextOption option = editor->document()->defaultTextOption();
  option.setAlignment(alignment == 1 ? Qt::AlignLeft : alignment == 2 ? Qt::AlignRight : Qt::AlignHCenter);
  editor->document()->setDefaultTextOption(option);
}

void ApplyToolbarAlignment(int block) {
  SetBlockAlignment(block, Pressed(block, ToolLeft) ? 1 : Pressed(block, ToolRight) ? 2 : 3);
}

HeaderBlocks HeaderBlocksOnScreen() {
  HeaderBlocks blocks;
  for (int b = 0; b < HeaderBlockCount; ++b) {
    HeaderBlock& block = blocks[b];
    block[HeaderText] = StorableHeaderText(HdrEditorWidget(b)->toPlainText().toStdString());
    block[HeaderFont] = HdrListWidget(HdrFontList(b))->currentText().toStdString();
    block[HeaderSize] = HdrListWidget(HdrSizeList(b))->currentText().toStdString();
    block[HeaderBold] = Pressed(b, ToolBold) ? "1" : "0";
    block[HeaderItalic] = Pressed(b, ToolItalic) ? "1" : "0";
    block[HeaderUnderline] = Pressed(b, ToolUnderline) ? "1" : "0";
    // A damaged file may have left no alignment pressed; the block shows centred.
    block[HeaderAlignment] = Pressed(b, ToolLeft) ? "0" : Pressed(b, ToolRight) ? "2" : "1";
  }
  return blocks;
}

int LoadHeaderFile(const std::string& path) {
  if (!textkit::Trim(path).empty()) {
    HeaderBlocks read;
    const HeaderFileStatus status = ReadHeaderFile(path, read);
    if (status != HeaderFileStatus::Read)
      return AskOverHeaderEditor(std::string(status == HeaderFileStatus::Missing ? "Unable to locate the file '"
                                                                                 : "Unable to open the file '") +
                                     path + "' ...\r\n\r\nPlease investigate and try again.",
                                 "Error...", mb::Ok | mb::IconExclamation);
    LoadedHeaderBlocks = read;
  }
  for (int b = 0; b < HeaderBlockCount; ++b) ShowBlock(b, LoadedHeaderBlocks[b]);
  return 0;
}
