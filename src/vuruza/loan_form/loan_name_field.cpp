// The borrower's name at the head of the loan form: free text but for the
// double quote, which the data file cannot hold.
#include <QLineEdit>

#include <string>

#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "unstorable_text.h"

int OnBorrowerNameEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  Form& form = *LoanForm();
  switch (event.EventCode) {
    case EventFocus:
      Program.IgnoreLostFocus = false;
      Program.LastFocusGadget = GadgetLoanName;
      Shell()->window.SetStatusText("Enter the borrower's name");
      form.SelectAllText(GadgetLoanName);
      break;
    case EventChar:
      if (event.WParam == '\r') {
        form.SetFocus(GadgetLoanAmount);
        return 0;
      }
      if (event.WParam == '"') {
        const GadgetId back = static_cast<GadgetId>(Program.LastFocusGadget);
        Program.IgnoreLostFocus = true;
        AskUser("The double-quote character cannot be used in this field.", "Please note...",
                mb::Ok | mb::IconInformation);
        ReturnFocusTo(back);
        if (auto* edit = qobject_cast<QLineEdit*>(GadgetWidget(back))) edit->end(false);
        return 0;
      }
      break;
    case EventContextMenu: return 0;
    case EventLostFocus: {
      // Left for clearing, the name is only compared: a character the data
      // file cannot hold is refused when the loan is saved.
      const bool clearing = LeftForClearing();
      if (Program.IgnoreLostFocus && !clearing) {
        Program.IgnoreLostFocus = false;
        break;
      }
      Program.IgnoreLostFocus = false;
      if (QuitRequested || (!clearing && !StorableFieldText(GadgetLoanName))) break;
      const std::string name = form.Text(GadgetLoanName);
      if (name != OpenedLoanName) {
        Session.DataModified = true;
        Shell()->engine.updateCommandStates();
        form.SetText(GadgetBorrowerName, name);
      }
      break;
    }
  }
  return EventPassThrough;
}
