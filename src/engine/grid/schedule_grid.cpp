#include "schedule_grid.h"

#include <algorithm>
#include <cstddef>

#include "text_scan.h"
#include "whole_number.h"

void AmortizationGrid::Resize(int rows) { rows_.resize(std::max(rows, 1)); }

void AmortizationGrid::Reset(int rows) {
  rows_.assign(std::max(rows, 1), Row{});
}

std::string StatusText(int code, Colour colour) {
  return WholeNumberText(code) + "," + WholeNumberText(colour);
}

int StatusCode(std::string_view status) { return static_cast<int>(LeadingWholeNumber(status)); }

Colour StatusColour(std::string_view status) {
  size_t comma = status.find(',');
  if (comma == std::string_view::npos) return 0;
  return static_cast<Colour>(textkit::LeadingNumber(status.substr(comma + 1), 0xFFFFFFFF));
}

bool IsFlaggedRow(std::string_view status) {
  int code = StatusCode(status);
  return code > 0 && status.find(',') != std::string_view::npos && code != StatusRateAdjusted;
}

std::vector<std::string> ListCells(const AmortizationGrid::Row& row) {
  std::vector<std::string> cells;
  cells.reserve(9);
  cells.emplace_back();
  for (int column = ColDate; column <= ColBalance; ++column) cells.push_back(row[column]);
  return cells;
}
