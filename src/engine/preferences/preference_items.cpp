#include "preference_items.h"

#include <cstddef>
#include <initializer_list>
#include <map>

#include "fiscal_year_days.h"
#include "loan_terms.h"
#include "preference_rules.h"
#include "whole_number.h"

namespace {

std::vector<PreferenceItem> Numbered(std::initializer_list<const char*> texts) {
  std::vector<PreferenceItem> items;
  for (const char* text : texts) items.push_back({text, static_cast<int>(items.size())});
  return items;
}

// The loan form's frequency items [first, end): the ordinary ones, or the Canadian ones.
std::vector<PreferenceItem> FrequencyRange(size_t first, size_t end) {
  std::vector<PreferenceItem> items;
  for (size_t i = first; i < end; ++i) items.push_back({FrequencyItems[i].text, FrequencyItems[i].periodsCode});
  return items;
}

// The loan form's fiscal month list, item for item.
std::vector<PreferenceItem> FiscalMonths() {
  std::vector<PreferenceItem> items;
  for (const char* month : FiscalMonthItems) items.push_back({month, static_cast<int>(items.size())});
  return items;
}

const std::map<int, std::vector<PreferenceItem>>& Lists() {
  static const std::map<int, std::vector<PreferenceItem>> lists{
      {GadgetPrefGridFont,
       Numbered({"Default system font", "Arial, 8pt", "Arial, 9pt", "Tahoma, 8pt", "Times New Roman, 9pt"})},
      {GadgetPrefFrequency, FrequencyRange(0, 10)},
      {GadgetPrefFrequencyCdn, FrequencyRange(kCanadianFrequencyBase, 18)},
      {GadgetPrefPdfFont, Numbered({"Arial", "Times New Roman", "Courier (not recommended)"})},
      {GadgetPrefPdfSize, {{"8 pt.", 8}, {"9 pt.", 9}, {"10 pt.", 10}, {"11 pt.", 11}, {"12 pt.", 12}}},
      {GadgetPrefPdfWeight, Numbered({"Normal", "Bold"})},
      {GadgetPrefFiscalMonth, FiscalMonths()},
      {GadgetPrefFiscalDay, FiscalDayItems(31)},
  };
  return lists;
}

}  // namespace

const std::vector<PreferenceItem>& PreferenceItems(GadgetId list) {
  static const std::vector<PreferenceItem> none;
  const auto found = Lists().find(list);
  return found == Lists().end() ? none : found->second;
}

std::vector<PreferenceItem> FiscalDayItems(int days) {
  std::vector<PreferenceItem> items{{"- day -", 0}};
  for (int day = 1; day <= days; ++day) items.push_back({FiscalDayText(day), day});
  return items;
}

std::vector<std::vector<std::string>> RowSampleRows() {
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= 6; ++n) {
    const std::string row = "Row " + WholeNumberText(n);
    rows.push_back({row + ", Column 1", row + ", Column 2"});
  }
  return rows;
}

void AddPreferenceItems(Form& form) {
  for (const auto& [list, items] : Lists())
    for (const PreferenceItem& item : items) form.AddItem(static_cast<GadgetId>(list), item.text, item.data);
  for (const auto& row : RowSampleRows()) form.AppendListRow(GadgetPrefRowSample, row);
}
