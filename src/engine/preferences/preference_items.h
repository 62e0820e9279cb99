#pragma once
// The fixed items of the preferences window's lists, with the number each
// carries: grid fonts, the two frequency lists (their PeriodsCode), the PDF
// font face, size (points) and weight, the fiscal year-end month and day, and
// the rows of the row-colour sample.
#include <string>
#include <vector>

#include "form.h"
#include "ids.h"

struct PreferenceItem {
  std::string text;
  int data;
};

// The items of one of the window's lists; empty for any other control.
const std::vector<PreferenceItem>& PreferenceItems(GadgetId list);
// The day list of a fiscal year-end month: "- day -", then "1" to its last day.
std::vector<PreferenceItem> FiscalDayItems(int days);
// The six rows of the row-colour sample, two cells each.
std::vector<std::vector<std::string>> RowSampleRows();

// Puts every list's items and the sample rows into a form that has none yet.
void AddPreferenceItems(Form& form);
