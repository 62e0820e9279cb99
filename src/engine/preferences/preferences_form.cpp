#include "preferences_form.h"

#include <initializer_list>

#include "file_queries.h"
#include "gadget_offset.h"
#include "ids.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "preferences.h"
#include "preferences_working.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// Selects option `index` of the group of `count` options starting at `first`;
// an index outside the group leaves the group as it is.
void SelectOption(Form& form, GadgetId first, int count, int index) {
  if (index < 0 || index >= count) return;
  form.SetState(G(first + index), 1);
  for (int i = 0; i < count; ++i)
    if (i != index) form.SetState(G(first + i), 0);
}

void EnableAll(Form& form, std::initializer_list<GadgetId> gadgets, bool enabled) {
  for (GadgetId gadget : gadgets) form.SetEnabled(gadget, enabled);
}

void ShowFrequency(Form& form) {
  PrefFrequency = ShownPrefFrequency(PrefFrequency);
  const bool canadian = PrefFrequency > 10;
  SelectOption(form, GadgetPrefNonCdn, 2, canadian ? 1 : 0);
  if (canadian) {
    form.SetEnabled(GadgetPrefFrequencyCdn, true);
    form.SetState(GadgetPrefFrequencyCdn, PrefFrequency - kCanadianFrequencyBase);
    form.SetState(GadgetPrefFrequency, 2);
    form.SetEnabled(GadgetPrefFrequency, false);
  } else {
    form.SetEnabled(GadgetPrefFrequency, true);
    form.SetState(GadgetPrefFrequency, PrefFrequency);
    form.SetState(GadgetPrefFrequencyCdn, 2);
    form.SetEnabled(GadgetPrefFrequencyCdn, false);
  }
  // The options follow the frequency as it is shown; the saved basis is
  // selected last, even where the frequency would not choose it.
  ApplyAccrualChoice(form, AccrualForFrequency(canadian, PrefFrequency, -1, PrefInterestBasis));
  SelectOption(form, GadgetPrefBasis360x360, 3, PrefInterestBasis);
}

void ShowReportFont(Form& form) {
  if (textkit::Trim(SavedReportFont[0]).empty()) {
    PrefReportFont = "Arial";
    PrefReportWeight = "Normal";
    PrefReportSize = 11;
    SavedReportFont = {PrefReportFont, "11", PrefReportWeight};
  } else {
    PrefReportFont = SavedReportFont[0];
    PrefReportWeight = SavedReportFont[2];
    PrefReportSize = static_cast<double>(LeadingWholeNumber(SavedReportFont[1]));
  }
  if (PrefPdfFont.empty()) {
    PrefPdfFont = "Arial";
    PrefPdfSize = 11;
    PrefPdfWeight = "Normal";
  }
  ReportFontName = PrefReportFont;
  ReportFontSize = PrefReportSize;
  ReportFontWeight = PrefReportWeight;
  form.SetText(GadgetPrefFontLabel, ReportFontLabel(ReportFontName, ReportFontSize, ReportFontWeight));
  form.SetState(GadgetPrefPdfFont, PdfFontItem(PrefPdfFont));
  form.SetState(GadgetPrefPdfSize, PdfSizeItem(PrefPdfSize));
  form.SetState(GadgetPrefPdfWeight, PdfWeightItem(PrefPdfWeight));
  const bool pdf = PrefPdfFormat == 1;
  SelectOption(form, GadgetPrefHtmlFormat, 2, pdf ? 1 : 0);
  EnableAll(form, {GadgetPrefPdfFont, GadgetPrefPdfSize, GadgetPrefPdfWeight}, pdf);
  form.SetEnabled(GadgetPrefSelectFont, !pdf);
}

void ShowRowColour(Form& form) {
  if (PrefRowColor < 0 || PrefRowColor > 2) PrefRowColor = 0;
  form.SetState(GadgetPrefUseColor, PrefUseColor);
  const bool colour = PrefUseColor != 0;
  EnableAll(form, {GadgetPrefLightBlue, G(GadgetPrefLightBlue + 1), GadgetPrefGoldenrod}, colour);
  SelectOption(form, GadgetPrefLightBlue, 3, PrefRowColor);
  ShadeRowSample(form, colour ? RowShadeRGB[PrefRowColor + 1] : kRowShadeGrey);
}

void ShowYearTotals(Form& form) {
  form.SetState(GadgetPrefNameFooter, PrefNameFooter);
  form.SetState(GadgetPrefPaymentNumbers, PrefPaymentNumbers);
  form.SetState(GadgetPrefAnnualTotals, PrefYearTotals);
  SelectOption(form, GadgetPrefCalendarYear, 2, PrefYearType);
  const bool totals = PrefYearTotals == 1;
  EnableAll(form, {GadgetPrefCalendarYear, GadgetPrefFiscalYear}, totals);
  form.SetState(GadgetPrefFiscalMonth, PrefFiscalYearEnd[0]);
  form.SetState(GadgetPrefFiscalDay, PrefFiscalYearEnd[1]);
  const bool fiscal = totals && form.State(GadgetPrefFiscalYear) == 1;
  EnableAll(form, {GadgetPrefFiscalMonth, GadgetPrefFiscalDay}, fiscal);
}

void ShowLateFee(Form& form) {
  form.SetState(GadgetPrefLateFee, PrefLateFee);
  if (form.State(GadgetPrefLateFee) != 1) {
    ZeroLateFeeFields(form);
    return;
  }
  // The masks leave room for every digit a stored value can have: a narrow mask
  // drops the leading ones, and the next save would store what is left.
  form.SetText(GadgetPrefLateFeeDays, FormatNumber(PrefLateFeeDays, PrefLateFeeDaysShownMask, false));
  const bool amountFits = MaskHolds(PrefLateFeeAmount, PrefLateFeeAmountShownMask, true);
  form.SetText(GadgetPrefLateFeeAmount,
               FormatNumber(PrefLateFeeAmount,
                            amountFits ? PrefLateFeeAmountShownMask : PrefLateFeeWideAmountShownMask, true));
  form.SetText(GadgetPrefLateFeePercent, FormatNumber(PrefLateFeePercent, PrefLateFeePercentShownMask, true));
  EnableAll(form, {GadgetPrefLateFeeDays, GadgetPrefLateFeeAmount, GadgetPrefLateFeePercent}, true);
}

void ShowPdfViewer(Form& form) {
  SelectOption(form, GadgetPrefDefaultViewer, 2, PrefPdfViewerMode);
  if (PrefPdfViewerMode == 0) {
    form.SetText(GadgetPrefViewerPath, "(n/a)");
    EnableAll(form, {GadgetPrefViewerPath, GadgetPrefBrowseViewer}, false);
  } else {
    form.SetText(GadgetPrefViewerPath, PrefPdfViewerPath);
    form.SetEnabled(GadgetPrefBrowseViewer, true);
  }
}

}  // namespace

void ApplyAccrualChoice(Form& form, const AccrualChoice& choice) {
  for (int i = 0; i < 3; ++i) form.SetEnabled(G(GadgetPrefBasis360x360 + i), choice.enabled[i]);
  SelectOption(form, GadgetPrefBasis360x360, 3, choice.selected);
}

int SelectedBasis(const Form& form) {
  for (int i = 0; i < 3; ++i)
    if (form.State(G(GadgetPrefBasis360x360 + i)) == 1) return i;
  return -1;
}

void ShadeRowSample(Form& form, Colour alternate) {
  for (int row = 0; row < form.ListRowCount(GadgetPrefRowSample); ++row)
    form.SetListRowColour(GadgetPrefRowSample, row, palette::Black, row % 2 == 1 ? alternate : palette::White);
}

void ZeroLateFeeFields(Form& form) {
  form.SetText(GadgetPrefLateFeeDays, "0");
  form.SetText(GadgetPrefLateFeeAmount, ZeroEntryText(PrefLateFeeAmountShownMask));
  form.SetText(GadgetPrefLateFeePercent, ZeroEntryText(PrefLateFeePercentShownMask));
  EnableAll(form, {GadgetPrefLateFeeDays, GadgetPrefLateFeeAmount, GadgetPrefLateFeePercent}, false);
}

void FillCommentOptions(Form& form) {
  bool anyText = false;
  for (const auto& line : DefaultComments) anyText = anyText || !textkit::Trim(line[0]).empty();
  EnableAll(form, {GadgetPrefCommentsOnSchedule, GadgetPrefCommentsOnSummary}, anyText);
  form.SetState(GadgetPrefCommentsOnSchedule, PrefCommentOptions[0]);
  form.SetState(GadgetPrefCommentsOnSummary, PrefCommentOptions[1]);
}

void FillPreferencesForm(Form& form) {
  form.SetState(GadgetPrefToolTips, PrefToolTips);
  form.SetState(GadgetPrefGridFont, PrefGridFont);
  form.SetText(GadgetPrefName, textkit::Trimmed(ZideriInfo[0]));
  form.SetText(GadgetPrefAddress, textkit::Trimmed(ZideriInfo[1]));
  form.SetText(GadgetPrefFolderTree, DataFolder + "/");
  form.SetText(GadgetPrefPathLabel, DataFolder);
  form.SetText(GadgetPrefRate, textkit::Trimmed(PrefDefaultRate));
  ShowFrequency(form);
  form.SetState(GadgetPrefFixedPrincipal, PrefFixedPrincipal);
  form.SetState(GadgetPrefFullPayLast, PrefFullPayLast);
  ShowReportFont(form);
  if (PrefReportStyle < 0 || PrefReportStyle > 3) PrefReportStyle = 0;
  SelectOption(form, GadgetPrefStyleColumnar, 3, PrefReportStyle);
  ShowRowColour(form);
  FillCommentOptions(form);
  const bool header = HeaderTextPresent != 0;
  form.SetState(GadgetPrefIncludeHeader, header ? PrefIncludeHeader : 0);
  form.SetEnabled(GadgetPrefIncludeHeader, header);
  WorkingComments = DefaultComments;
  ShowYearTotals(form);
  form.SetState(GadgetPrefHideEscrow, PrefHideEscrow);
  ShowLateFee(form);
  ShowPdfViewer(form);
}

void ResetPreferencesForm(Form& form, const std::string& programFolder) {
  form.SetState(GadgetPrefToolTips, 1);
  form.SetState(GadgetPrefGridFont, 0);
  form.SetText(GadgetPrefName, "");
  form.SetText(GadgetPrefAddress, "");
  const std::string ownData = programFolder + "/Data";
  const std::string folder = DirectoryExists(ownData) ? ownData : programFolder;
  form.SetText(GadgetPrefFolderTree, folder + "/");
  form.SetText(GadgetPrefPathLabel, folder);
  form.SetText(GadgetPrefRate, ZeroEntryText(DefaultRateMask));

  SelectOption(form, GadgetPrefNonCdn, 2, 0);
  form.SetState(GadgetPrefFrequency, 2);
  form.SetState(GadgetPrefFrequencyCdn, 2);
  form.SetEnabled(GadgetPrefFrequency, true);
  form.SetEnabled(GadgetPrefFrequencyCdn, false);
  SelectOption(form, GadgetPrefBasis360x360, 3, 0);
  form.SetState(GadgetPrefFixedPrincipal, 0);
  form.SetState(GadgetPrefFullPayLast, 1);

  ReportFontName = "Arial";
  ReportFontSize = 11;
  ReportFontWeight = "Normal";
  form.SetText(GadgetPrefFontLabel, ReportFontLabel(ReportFontName, ReportFontSize, ReportFontWeight));
  form.SetState(GadgetPrefPdfFont, 0);
  form.SetState(GadgetPrefPdfSize, 3);
  form.SetState(GadgetPrefPdfWeight, 0);
  SelectOption(form, GadgetPrefHtmlFormat, 2, 0);
  form.SetEnabled(GadgetPrefSelectFont, true);
  EnableAll(form, {GadgetPrefPdfFont, GadgetPrefPdfSize, GadgetPrefPdfWeight}, false);

  SelectOption(form, GadgetPrefStyleColumnar, 3, 0);
  form.SetState(GadgetPrefUseColor, 1);
  EnableAll(form, {GadgetPrefLightBlue, G(GadgetPrefLightBlue + 1), GadgetPrefGoldenrod}, true);
  SelectOption(form, GadgetPrefLightBlue, 3, 0);
  ShadeRowSample(form, RowShadeRGB[1]);
  form.SetState(GadgetPrefIncludeHeader, 0);

  WorkingComments = {{{"This schedule assumes that all payments are made ON the due date shown.", "0"},
                      {"", "0"},
                      {"", "0"},
                      {"", "0"},
                      {"", "0"}}};
  EnableAll(form, {GadgetPrefCommentsOnSchedule, GadgetPrefCommentsOnSummary}, true);
  form.SetState(GadgetPrefCommentsOnSchedule, 1);
  form.SetState(GadgetPrefCommentsOnSummary, 0);

  form.SetState(GadgetPrefNameFooter, 0);
  form.SetState(GadgetPrefPaymentNumbers, 0);
  form.SetState(GadgetPrefAnnualTotals, 1);
  SelectOption(form, GadgetPrefCalendarYear, 2, 0);
  EnableAll(form, {GadgetPrefCalendarYear, GadgetPrefFiscalYear}, true);
  form.SetState(GadgetPrefFiscalMonth, 0);
  form.SetState(GadgetPrefFiscalDay, 0);
  EnableAll(form, {GadgetPrefFiscalMonth, GadgetPrefFiscalDay}, false);
  form.SetState(GadgetPrefHideEscrow, 0);
  form.SetState(GadgetPrefLateFee, 0);
  ZeroLateFeeFields(form);
  SelectOption(form, GadgetPrefDefaultViewer, 2, 0);
  form.SetText(GadgetPrefViewerPath, "(n/a)");
  // As the option itself does: no path and no browsing without a preferred viewer.
  EnableAll(form, {GadgetPrefViewerPath, GadgetPrefBrowseViewer}, false);
}
