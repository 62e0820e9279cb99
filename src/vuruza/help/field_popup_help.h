#pragma once
// Field pop-up help of the dialogs: F1 on a control shows its short text from
// the help book's pop-up file, found through the table of (control, topic)
// pairs that the open dialog fills.
#include <cstdint>
#include <vector>

class QWidget;

struct HelpIdPair {
  int32_t control;  // gadget number
  int32_t topic;
};

// The open dialog's pairs, ended by (0, 0); position 0 stays unused.
extern std::vector<HelpIdPair> HelpIdTable;
// 1 from a pop-up until the dialog has taken back the click or key that closed it.
extern int32_t PopupHelpOpen;
// The control that had the focus when the pop-up was asked for; -9 for none.
extern int32_t HelpReturnGadget;

// The help request for `control` (F1 on the focused control): remembers the
// focused control and shows the control's pop-up under it. True when shown.
bool ShowFieldPopupHelp(QWidget* control);
// The table's topic for a gadget, 0 when it has none.
int32_t PopupTopicOf(int gadget);
