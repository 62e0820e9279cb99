#pragma once
// Every key of the three programs' settings: the sections and keys of the
// preferences file (the program folder's Data/Deviru.daz) and the keys and
// value names of the per-user settings store (settings_store.h). Each reader
// and each writer names a key only through this table, so a load and a save
// cannot spell one two ways and lose the setting between them.
#include <array>
#include <string>
#include <string_view>

// How a key of the preferences file keeps its value.
enum class SettingForm {
  Text,  // the text as it stands (ReadPref, WritePref)
  Path,  // a path, stored so that it comes back as the same path (ReadPrefPath, WritePrefPath)
  // Text read back whole however long, written as Text: a comment line, whose
  // last character is its bold flag and which a cut would also end elsewhere.
  LongText,
};

struct SettingsKey {
  const char* section;
  const char* name;
  SettingForm form;
};

// The keys of the per-user store the programs keep values under.
enum class StoreKey {
  Program,          // the main program's own key, named after its major version (ProgramKeyName)
  FileDialog,       // the size the file dialog of every program opens at
  PageSetup,        // the report printer's page set-up
  ReportBrowser,    // the report printer's other choices
  PreviousInstall,  // the previous version's installer record, read only
};

struct StoreValue {
  StoreKey key;
  const char* name;
};

namespace settings {

inline constexpr const char* PrefsSection = "Prefs";    // the main program's preferences
inline constexpr const char* SystemSection = "System";  // the backup utility's paths

// The preferences, in the order the shipped file lists them. Numbers are
// decimal; a switch is "1" on, "0" off.
inline constexpr SettingsKey ProgramVersion{PrefsSection, "dver", SettingForm::Text};  // the first six characters
inline constexpr SettingsKey ToolTips{PrefsSection, "dtips", SettingForm::Text};
inline constexpr SettingsKey GridFont{PrefsSection, "dgfnt", SettingForm::Text};
inline constexpr SettingsKey LenderName{PrefsSection, "dname", SettingForm::Text};
inline constexpr SettingsKey LenderAddress{PrefsSection, "dnam2", SettingForm::Text};
inline constexpr SettingsKey DataFolder{PrefsSection, "ddir", SettingForm::Path};
inline constexpr SettingsKey DataDrive{PrefsSection, "ddrv", SettingForm::Text};  // written, read by none
inline constexpr SettingsKey DefaultRate{PrefsSection, "drate", SettingForm::Text};  // ten-thousandths of a percent
inline constexpr SettingsKey Frequency{PrefsSection, "dfreq", SettingForm::Text};
inline constexpr SettingsKey SemiMonthlyDays{PrefsSection, "dsmdt", SettingForm::Text};
inline constexpr SettingsKey InterestBasis{PrefsSection, "dcalc", SettingForm::Text};
inline constexpr SettingsKey FixedPrincipal{PrefsSection, "dfix", SettingForm::Text};
inline constexpr SettingsKey FullPayLast{PrefsSection, "dfull", SettingForm::Text};
inline constexpr SettingsKey ReportFormat{PrefsSection, "dpfmt", SettingForm::Text};  // 0 HTML, 1 PDF
inline constexpr SettingsKey ReportFont{PrefsSection, "dfont", SettingForm::Text};
inline constexpr SettingsKey ReportSize{PrefsSection, "dsize", SettingForm::Text};  // hundredths of a point
inline constexpr SettingsKey ReportWeight{PrefsSection, "dbold", SettingForm::Text};
inline constexpr SettingsKey PdfFont{PrefsSection, "dpdfnt", SettingForm::Text};
inline constexpr SettingsKey PdfSize{PrefsSection, "dpdfsz", SettingForm::Text};  // whole points
inline constexpr SettingsKey PdfWeight{PrefsSection, "dpdfbld", SettingForm::Text};
inline constexpr SettingsKey ReportStyle{PrefsSection, "dstyl", SettingForm::Text};
inline constexpr SettingsKey UseColour{PrefsSection, "dcolr", SettingForm::Text};
inline constexpr SettingsKey RowColour{PrefsSection, "drclr", SettingForm::Text};
inline constexpr SettingsKey IncludeHeader{PrefsSection, "dinclh", SettingForm::Text};
// Each line's text (one blank for none) followed by its bold flag, "0" or "1".
inline constexpr std::array<SettingsKey, 5> DefaultComments{{
    {PrefsSection, "dcmt0", SettingForm::LongText},
    {PrefsSection, "dcmt1", SettingForm::LongText},
    {PrefsSection, "dcmt2", SettingForm::LongText},
    {PrefsSection, "dcmt3", SettingForm::LongText},
    {PrefsSection, "dcmt4", SettingForm::LongText},
}};
// The comments on schedules, on summaries.
inline constexpr std::array<SettingsKey, 2> CommentOptions{{
    {PrefsSection, "dprtc0", SettingForm::Text},
    {PrefsSection, "dprtc1", SettingForm::Text},
}};
inline constexpr SettingsKey NameFooter{PrefsSection, "dftr", SettingForm::Text};
inline constexpr SettingsKey PaymentNumbers{PrefsSection, "dnbr", SettingForm::Text};
inline constexpr SettingsKey YearTotals{PrefsSection, "dyrtots", SettingForm::Text};
inline constexpr SettingsKey YearType{PrefsSection, "dyrtype", SettingForm::Text};
// The fiscal year's last month and day.
inline constexpr std::array<SettingsKey, 2> FiscalYearEnd{{
    {PrefsSection, "dyrfisc0", SettingForm::Text},
    {PrefsSection, "dyrfisc1", SettingForm::Text},
}};
inline constexpr SettingsKey HideEscrow{PrefsSection, "dhidesc", SettingForm::Text};
inline constexpr SettingsKey LateFee{PrefsSection, "dltfee", SettingForm::Text};
inline constexpr SettingsKey LateFeeDays{PrefsSection, "dlfdys", SettingForm::Text};
inline constexpr SettingsKey LateFeeAmount{PrefsSection, "dlfamt", SettingForm::Text};    // cents
inline constexpr SettingsKey LateFeePercent{PrefsSection, "dlfpct", SettingForm::Text};  // ten-thousandths
inline constexpr SettingsKey PdfViewerMode{PrefsSection, "dpdfopt", SettingForm::Text};
inline constexpr SettingsKey PdfViewerPath{PrefsSection, "dpdfpth", SettingForm::Path};
// The coupon design: lender's name on the stub, lender's name and address on
// the coupon, cut lines.
inline constexpr std::array<SettingsKey, 3> CouponOptions{{
    {PrefsSection, "dccomp0", SettingForm::Text},
    {PrefsSection, "dccomp1", SettingForm::Text},
    {PrefsSection, "dccomp2", SettingForm::Text},
}};
// The coupon's four information rows: the designer's list index, "," and the choice's code.
inline constexpr std::array<SettingsKey, 4> CouponRows{{
    {PrefsSection, "dcdesc0", SettingForm::Text},
    {PrefsSection, "dcdesc1", SettingForm::Text},
    {PrefsSection, "dcdesc2", SettingForm::Text},
    {PrefsSection, "dcdesc3", SettingForm::Text},
}};
// Whether the default header-text file holds text.
inline constexpr SettingsKey HeaderTextSaved{PrefsSection, "dhdrtxt", SettingForm::Text};
inline constexpr SettingsKey TipsAtStartup{PrefsSection, "dstod", SettingForm::Text};

// The backup utility's default backup folder and the archive it wrote last.
inline constexpr SettingsKey BackupFolder{SystemSection, "BakPath", SettingForm::Path};
inline constexpr SettingsKey LastBackup{SystemSection, "LstBkup", SettingForm::Path};

// The main program's windows: whether the main window's and the report
// preview's places are remembered, and those places in pixels ("1" maximized).
inline constexpr StoreValue RememberMain{StoreKey::Program, "WinposMain"};
inline constexpr StoreValue RememberPreview{StoreKey::Program, "WinposPrvu"};
inline constexpr StoreValue MainMaximized{StoreKey::Program, "MainMaximized"};
inline constexpr StoreValue MainLeft{StoreKey::Program, "MainLeft"};
inline constexpr StoreValue MainTop{StoreKey::Program, "MainTop"};
inline constexpr StoreValue MainWidth{StoreKey::Program, "MainWidth"};
inline constexpr StoreValue MainHeight{StoreKey::Program, "MainHeight"};
inline constexpr StoreValue MainSmallSize{StoreKey::Program, "MainSmlSize"};  // written "0", read by none
inline constexpr StoreValue PreviewMaximized{StoreKey::Program, "PrvuMaximized"};
inline constexpr StoreValue PreviewLeft{StoreKey::Program, "PrvuLeft"};
inline constexpr StoreValue PreviewTop{StoreKey::Program, "PrvuTop"};
inline constexpr StoreValue PreviewWidth{StoreKey::Program, "PrvuWidth"};
inline constexpr StoreValue PreviewHeight{StoreKey::Program, "PrvuHeight"};
// The PDF reports the user was told to open by hand, which stay past the
// program's end: their paths as percent-encoded bytes, each after a blank.
inline constexpr StoreValue KeptReports{StoreKey::Program, "KeptReports"};
// The file dialog's size in pixels, and the folder of its last answer
// (percent-encoded bytes, so that any name comes back).
inline constexpr StoreValue FileDialogWidth{StoreKey::FileDialog, "Width"};
inline constexpr StoreValue FileDialogHeight{StoreKey::FileDialog, "Height"};
inline constexpr StoreValue FileDialogFolder{StoreKey::FileDialog, "Folder"};
// Header, footer, margins in inches and background printing.
inline constexpr std::array<StoreValue, 7> PageSetup{{
    {StoreKey::PageSetup, "header"},
    {StoreKey::PageSetup, "footer"},
    {StoreKey::PageSetup, "margin_left"},
    {StoreKey::PageSetup, "margin_right"},
    {StoreKey::PageSetup, "margin_top"},
    {StoreKey::PageSetup, "margin_bottom"},
    {StoreKey::ReportBrowser, "Print_Background"},
}};
// The folder the previous version was installed in.
inline constexpr StoreValue PreviousInstallFolder{StoreKey::PreviousInstall, "Inno Setup: App Path"};

}  // namespace settings

// Every key of the preferences file, section by section, each section's keys
// in the order above.
inline constexpr std::array PreferencesFileKeys{
    settings::ProgramVersion, settings::ToolTips, settings::GridFont, settings::LenderName,
    settings::LenderAddress, settings::DataFolder, settings::DataDrive, settings::DefaultRate,
    settings::Frequency, settings::SemiMonthlyDays, settings::InterestBasis, settings::FixedPrincipal,
    settings::FullPayLast, settings::ReportFormat, settings::ReportFont, settings::ReportSize,
    settings::ReportWeight, settings::PdfFont, settings::PdfSize, settings::PdfWeight, settings::ReportStyle,
    settings::UseColour, settings::RowColour, settings::IncludeHeader, settings::DefaultComments[0],
    settings::DefaultComments[1], settings::DefaultComments[2], settings::DefaultComments[3],
    settings::DefaultComments[4], settings::CommentOptions[0], settings::CommentOptions[1],
    settings::NameFooter, settings::PaymentNumbers, settings::YearTotals, settings::YearType,
    settings::FiscalYearEnd[0], settings::FiscalYearEnd[1], settings::HideEscrow, settings::LateFee,
    settings::LateFeeDays, settings::LateFeeAmount, settings::LateFeePercent, settings::PdfViewerMode,
    settings::PdfViewerPath, settings::CouponOptions[0], settings::CouponOptions[1],
    settings::CouponOptions[2], settings::CouponRows[0], settings::CouponRows[1], settings::CouponRows[2],
    settings::CouponRows[3], settings::HeaderTextSaved, settings::TipsAtStartup,
    settings::BackupFolder, settings::LastBackup};

// Every value of the per-user store the programs read or write.
inline constexpr std::array SettingsStoreValues{
    settings::RememberMain, settings::RememberPreview, settings::MainMaximized, settings::MainLeft,
    settings::MainTop, settings::MainWidth, settings::MainHeight, settings::MainSmallSize,
    settings::PreviewMaximized, settings::PreviewLeft, settings::PreviewTop, settings::PreviewWidth,
    settings::PreviewHeight, settings::KeptReports, settings::FileDialogWidth, settings::FileDialogHeight,
    settings::FileDialogFolder, settings::PageSetup[0], settings::PageSetup[1], settings::PageSetup[2],
    settings::PageSetup[3], settings::PageSetup[4], settings::PageSetup[5], settings::PageSetup[6],
    settings::PreviousInstallFolder};

// "Vantorel" and the first two characters of the version text: "10.0.0.0"
// gives "Vantorel10", "9.1.0.0" "Vantorel9." and "-" (no version) "Vantorel-".
std::string ProgramKeyName(std::string_view versionText);

// The key's path in the store, "Software\Vantorel\FileDialog" and so on; the
// main program's own is "Software\" + `programKeyName` + "\Settings".
std::string StoreKeyPath(StoreKey key, std::string_view programKeyName = {});
