#include "schedule_list_colours.h"

#include <string>

#include "colours.h"
#include "ids.h"

void ShowRowStatus(Form& form, const AmortizationGrid& grid, int row) {
  const std::string& status = grid[row][ColStatus];
  const int code = StatusCode(status);
  const Colour colour = StatusColour(status);
  if (IsFlaggedRow(status)) {
    if (code == StatusInserted) {
      form.SetListRowColour(GadgetScheduleGrid, row, colour, palette::White);
    } else {
      int column = code > StatusRateAdjusted ? code - StatusRateAdjusted : code;
      form.SetListCellColour(GadgetScheduleGrid, row, column, colour, palette::White);
    }
  }
  if (code >= StatusRateAdjusted)
    form.SetListCellColour(GadgetScheduleGrid, row, 1, ColourRateAdjusted, palette::White);
  if (code <= 0) {
    for (int column = 1; column <= 8; ++column)
      form.ClearListCellColour(GadgetScheduleGrid, row, column);
    form.SetListRowColour(GadgetScheduleGrid, row, palette::Black, palette::White);
  }
}
