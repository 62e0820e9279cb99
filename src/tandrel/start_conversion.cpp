#include "start_conversion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <cstddef>
#include <string>

#include "converter_controls.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "date64.h"
#include "event_codes.h"
#include "file_name_items.h"
#include "first_step.h"
#include "gadget_registry.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "old_file_list.h"

namespace {

// Reported after every line of an old file: only a change is painted.
void SetProgress(int percent) {
  auto* bar = Gadget<QProgressBar>(GadgetProgressBar);
  if (bar == nullptr || bar->value() == percent) return;
  bar->setValue(percent);
  bar->repaint();
}

void EnableButtons(bool enabled) {
  for (int id : {GadgetStartButton, GadgetResetButton, GadgetCancelButton})
    if (QWidget* button = GadgetWidget(id)) button->setEnabled(enabled);
}

// The panel stands in for the instructions during a run: they are hidden
// meanwhile, so that nothing of them is painted over the panel.
void ShowPanel(bool shown) {
  if (QWidget* instructions = GadgetWidget(GadgetInstructions)) instructions->setVisible(!shown);
  QWidget* panel = GadgetWidget(GadgetInProcessPanel);
  if (panel == nullptr) return;
  panel->setVisible(shown);
  // Shown, it is not yet marked for painting as a whole.
  if (shown) panel->update();
}

// The run reaches the window through this; it paints what it changes at once,
// since the run keeps the event loop waiting until it ends.
class WindowConverterUi : public ConverterUi {
 public:
  // A question or notice about one file opens centred on the window, as its
  // other boxes do: the window keeps no column beside its questions, and a
  // box kept clear of the panel would stand past the window's edge.
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    return ShowMessageBox(WindowWidget(WindowConverter), text, title, flags);
  }
  void SetStatusText(const std::string& text) override { ::SetStatusText(text); }
  void SetProgress(int percent) override { ::SetProgress(percent); }
};

void ArmButton() {
  const int count = AvailableList() ? AvailableList()->topLevelItemCount() : 0;
  SetInstructions(ArmedInstructions(count, Converter.TargetFolder, Converter.ConverterStep == 0));
  SetStatusText("Click the 'Start file conversion' button to continue...");
  if (auto* start = Gadget<QPushButton>(GadgetStartButton)) {
    start->setText("&Start file conversion");
    start->setToolTip("Start converting the selected file(s)");
  }
  Converter.ConverterStep = 2;
}

bool AnyChecked() {
  const QTreeWidget* list = AvailableList();
  for (int i = 0; list && i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->checkState(0) == Qt::Checked) return true;
  return false;
}

// Nothing to convert: back to the first step of the mode.
void NothingToProcess(const char* text) {
  ShowMessageBox(WindowWidget(WindowConverter), text, "No files to process...",
                 mb::Ok | mb::IconExclamation);
  ShowFirstStep();
  if (Converter.ConverterStep == 1) PromptSingleFile();
  else PromptAllFiles();
  EnableButtons(true);
  Focus(GadgetStartButton);
}

void RunConversion() {
  QTreeWidget* list = AvailableList();
  if (list == nullptr || list->topLevelItemCount() == 0)
    return NothingToProcess("There are no files to process in the 'Available' list.");
  if (!AnyChecked())
    return NothingToProcess("There are no files selected (checked) in the 'Available' list.");

  EnableButtons(false);
  ShowPanel(true);
  // The run keeps the event loop waiting until it ends: the panel and the
  // disabled buttons are painted now (a repaint of the panel alone left its
  // text unpainted), with no input taken meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  std::vector<AvailableFile> files = AvailableFiles();
  WindowConverterUi ui;
  const ConversionResult result =
      ConvertFiles({Converter.ProgramFolder, Converter.TargetFolder, &Date64Now}, files, ui);
  ShowRunResult(files, result);
  SetProgress(0);
  if (result.ran == 1 && result.failed == 0 && result.notInUsFormat == 0 && result.wouldNotOpen == 0) {
    Converter.LogWritten = true;
    SetStatusText(result.incomplete > 0 ? "Conversion complete! Some files were incomplete: see the log."
                                        : "Conversion complete!");
    SetInstructions(CompletedRunText(result));
    if (QWidget* complete = GadgetWidget(GadgetCompleteText)) complete->show();
  } else if (result.ran == 1) {
    // Not complete: a failed or refused file must not be reported as converted.
    Converter.LogWritten = true;
    SetStatusText("Errors were encountered during conversion!");
    SetInstructions(RunWithErrorsInstructions(result));
  } else {
    SetStatusText("Errors were encountered during conversion!");
    SetInstructions(FailedRunInstructions());
  }
  ShowPanel(false);
  ShowFirstStep();
  EnableButtons(true);
  Focus(GadgetCancelButton);
}

}  // namespace

std::vector<AvailableFile> AvailableFiles() {
  std::vector<AvailableFile> files;
  const QTreeWidget* list = AvailableList();
  for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    files.push_back({ItemBytes(item), item->checkState(0) == Qt::Checked});
  }
  return files;
}

void ShowRunResult(const std::vector<AvailableFile>& files, const ConversionResult& result) {
  QTreeWidget* list = AvailableList();
  auto* converted = Gadget<QListWidget>(GadgetConvertedList);
  if (list == nullptr || converted == nullptr) return;
  for (size_t i = 0; i < files.size() && static_cast<int>(i) < list->topLevelItemCount(); ++i)
    list->topLevelItem(static_cast<int>(i))->setCheckState(0, files[i].checked ? Qt::Checked : Qt::Unchecked);
  // Shortened in the list (path_items.h), whole as the tip.
  for (size_t index : result.converted) {
    QListWidgetItem* item = FileItem(files[index].path, converted);
    item->setToolTip(item->text());
  }
  // From the highest index down, so the lower ones stay valid.
  if (result.ran == 1)
    for (auto it = result.converted.rbegin(); it != result.converted.rend(); ++it)
      delete list->takeTopLevelItem(static_cast<int>(*it));
  converted->setEnabled(converted->count() > 0);
}

int StartConversion(int eventCode) {
  if (eventCode == EventFocus) {
    SetStatusText(Converter.ConverterStep < 2
                      ? "Click to select the locations for the old and new (converted) files"
                      : "Click the 'Start file conversion' button to continue...");
    return EventPassThrough;
  }
  if (eventCode != EventClick) return EventPassThrough;
  if (QWidget* complete = GadgetWidget(GadgetCompleteText)) complete->hide();
  bool listed = false;
  switch (Converter.ConverterStep) {
    case 0:
      listed = ListOldDataFiles();
      Focus(GadgetStartButton);
      break;
    case 1:
      listed = AddSingleFile();
      Focus(GadgetStartButton);
      break;
    default:
      RunConversion();
      return EventPassThrough;
  }
  if (listed && AvailableList() && AvailableList()->topLevelItemCount() > 0) ArmButton();
  return EventPassThrough;
}
