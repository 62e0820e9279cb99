#include "field_popup_help.h"

#include <QApplication>
#include <QPoint>
#include <QWidget>

#include <cstddef>

#include "gadget_registry.h"
#include "help_calls.h"
#include "help_viewer.h"
#include "program_state.h"

std::vector<HelpIdPair> HelpIdTable(2);
int32_t PopupHelpOpen = 0;
int32_t HelpReturnGadget = -9;

int32_t PopupTopicOf(int gadget) {
  for (size_t p = 1; p < HelpIdTable.size() && HelpIdTable[p].control != 0; ++p)
    if (HelpIdTable[p].control == gadget) return HelpIdTable[p].topic;
  return 0;
}

bool ShowFieldPopupHelp(QWidget* control) {
  const int focused = GadgetIdOf(QApplication::focusWidget());
  HelpReturnGadget = focused > 0 ? focused : -9;
  const int32_t topic = PopupTopicOf(GadgetIdOf(control));
  if (topic == 0 || !control) return false;
  const std::string book = Program.ProgramFolder.empty() ? kHelpBook : Program.ProgramFolder + "/" + kHelpBook;
  if (!ShowHelpPopup(book, topic, control->mapToGlobal(QPoint(0, control->height())))) return false;
  PopupHelpOpen = 1;
  return true;
}
