#include "converter_actions.h"

#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <system_error>

#include "conversion_log.h"
#include "converter_controls.h"
#include "converter_help.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "event_binding.h"
#include "event_codes.h"
#include "first_step.h"
#include "gadget_registry.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "start_conversion.h"
#include "window_helpers.h"

namespace {

void SelectOption(int id) {
  if (auto* option = Gadget<QRadioButton>(id)) {
    option->setChecked(true);
    option->setFocus(Qt::ShortcutFocusReason);
  }
}

int StatusHint(const char* text) {
  SetStatusText(text);
  return EventPassThrough;
}

}  // namespace

void ResetConverterWindow() {
  SelectOption(GadgetAllFilesOption);
  if (auto* available = Gadget<QTreeWidget>(GadgetAvailableList)) available->clear();
  if (auto* converted = Gadget<QListWidget>(GadgetConvertedList)) {
    converted->clear();
    converted->setEnabled(false);
  }
  SetStatusText("Choose the type of conversion to perform & click 'Select' button to continue...");
  PromptAllFiles();
}

void ShowLogNotice(bool closing) {
  if (!Converter.LogWritten) return;
  const std::string log = ConversionLog::PathIn(Converter.ProgramFolder);
  std::error_code error;
  const bool exists = std::filesystem::is_regular_file(log, error);
  if (!exists || (!closing && std::filesystem::file_size(log, error) == 0)) return;
  ShowMessageBox(WindowWidget(WindowConverter), LogNoticeText(log, closing), "For your information...",
                 mb::Ok | mb::IconInformation);
}

void LeaveConverter() {
  Converter.ConverterQuit = true;
  QApplication::quit();
}

void BindConverterWindow(QWidget* window) {
  SetEventHandler(GadgetWidget(GadgetStartButton), EventFocus,
                  [](EventRecord&) { return StartConversion(EventFocus); });
  SetEventHandler(GadgetWidget(GadgetStartButton), EventClick,
                  [](EventRecord&) { return StartConversion(EventClick); });
  SetEventHandler(GadgetWidget(GadgetResetButton), EventFocus, [](EventRecord&) {
    return StatusHint("Click to clear all selections and reset to startup 'defaults'");
  });
  SetEventHandler(GadgetWidget(GadgetResetButton), EventClick, [](EventRecord&) {
    ResetConverterWindow();
    return EventPassThrough;
  });
  SetEventHandler(GadgetWidget(GadgetCancelButton), EventFocus,
                  [](EventRecord&) { return StatusHint("Click to discard all and exit this program"); });
  SetEventHandler(GadgetWidget(GadgetCancelButton), EventClick, [](EventRecord&) {
    ShowLogNotice();
    LeaveConverter();
    return EventPassThrough;
  });
  SetEventHandler(GadgetWidget(GadgetAllFilesOption), EventClick, [](EventRecord&) {
    PromptAllFiles();
    return EventPassThrough;
  });
  SetEventHandler(GadgetWidget(GadgetSingleFileOption), EventClick, [](EventRecord&) {
    PromptSingleFile();
    return EventPassThrough;
  });
  // Empty, the list of available files has nothing to show the focus on: it
  // passes the focus on, the way it came, until it holds files to tick.
  SetEventHandler(GadgetWidget(GadgetAvailableList), EventFocus, [](EventRecord& r) {
    auto* available = qobject_cast<QTreeWidget*>(r.Window);
    if (available && available->topLevelItemCount() == 0 && r.Data1 > 0) PassFocusOn(r);
    return EventPassThrough;
  });
  // The converted list only shows; it never keeps a highlight or the focus.
  const auto leaveConvertedList = [](EventRecord&) {
    if (auto* converted = Gadget<QListWidget>(GadgetConvertedList)) converted->clearSelection();
    if (QWidget* cancel = GadgetWidget(GadgetCancelButton)) cancel->setFocus(Qt::OtherFocusReason);
    return 0;
  };
  SetEventHandler(GadgetWidget(GadgetConvertedList), EventFocus, leaveConvertedList);
  SetEventHandler(GadgetWidget(GadgetConvertedList), EventButtonDown, leaveConvertedList);
  SetEventHandler(window, EventClose, [](EventRecord&) {
    // Leaving by Cancel closes the window as the application quits: the
    // notice has been shown already.
    if (!Converter.ConverterQuit) ShowLogNotice(true);
    LeaveConverter();
    return EventPassThrough;
  });
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
  help->setContext(Qt::WindowShortcut);
  QObject::connect(help, &QShortcut::activated, [] { OpenConverterHelp(); });
}
