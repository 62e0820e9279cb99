#include "schedule_edit.h"

#include "colours.h"
#include "date_text.h"
#include "ids.h"
#include "loan_messages.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "money_text.h"
#include "number_text.h"
#include "schedule_limits.h"
#include "schedule_list_colours.h"

// ValLocale drops the thousands separators itself.
double CellNumber(const std::string& text) { return ValLocale(text); }

double RepeatedCellNumber::Of(const std::string& text) {
  if (!read_ || text != text_) {
    number_ = CellNumber(text);
    text_ = text;
    read_ = true;
  }
  return number_;
}

std::string StandardText(double amount) { return MoneyText(amount); }

void ShowRowStatusAfresh(Form& form, const AmortizationGrid& grid, int row) {
  // A plain status clears the row itself.
  if (StatusCode(grid[row][ColStatus]) > 0) {
    for (int column = 1; column <= 8; ++column)
      form.ClearListCellColour(GadgetScheduleGrid, row, column);
    form.SetListRowColour(GadgetScheduleGrid, row, palette::Black, palette::White);
  }
  ShowRowStatus(form, grid, row);
}

std::string PaymentBelowInterestText(const std::string& dueDate, const std::string& payment,
                                     const std::string& interest) {
  return "The current scheduled payment for " + dueDate + " (" + payment + ") is LESS than " +
         "the interest accrual (" + interest + ") " + "for the change you just made... \r\n\r\n" +
         "Do you want me to adjust the payment amount " + "to cover the accrued interest?";
}

std::string OverageBeyondInterestText(const std::string& dueDate, const std::string& overage) {
  return "The overage of " + overage + " carried to the " + dueDate +
         " payment is more than that payment's interest ... it cannot be deducted from it.\r\n\r\n" +
         "Please apply the difference to the Principal Balance instead.";
}

int AskOverPleaseWait(Ui& ui, const std::string& text, const std::string& title, int flags) {
  const bool waiting = ui.PleaseWaitOpen();
  if (waiting) ui.SetPleaseWaitOnTop(false);
  const int answer = ui.MessageBox(text, title, flags);
  if (waiting) ui.SetPleaseWaitOnTop(true);
  return answer;
}

void ShowContractDateInvalid(Ui& ui) {
  AskOverPleaseWait(ui, MsgContractDateInvalid, TitleCheckDates, mb::Ok | mb::IconExclamation);
}

void StopScheduleEdit(Workbench& bench, const ScheduleSnapshot& before, const std::string& text,
                      const std::string& title, int icon) {
  Ui& ui = bench.ui;
  AskOverPleaseWait(ui, text, title, mb::Ok | icon);
  RestoreScheduleSnapshot(bench, before);
  bench.engine.state.WorkDate = TextToDate(bench.form.Text(GadgetFirstPaymentDate), UserDateMask);
  ui.ClosePleaseWait();
  ui.SetCursorShape(CursorShape::Normal);
}

void StopAmountsBeyondRange(Workbench& bench, const ScheduleSnapshot& before, int payment) {
  StopScheduleEdit(bench, before, AmountsBeyondRangeText(payment), TitleError, mb::IconStop);
}
