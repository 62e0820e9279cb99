#include "cell_edit_access.h"

#include <string>

#include "cell_edit_texts.h"
#include "form_values.h"
#include "ids.h"
#include "message_box_codes.h"
#include "regular_payments.h"

CellEditAccess CellEditAccessFor(const Form& form, const AmortizationGrid& grid, int row, int column) {
  if (row < 0 || row >= form.ListRowCount(GadgetScheduleGrid) || column < 1 || column > 8)
    return CellEditAccess::Ignored;
  if (column == 4 || column == 8) return CellEditAccess::Calculated;
  const bool interestOnly = IsInterestOnlyPayment(grid, row, CountOf(form, GadgetInterestOnlyCount));
  if (!interestOnly) return CellEditAccess::Open;
  switch (column) {
    case 1: return CellEditAccess::AskInterestOnlyDate;
    case 2: return CellEditAccess::AskInterestOnlyRate;
    case 3: return CellEditAccess::AskInterestOnlyPayment;
    default: return CellEditAccess::InterestOnlyNote;
  }
}

RightClickOutcome AskAboutCellEdit(Ui& ui, CellEditAccess access) {
  const auto yes = [&ui](const std::string& question) {
    return ui.MessageBox(question, TitleInterestOnlyEdit, mb::YesNo | mb::IconQuestion) == mb::IdYes;
  };
  switch (access) {
    case CellEditAccess::Ignored: return RightClickOutcome::Nothing;
    case CellEditAccess::Calculated:
      ui.Beep();
      ui.MessageBox(TextCalculatedColumns, TitleCalculatedColumns, mb::Ok | mb::IconInformation);
      ui.ActivateMainWindow();
      return RightClickOutcome::Nothing;
    case CellEditAccess::Open: return RightClickOutcome::OpenEditor;
    case CellEditAccess::AskInterestOnlyDate:
      return yes(InterestOnlyDateQuestion()) ? RightClickOutcome::OpenEditor : RightClickOutcome::Nothing;
    case CellEditAccess::AskInterestOnlyRate:
      return yes(InterestOnlyRateQuestion()) ? RightClickOutcome::OpenEditor : RightClickOutcome::Nothing;
    case CellEditAccess::AskInterestOnlyPayment:
      ui.Beep();
      return yes(InterestOnlyPaymentQuestion()) ? RightClickOutcome::ChangeInterestOnlyPayment
                                                 : RightClickOutcome::Nothing;
    case CellEditAccess::InterestOnlyNote:
      ui.Beep();
      ui.MessageBox(InterestOnlyNote(), TitleInterestOnlyNote, mb::Ok | mb::IconInformation);
      return RightClickOutcome::Nothing;
  }
  return RightClickOutcome::Nothing;
}

bool ApplyToAllOffered(int column, bool fixedPrincipal) {
  switch (column) {
    case 2: case 6: case 7: return true;
    case 3: return !fixedPrincipal;
    case 5: return fixedPrincipal;
    default: return false;
  }
}
