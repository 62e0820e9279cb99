#pragma once
// How the schedule list shows a grid row's status: an inserted row, or the cell
// an edit changed, in the status's colour; the rate of the first payment after
// a rate adjustment in magenta; a plain row black on white.
#include "form.h"
#include "schedule_grid.h"

// Colours list row `row` of the schedule list by its status code.
void ShowRowStatus(Form& form, const AmortizationGrid& grid, int row);
