// "Amortization Header Text": the lender's default header ("Default", over the
// preferences window) or the loan's own ("Custom", over the main window).
#include "header_text_window.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <cstdint>

#include "design_geometry.h"
#include "editor_dialog.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_popup_help.h"
#include "file_queries.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_layout.h"
#include "header_text_state.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box.h"
#include "preferences.h"
#include "preferences_window.h"
#include "program_modes.h"
#include "program_state.h"
#include "qt_form.h"
#include "qt_ui.h"
#include "ui.h"
#include "window_helpers.h"
#include "whole_number.h"

int HeaderEditorDefaultMode = 0;
int HeaderEditorChanged = 0;
int HeaderEditorDone = 0;
int HeaderEditorBlock = 0;
std::string HeaderEditorOldText;

namespace {

constexpr int kHeaderClientWidth = 552, kHeaderClientHeight = 585;
constexpr int kHeaderEditorTopic = 550, kHeaderSaveTopic = 555, kHeaderLoadTopic = 560, kHeaderHelpTopic = 565,
              kHeaderCancelTopic = 570;

// The engine's questions about the header file, asked over the editor.
class HeaderEditorQtUi : public QtUi {
 public:
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    return AskOverHeaderEditor(text, title, flags);
  }
};

// "[FYI: Your current 'PDF format' default font setting is 10 pt. Arial]".
std::string FontReminder(bool defaultMode) {
  QtForm form;
  const bool pdf = form.State(defaultMode ? GadgetPrefPdfFormat : GadgetUsePdf) == 1;
  const double size = pdf ? PrefPdfSize : PrefReportSize;
  return std::string("[FYI: Your current ") + (pdf ? "'PDF format'" : "'Internal format'") +
         " default font setting is " + WholeNumberText(static_cast<int64_t>(std::lround(size))) + " pt. " +
         (pdf ? PrefPdfFont : PrefReportFont) + "]";
}

void FillHeaderTextHelp() {
  HelpIdTable.assign(11, {0, 0});
  for (int block = 0; block < HeaderBlockCount; ++block)
    HelpIdTable[1 + block] = {HdrEditor(block), kHeaderEditorTopic};
  HelpIdTable[6] = {GadgetHdrSave, kHeaderSaveTopic};
  HelpIdTable[7] = {GadgetHdrLoadDefault, kHeaderLoadTopic};
  HelpIdTable[8] = {GadgetHdrHelp, kHeaderHelpTopic};
  HelpIdTable[9] = {GadgetHdrCancel, kHeaderCancelTopic};
}

void BindHeaderText(QWidget& window) {
  for (int block = 0; block < HeaderBlockCount; ++block) {
    for (int code : {EventFocus, EventSelectionChanged, EventChar, EventLostFocus}) {
      SetEventHandler(GadgetWidget(HdrFontList(block)), code, OnHeaderFontChanged);
      SetEventHandler(GadgetWidget(HdrSizeList(block)), code, OnHeaderSizeChanged);
    }
    for (int tool = ToolBold; tool <= ToolRight; ++tool)
      SetEventHandler(&window, EventCommand, OnHeaderToolCommand, HdrToolCommand(block, static_cast<HdrTool>(tool)));
    SetEventHandler(&window, EventCommand, OnHeaderDeleteText, MenuHdrDelete1 + block);
    for (int code : {EventFocus, EventChar, EventLostFocus, EventContextMenu})
      SetEventHandler(GadgetWidget(HdrEditor(block)), code, OnHeaderEditorKey);
  }
  for (int button : {GadgetHdrSave, GadgetHdrLoadDefault, GadgetHdrHelp, GadgetHdrCancel})
    for (int code : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(button), code, OnHeaderButton);
  TakeHeaderBlockPastes();
}

// The path the editor opens with; empty when the blocks start as defaults.
std::string PathToLoad(bool defaultMode) {
  const std::string defaultFile = DefaultHeaderPath(Program.ProgramFolder);
  const bool defaultExists = FileExists(defaultFile) != 0;
  if (defaultMode) {
    GadgetWidget(GadgetHdrLoadDefault)->setEnabled(false);
    if (defaultExists) return defaultFile;
    PrefIncludeHeader = 0;
    HeaderTextPresent = 0;
    return "";
  }
  GadgetWidget(GadgetHdrLoadDefault)->setEnabled(defaultExists);
  const std::string custom = TempHeaderPath(Program.ProgramFolder);
  return FileExists(custom) != 0 ? custom : "";
}

}  // namespace

Ui* HeaderEditorUi() {
  static HeaderEditorQtUi ui;
  return &ui;
}

int AskOverHeaderEditor(const std::string& text, const std::string& title, int flags) {
  QWidget* window = WindowWidget(WindowHeaderText);
  const int answer = ShowMessageBox(window, text, title, flags);
  if (window && window->isVisible()) window->activateWindow();
  return answer;
}

void FocusHdr(int gadget) {
  if (QWidget* widget = GadgetWidget(gadget); widget && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void MarkHeaderChanged() {
  HeaderEditorChanged = 1;
  if (QWidget* save = GadgetWidget(GadgetHdrSave)) save->setEnabled(true);
}

void EndHeaderEditor() {
  HeaderEditorDone = 1;
  if (auto* window = dynamic_cast<EditorDialog*>(WindowWidget(WindowHeaderText))) window->End();
}

bool HeaderLostFocusCounts() {
  const QWidget* window = WindowWidget(WindowHeaderText);
  return window && window->isActiveWindow() && HeaderEditorDone == 0;
}

bool HeaderLeftForCancel() { return GadgetIdOf(QApplication::focusWidget()) == GadgetHdrCancel; }

int HeaderTextWindow() {
  const bool defaultMode = Session.FormParam == "Default";
  QWidget* owner = WindowWidget(defaultMode ? WindowPreferences : WindowMain);
  auto* window = new EditorDialog(GadgetHdrCancel);
  window->setWindowTitle("Amortization Header Text");
  window->setFixedSize(ScaledX(kHeaderClientWidth), ScaledY(kHeaderClientHeight));
  RegisterWindow(WindowHeaderText, window);
  window->PlaceOver(owner);
  HeaderEditorDefaultMode = defaultMode ? 1 : 0;
  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;

  BuildHeaderEditor(*window, FontReminder(defaultMode));
  FillHeaderTextHelp();
  BindHeaderText(*window);
  const std::string path = PathToLoad(defaultMode);
  if (path.empty()) LoadedHeaderBlocks.fill(DefaultHeaderBlock());
  window->Run(owner, [&path, suppressed] {
    LoadHeaderFile(path);
    Session.FormParam = FormParamValue::ModeIdle;
    Program.SuppressEvents = suppressed;
    GadgetWidget(HdrEditor(0))->setFocus(Qt::OtherFocusReason);
    HeaderEditorChanged = 0;
    HeaderEditorDone = 0;
  });
  return 0;
}
