#include "load_preferences.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "file_name_utf8.h"
#include "file_queries.h"
#include "fiscal_year_days.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "preference_rules.h"
#include "preferences.h"
#include "report_font.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// A path key reads back as the path it was stored as, whatever characters it holds.
class PrefsReader {
 public:
  explicit PrefsReader(const std::string& path) : path_(path) {}
  std::string Text(const SettingsKey& key) const { return ReadSetting(key, path_); }
  std::string Trimmed(const SettingsKey& key) const { return std::string(textkit::Trim(Text(key))); }
  bool Blank(const SettingsKey& key) const { return Trimmed(key).empty(); }
  // A number is read whole: one that is not wholly a whole number ("2abc",
  // "1e2") is none the program wrote, and reads as a blank one does rather
  // than as the digits it begins with.
  std::optional<int64_t> Whole(const SettingsKey& key) const { return textkit::WholeNumber(Text(key)); }
  int64_t Val(const SettingsKey& key) const { return Whole(key).value_or(0); }
  // A choice from a list or a group of options, `last` its last item: a number
  // that names none of the items is no choice the user made, and reads as the
  // list's default, as a blank one does; shown, it would select nothing and be
  // saved back as it is.
  int64_t Choice(const SettingsKey& key, int64_t last, int64_t byDefault = 0) const {
    const std::optional<int64_t> value = Whole(key);
    return !value || *value < 0 || *value > last ? byDefault : *value;
  }
  // "1"/"0" switches that count as on when blank.
  int8_t SwitchOnWhenBlank(const SettingsKey& key) const {
    const std::optional<int64_t> value = Whole(key);
    return value ? static_cast<int8_t>(*value) : 1;
  }
  void Write(const SettingsKey& key, const std::string& value) const { WriteSetting(key, value, path_); }

 private:
  const std::string& path_;
};

std::string DefaultRate(const std::string& stored) {
  double value = 0;
  const bool wellFormed = ValidateNumberText(stored, DecimalSeparator, ThousandsSeparator, &value) != 0;
  const double rate = wellFormed ? ValLocale(stored) : 0;
  return FormatNumber(rate > 0 ? rate / 10000 : 0, DefaultRateShownMask, true);
}

// Line i of the default comments: the text without its last character, trimmed,
// and that character as the bold flag.
std::array<std::string, 2> CommentLine(const std::string& stored) {
  if (stored.empty()) return {"", ""};
  const std::string text = stored.size() < 2 ? "" : stored.substr(0, stored.size() - 1);
  return {std::string(textkit::Trim(text)), stored.substr(stored.size() - 1)};
}

void LoadCouponRow(const PrefsReader& prefs, int row) {
  static const char* const kFactory[] = {"5,4", "3,3", "2,5", "7,2"};
  // The first two of the row's numbers, each read whole; a row without them is the factory's.
  const auto pair = [](std::string_view value) -> std::optional<std::array<int64_t, 2>> {
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view afterComma = value.substr(comma + 1);
    const std::optional<int64_t> first = textkit::WholeNumber(value.substr(0, comma));
    const std::optional<int64_t> second = textkit::WholeNumber(afterComma.substr(0, afterComma.find(',')));
    if (!first || !second) return std::nullopt;
    return std::array<int64_t, 2>{*first, *second};
  };
  const std::array<int64_t, 2> fields =
      pair(prefs.Text(settings::CouponRows[row])).value_or(*pair(kFactory[row]));
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
  CouponFields[0][row] = static_cast<int32_t>(std::clamp(fields[0], -kLargest, kLargest));
  CouponFields[1][row] = static_cast<int32_t>(std::clamp(fields[1], -kLargest, kLargest));
}

std::string SizeText(double points) {
  // Decimal text with a point whatever the locale, three decimals: 11 gives "11.000".
  const int64_t thousandths = static_cast<int64_t>(points * 1000 + (points < 0 ? -0.5 : 0.5));
  const int64_t whole = thousandths / 1000;
  const int64_t rest = (thousandths < 0 ? -thousandths : thousandths) % 1000;
  std::string decimals = std::to_string(rest);
  decimals.insert(0, 3 - decimals.size(), '0');
  return WholeNumberText(whole) + "." + decimals;
}

void CheckDataFolder(Workbench& bench, const PrefsReader& prefs) {
  const std::string& programFolder = bench.program.ProgramFolder;
  // As read: a folder's name may end with a blank, which the file keeps in quotes.
  const std::string stored = prefs.Text(settings::DataFolder);
  const std::string ownFolder = programFolder + "/Data";
  DataFolder = stored;
  if (textkit::Trim(stored).empty()) {
    DataDrive = programFolder.substr(0, 2);
    DataFolder = ownFolder;
    return;
  }
  if (DirectoryExists(stored)) return;
  bench.ui.MessageBox(
      "Unable to locate your 'default' data folder [ " + FileNameUtf8(stored) + " ]...\r\n\r\n" +
          "Resetting your default data path to the application's original location [ " + ownFolder +
          " ] to prevent unexpected file access errors.  You should " +
          "select File > Preferences... from the main menu to reset your " +
          "default data path to a valid location containing your saved data files.",
      "Illegal path...", mb::Ok | mb::IconExclamation);
  std::error_code ignored;
  std::filesystem::create_directories(ownFolder, ignored);
  DataFolder = ownFolder;
  DataDrive = programFolder.substr(0, 2);
  prefs.Write(settings::DataDrive, DataDrive);
  prefs.Write(settings::DataFolder, DataFolder);
}

}  // namespace

int LoadPreferences(Workbench& bench, const PreferenceSource& source) {
  const PrefsReader prefs(source.prefsIniPath);
  auto& semiMonthly = bench.engine.state.SemiMonthlyDays;

  prefs.Text(settings::ProgramVersion);
  PrefDefaultRate = DefaultRate(prefs.Text(settings::DefaultRate));
  PrefFrequency = prefs.Blank(settings::Frequency)
                      ? 2
                      : ShownPrefFrequency(static_cast<int32_t>(prefs.Choice(settings::Frequency, 17, 2)));
  PrefSemiMonthly = static_cast<int32_t>(prefs.Choice(settings::SemiMonthlyDays, 4));
  semiMonthly[0] = static_cast<int16_t>(PrefSemiMonthly);
  PrefFixedPrincipal = prefs.SwitchOnWhenBlank(settings::FixedPrincipal);
  PrefFullPayLast = prefs.SwitchOnWhenBlank(settings::FullPayLast);
  PrefInterestBasis = static_cast<int16_t>(prefs.Choice(settings::InterestBasis, Basis365x360));
  PrefToolTips = prefs.SwitchOnWhenBlank(settings::ToolTips);
  const int64_t gridFont = prefs.Val(settings::GridFont);
  PrefGridFont = static_cast<int8_t>(gridFont > 4 ? 0 : gridFont);
  if (gridFont < 0) {
    PrefGridFont = source.gadgetFontIsDialogFont ? 0 : 1;
    prefs.Write(settings::GridFont, WholeNumberText(PrefGridFont));
  }
  ZideriInfo[0] = prefs.Text(settings::LenderName);
  ZideriInfo[1] = prefs.Text(settings::LenderAddress);
  PrefNameFooter = prefs.SwitchOnWhenBlank(settings::NameFooter);
  PrefLateFee = static_cast<int8_t>(prefs.Val(settings::LateFee));
  PrefLateFeeDays = 0;
  PrefLateFeeAmount = 0;
  PrefLateFeePercent = 0;
  if (PrefLateFee == 1) {
    PrefLateFeeDays = static_cast<int32_t>(prefs.Val(settings::LateFeeDays));
    // Whole hundredths and ten-thousandths, as they are saved.
    PrefLateFeeAmount = static_cast<double>(prefs.Val(settings::LateFeeAmount));
    if (PrefLateFeeAmount > 0) PrefLateFeeAmount /= 100;
    PrefLateFeePercent = static_cast<double>(prefs.Val(settings::LateFeePercent));
    if (PrefLateFeePercent > 0) PrefLateFeePercent /= 10000;
  }

  // The face goes into the HTML report's style sheet.
  PrefReportFont = ReportFontNameOf(prefs.Text(settings::ReportFont));
  PrefReportWeight = prefs.Text(settings::ReportWeight);
  if (prefs.Blank(settings::ReportSize)) {
    PrefReportFont = "Arial";
    PrefReportWeight = "Normal";
    PrefReportSize = 11;
  } else {
    PrefReportSize = prefs.Val(settings::ReportSize) < 800 ? 11 : ReportFontSizeOf(ValLocale(prefs.Text(settings::ReportSize)) / 100);
  }
  SavedReportFont = {PrefReportFont, SizeText(PrefReportSize), PrefReportWeight};

  CheckDataFolder(bench, prefs);

  PrefReportStyle = static_cast<int32_t>(prefs.Choice(settings::ReportStyle, 3));
  PrefUseColor = static_cast<int16_t>(prefs.Val(settings::UseColour));
  PrefRowColor = static_cast<int16_t>(prefs.Choice(settings::RowColour, 2));
  PrefPaymentNumbers = static_cast<int8_t>(prefs.Val(settings::PaymentNumbers));
  for (int i = 0; i < 2; ++i) PrefCommentOptions[i] = static_cast<int16_t>(prefs.Val(settings::CommentOptions[i]));
  for (int i = 0; i < 5; ++i) {
    DefaultComments[i] = CommentLine(prefs.Text(settings::DefaultComments[i]));
    bench.session.ScheduleComments[i] = DefaultComments[i];
  }
  PrefPdfFormat = static_cast<int8_t>(prefs.Choice(settings::ReportFormat, 1));
  PrefPdfFont = prefs.Text(settings::PdfFont);
  PrefPdfSize = static_cast<double>(prefs.Val(settings::PdfSize));
  PrefPdfWeight = prefs.Text(settings::PdfWeight);
  for (int i = 0; i < 3; ++i) CouponOptions[i] = static_cast<int32_t>(prefs.Val(settings::CouponOptions[i]));
  for (int row = 0; row < 4; ++row) LoadCouponRow(prefs, row);
  PrefIncludeHeader = static_cast<int8_t>(prefs.Val(settings::IncludeHeader));
  HeaderTextPresent = static_cast<int8_t>(prefs.Val(settings::HeaderTextSaved));
  PrefHideEscrow = static_cast<int8_t>(prefs.Val(settings::HideEscrow));
  PrefYearTotals = static_cast<int8_t>(prefs.Val(settings::YearTotals));
  PrefYearType = static_cast<int8_t>(prefs.Choice(settings::YearType, 1));
  PrefFiscalYearEnd[0] = static_cast<int32_t>(prefs.Choice(settings::FiscalYearEnd[0], 12));
  PrefFiscalYearEnd[1] =
      static_cast<int32_t>(prefs.Choice(settings::FiscalYearEnd[1], FiscalMonthDays(PrefFiscalYearEnd[0])));
  PrefPdfViewerMode = static_cast<int8_t>(prefs.Choice(settings::PdfViewerMode, 1));
  PrefPdfViewerPath.clear();
  if (PrefPdfViewerMode == 1) {
    PrefPdfViewerPath = prefs.Trimmed(settings::PdfViewerPath);
    if (PrefPdfViewerPath.empty()) PrefPdfViewerMode = 0;
  }

  semiMonthly[0] = static_cast<int16_t>(PrefSemiMonthly);
  return 1;
}
