#include "first_step.h"

#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "converter_controls.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "gadget_registry.h"
#include "main_window.h"

namespace {

bool OptionSelected(int id) {
  const auto* option = Gadget<QRadioButton>(id);
  return option != nullptr && option->isChecked();
}

void HideCompleteText() {
  if (QWidget* complete = GadgetWidget(GadgetCompleteText)) complete->hide();
}

}  // namespace

void ShowFirstStep() {
  auto* start = Gadget<QPushButton>(GadgetStartButton);
  if (OptionSelected(GadgetSingleFileOption)) {
    Converter.ConverterStep = 1;
    if (start == nullptr) return;
    start->setText("&Select a file to convert");
    start->setToolTip(" Select an old *.VNX data file and the location for the new (converted) file ");
  } else {
    Converter.ConverterStep = 0;
    if (start == nullptr) return;
    start->setText("&Select file locations");
    start->setToolTip(" Select the locations for the old and new (converted) files ");
  }
}

void PromptAllFiles() {
  if (!OptionSelected(GadgetAllFilesOption)) return;
  ShowFirstStep();
  SetInstructions(AllFilesInstructions(false));
  HideCompleteText();
}

void PromptSingleFile() {
  if (!OptionSelected(GadgetSingleFileOption)) return;
  ShowFirstStep();
  SetInstructions(SingleFileInstructions());
  HideCompleteText();
}
