#include "preference_rules.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "loan_terms.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

std::string WholePoints(double points) { return WholeNumberText(static_cast<int64_t>(points)); }

}  // namespace

AccrualChoice AccrualForFrequency(bool canadian, int item, int selectedBasis, int storedBasis) {
  AccrualChoice choice{{}, selectedBasis};
  for (int basis = Basis360x360; basis <= Basis365x360; ++basis)
    choice.enabled[basis] = BasisConflictOf(canadian, PeriodsCodeOf(item), basis) == BasisConflict::None;
  if (!choice.enabled[Basis365x365]) {
    choice.selected = Basis360x360;
  } else if (!choice.enabled[Basis360x360]) {
    const bool storedExact = storedBasis == Basis365x365 || storedBasis == Basis365x360;
    choice.selected = selectedBasis == Basis360x360 && storedExact ? storedBasis : Basis365x365;
  }
  return choice;
}

int ShownPrefFrequency(int stored) {
  return stored < 0 || stored > 17 || stored == 10 ? 2 : stored;
}

std::string FrequencyConflictText(BasisConflict conflict) {
  switch (conflict) {
    case BasisConflict::NeedsExactDays:
      return std::string("Bi-weekly and Weekly payment schedules REQUIRE ") +
             "that interest be calculated using exact number " + "of days.\r\n\r\nDo you want to reset the calculation method " +
             "to 'Exact Days' (365/365) now?";
    case BasisConflict::NeedsEqualMonths:
      return std::string("Semi-monthly payment schedules REQUIRE ") +
             "that interest be calculated using 360/360 interest calculations " +
             "(equal 30 day months).\r\n\r\nDo you want to reset the calculation method " + "to 'Equal 30 Day Months' now?";
    case BasisConflict::CanadianNeedsEqualMonths:
      return std::string("ALL Canadian Mortgage loans are computed ") + "using 360/360 interest calculations " +
             "(equal 30 day months).\r\n\r\nThe interest accrual " +
             "option will be changed to an 'Equal 30 Day Months' basis.";
    case BasisConflict::None: break;
  }
  return "";
}

std::string ReportFontLabel(const std::string& face, double points, const std::string& weight) {
  return face + " - " + WholePoints(points) + " pt. - " + weight;
}

std::string ChosenFontLabel(const std::string& face, double points, const std::string& weight) {
  return face + " - " + WholePoints(std::round(points)) + "pt. - " + weight + " weight";
}

int PdfFontItem(const std::string& face) {
  const std::string upper = textkit::UpperAscii(face);
  if (upper.starts_with("TIMES")) return 1;
  if (upper.starts_with("COURIER")) return 2;
  return 0;
}

int PdfSizeItem(double points) {
  const double whole = std::round(points);
  return whole >= 8 && whole <= 12 ? static_cast<int>(whole) - 8 : 3;
}

int PdfWeightItem(const std::string& weight) { return weight == "Bold" ? 1 : 0; }

std::string AcceptedDataFolder(const std::string& selected) {
  std::string folder = selected;
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

bool IsExecutableFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return false;
  const fs::perms runnable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return (status.permissions() & runnable) != fs::perms::none;
}
