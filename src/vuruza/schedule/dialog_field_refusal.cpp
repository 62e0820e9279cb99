#include "dialog_field_refusal.h"

#include <QWidget>

#include "gadget_registry.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "program_state.h"

void RefuseDialogField(int window, int field, const std::string& text) {
  Program.IgnoreLostFocus = true;
  Shell()->ui.MessageBox(text, IllegalEntryTitle, mb::Ok | mb::IconStop);
  if (QWidget* dialog = WindowWidget(window)) dialog->activateWindow();
  Program.IgnoreLostFocus = true;
  if (QWidget* control = GadgetWidget(field)) control->setFocus(Qt::OtherFocusReason);
  Program.IgnoreLostFocus = false;
}
