#include "confirm_recalc.h"

#include <string>

#include "colours.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_colours.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "program_state.h"
#include "recalc_question.h"
#include "schedule_grid.h"

namespace {

constexpr int kQuestion = mb::YesNo | mb::IconQuestion | mb::DefButton2;

void DiscardSchedule(MainShell& shell) {
  Form& form = shell.form;
  Program.GridModified = false;
  Program.SaveModifiedSchedule = false;
  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;
  form.ClearList(GadgetScheduleGrid);
  form.SetText(GadgetGridCaption, CaptionSchedule);
  form.SetColours(GadgetFirstPaymentDate, ColorDefault, ColorKeep);
  form.SetColours(GadgetOddDays, ColorDefault, ColorKeep);
  Program.SuppressEvents = suppressed;
  shell.engine.state.ScheduleGrid = AmortizationGrid{};
  Session.DataModified = true;
  shell.engine.updateCommandStates();
}

}  // namespace

int ConfirmRecalc() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  if (!Program.GridModified && shell.engine.state.ScheduleGrid.HighestRow() == 0) return 0;

  Program.IgnoreLostFocus = true;
  if (AskUser(RecalcQuestion(Program.GridModified), RecalcQuestionTitle, kQuestion) != mb::IdYes) return 1;
  DiscardSchedule(shell);

  const std::string payment = form.Text(GadgetPeriodicPayment);
  if (Program.LastFocusGadget != GadgetPeriodicPayment && form.State(GadgetCalcIfZero) == 1 &&
      ValLocale(StripThousands(payment)) != 0) {
    Program.IgnoreLostFocus = true;
    if (AskUser(RecalcPaymentQuestion(payment), RecalcPaymentTitle, kQuestion) == mb::IdYes)
      form.SetText(GadgetPeriodicPayment, ZeroEntryText(MoneyMask));
  }
  return 0;
}
