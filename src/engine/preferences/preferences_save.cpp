#include "preferences_save.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "atomic_file_write.h"
#include "gadget_offset.h"
#include "ids.h"
#include "ini_file.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "preference_rules.h"
#include "preferences.h"
#include "preferences_form.h"
#include "preferences_working.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// Every global the save may change, so a failed write can put them all back.
auto SavedGlobals() {
  return std::tie(PrefToolTips, PrefGridFont, ZideriInfo, DataFolder, DataDrive, PrefDefaultRate, PrefFrequency,
                  PrefSemiMonthly, PrefInterestBasis, PrefFixedPrincipal, PrefFullPayLast, PrefPdfFormat,
                  PrefReportFont, PrefReportSize, PrefReportWeight, SavedReportFont, PrefPdfFont, PrefPdfSize,
                  PrefPdfWeight, PrefReportStyle, PrefUseColor, PrefRowColor, PrefIncludeHeader, DefaultComments,
                  PrefCommentOptions, PrefNameFooter, PrefPaymentNumbers, PrefYearTotals, PrefYearType,
                  PrefFiscalYearEnd, PrefHideEscrow, PrefLateFee, PrefLateFeeDays, PrefLateFeeAmount,
                  PrefLateFeePercent, PrefPdfViewerMode, PrefPdfViewerPath);
}

std::string Text(int64_t value) { return WholeNumberText(value); }

// A positive value times `scale`, rounded to a whole number; "0" for zero or less.
std::string Scaled(double value, double scale) {
  return value <= 0 ? "0" : Text(std::llround(value * scale));
}

// The selected option of a group, counted from its first; -1 for none.
int SelectedOption(const Form& form, GadgetId first, int count) {
  for (int i = 0; i < count; ++i)
    if (form.State(G(first + i)) == 1) return i;
  return -1;
}

template <typename T>
void TakeOption(const Form& form, GadgetId first, int count, T& global) {
  const int selected = SelectedOption(form, first, count);
  if (selected >= 0) global = static_cast<T>(selected);
}

int8_t Ticked(const Form& form, GadgetId box) { return form.State(box) == 1 ? 1 : 0; }

// A path key is stored so that it comes back as the same path.
class Keys {
 public:
  void Add(const SettingsKey& key, const std::string& value) { keys_.push_back(PrefKeyOf(key, value)); }
  void Add(const SettingsKey& key, int64_t value) { Add(key, Text(value)); }
  const std::vector<PrefKey>& All() const { return keys_; }

 private:
  std::vector<PrefKey> keys_;
};

void TakeFrequency(const Form& form, Keys& keys) {
  PrefSemiMonthly = 0;
  int frequency;
  if (form.State(GadgetPrefNonCdn) == 1) {
    frequency = form.State(GadgetPrefFrequency);
    if (frequency >= 5 && frequency <= 8) PrefSemiMonthly = frequency - 4;
  } else {
    frequency = form.State(GadgetPrefFrequencyCdn) + kCanadianFrequencyBase;
  }
  PrefFrequency = frequency;
  keys.Add(settings::Frequency, PrefFrequency);
  keys.Add(settings::SemiMonthlyDays, PrefSemiMonthly);
  TakeOption(form, GadgetPrefBasis360x360, 3, PrefInterestBasis);
  keys.Add(settings::InterestBasis, PrefInterestBasis);
}

void TakeReportFonts(const Form& form, Keys& keys) {
  PrefReportFont = ReportFontName;
  PrefReportSize = ReportFontSize;
  keys.Add(settings::ReportFont, PrefReportFont);
  if (PrefReportSize <= 0) {
    keys.Add(settings::ReportSize, "0");
  } else if (PrefReportSize < 8) {
    keys.Add(settings::ReportSize, "1100");
    PrefReportSize = 11;
  } else {
    keys.Add(settings::ReportSize, Scaled(PrefReportSize, 100));
  }
  PrefReportWeight = ReportFontWeight;
  keys.Add(settings::ReportWeight, PrefReportWeight);
  // The keys keep an empty face as it was; the reports need one.
  if (textkit::Trim(PrefReportFont).empty()) {
    PrefReportFont = "Arial";
    PrefReportWeight = "Normal";
    PrefReportSize = 11;
  }
  SavedReportFont = {PrefReportFont, FormatNumber(PrefReportSize, ReportFontSizeMask, true), PrefReportWeight};

  const int face = form.State(GadgetPrefPdfFont);
  PrefPdfFont = face >= 0 ? form.ItemText(GadgetPrefPdfFont, face) : "";
  if (PrefPdfFont.empty()) {
    PrefPdfFont = "Arial";
    PrefPdfSize = 11;
    PrefPdfWeight = "Normal";
  } else {
    PrefPdfSize = form.ItemData(GadgetPrefPdfSize, form.State(GadgetPrefPdfSize));
    const int weight = form.State(GadgetPrefPdfWeight);
    PrefPdfWeight = weight >= 0 ? form.ItemText(GadgetPrefPdfWeight, weight) : "";
  }
  keys.Add(settings::PdfFont, PrefPdfFont);
  keys.Add(settings::PdfSize, std::llround(PrefPdfSize));
  keys.Add(settings::PdfWeight, PrefPdfWeight);
}

void TakeComments(const Form& form, Keys& keys) {
  if (HeaderTextPresent == 0) PrefIncludeHeader = 0;
  else PrefIncludeHeader = Ticked(form, GadgetPrefIncludeHeader);
  keys.Add(settings::IncludeHeader, PrefIncludeHeader);
  DefaultComments = WorkingComments;
  for (int i = 0; i < 5; ++i) {
    const auto& [text, flag] = DefaultComments[i];
    keys.Add(settings::DefaultComments[i], (text.empty() ? " " : text) + flag);
  }
  for (int j = 0; j < 2; ++j) {
    PrefCommentOptions[j] = Ticked(form, G(GadgetPrefCommentsOnSchedule + j));
    keys.Add(settings::CommentOptions[j], PrefCommentOptions[j]);
  }
}

void TakeYearTotals(const Form& form, Keys& keys) {
  PrefNameFooter = Ticked(form, GadgetPrefNameFooter);
  keys.Add(settings::NameFooter, PrefNameFooter);
  PrefPaymentNumbers = Ticked(form, GadgetPrefPaymentNumbers);
  keys.Add(settings::PaymentNumbers, PrefPaymentNumbers);
  PrefYearTotals = Ticked(form, GadgetPrefAnnualTotals);
  keys.Add(settings::YearTotals, PrefYearTotals);
  TakeOption(form, GadgetPrefCalendarYear, 2, PrefYearType);
  keys.Add(settings::YearType, PrefYearType);
  for (int j = 0; j < 2; ++j) {
    PrefFiscalYearEnd[j] = PrefYearType == 1 ? form.State(G(GadgetPrefFiscalMonth + j)) : 0;
    keys.Add(settings::FiscalYearEnd[j], PrefFiscalYearEnd[j]);
  }
  PrefHideEscrow = Ticked(form, GadgetPrefHideEscrow);
  keys.Add(settings::HideEscrow, PrefHideEscrow);
}

// Without a late fee the three values are stored as zero whatever the fields hold.
void TakeLateFee(const Form& form, Keys& keys) {
  PrefLateFee = Ticked(form, GadgetPrefLateFee);
  keys.Add(settings::LateFee, PrefLateFee);
  const bool on = PrefLateFee == 1;
  PrefLateFeeDays = on ? static_cast<int32_t>(LeadingWholeNumber(form.Text(GadgetPrefLateFeeDays))) : 0;
  PrefLateFeeAmount = on ? ValLocale(form.Text(GadgetPrefLateFeeAmount)) : 0;
  PrefLateFeePercent = on ? ValLocale(form.Text(GadgetPrefLateFeePercent)) : 0;
  keys.Add(settings::LateFeeDays, PrefLateFeeDays);
  keys.Add(settings::LateFeeAmount, Scaled(PrefLateFeeAmount, 100));
  keys.Add(settings::LateFeePercent, Scaled(PrefLateFeePercent, 10000));
}

void TakePdfViewer(const Form& form, Keys& keys) {
  TakeOption(form, GadgetPrefDefaultViewer, 2, PrefPdfViewerMode);
  const std::string shown = textkit::Trimmed(form.Text(GadgetPrefViewerPath));
  if (PrefPdfViewerMode == 1 && (shown.empty() || shown == "(n/a)")) PrefPdfViewerMode = 0;
  keys.Add(settings::PdfViewerMode, PrefPdfViewerMode);
  PrefPdfViewerPath = PrefPdfViewerMode == 1 ? shown : "";
  keys.Add(settings::PdfViewerPath, PrefPdfViewerPath);
}

void TakeControls(const Form& form, Keys& keys) {
  PrefToolTips = Ticked(form, GadgetPrefToolTips);
  keys.Add(settings::ToolTips, PrefToolTips);
  PrefGridFont = static_cast<int8_t>(std::max(form.State(GadgetPrefGridFont), 0));
  keys.Add(settings::GridFont, PrefGridFont);
  ZideriInfo = {textkit::Trimmed(form.Text(GadgetPrefName)), textkit::Trimmed(form.Text(GadgetPrefAddress))};
  keys.Add(settings::LenderName, ZideriInfo[0]);
  keys.Add(settings::LenderAddress, ZideriInfo[1]);
  // The folder's bytes, whatever characters its name holds, blanks at its ends too.
  DataFolder = form.Text(GadgetPrefPathLabel);
  keys.Add(settings::DataFolder, DataFolder);
  DataDrive = textkit::UpperAscii(DataFolder.substr(0, 2));
  keys.Add(settings::DataDrive, DataDrive);

  const std::string rate = form.Text(GadgetPrefRate);
  PrefDefaultRate = FormatNumber(ValLocale(rate), DefaultRateMask, true);
  keys.Add(settings::DefaultRate, Scaled(ValLocale(StripThousands(rate)), 10000));
  TakeFrequency(form, keys);
  PrefFixedPrincipal = Ticked(form, GadgetPrefFixedPrincipal);
  keys.Add(settings::FixedPrincipal, PrefFixedPrincipal);
  PrefFullPayLast = Ticked(form, GadgetPrefFullPayLast);
  keys.Add(settings::FullPayLast, PrefFullPayLast);
  TakeOption(form, GadgetPrefHtmlFormat, 2, PrefPdfFormat);
  keys.Add(settings::ReportFormat, PrefPdfFormat);
  TakeReportFonts(form, keys);
  TakeOption(form, GadgetPrefStyleColumnar, 3, PrefReportStyle);
  keys.Add(settings::ReportStyle, PrefReportStyle);
  PrefUseColor = Ticked(form, GadgetPrefUseColor);
  keys.Add(settings::UseColour, PrefUseColor);
  TakeOption(form, GadgetPrefLightBlue, 3, PrefRowColor);
  keys.Add(settings::RowColour, PrefRowColor);
  TakeComments(form, keys);
  TakeYearTotals(form, keys);
  TakeLateFee(form, keys);
  TakePdfViewer(form, keys);
}

}  // namespace

int SavePreferences(Form& form, Ui& ui, const std::string& prefsIniPath, const std::string& programVersion) {
  const auto before = std::apply([](const auto&... value) { return std::make_tuple(value...); }, SavedGlobals());
  Keys keys;
  keys.Add(settings::ProgramVersion, programVersion.substr(0, 6));
  TakeControls(form, keys);
  AtomicWriteOutcome written;
  if (WritePrefKeys(settings::PrefsSection, keys.All(), prefsIniPath, &written) == 0) {
    SavedGlobals() = before;
    ui.SetCursorShape(CursorShape::Normal);
    ui.MessageBox("Unable to write data to the file..." + WriteErrorInBrackets(written.error) + "\r\n\r\n" +
                      "Verify that your DEVIRU.DAZ file is present (and not marked 'Read Only') in the program's "
                      "\\Data folder and " +
                      "try again. (Or click the Cancel button to keep your previous settings.)",
                  kPrefsSaveErrorTitle, mb::Ok | mb::IconExclamation);
    return 0;
  }
  if (PrefLateFee != 1) ZeroLateFeeFields(form);
  if (HeaderTextPresent == 0) form.SetState(GadgetPrefIncludeHeader, 0);
  return 1;
}
