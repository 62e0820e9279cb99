// The sections "General" to "Report Style": startup defaults, the data folder,
// the new-loan defaults, the report format and font, and the report style.
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "folder_tree.h"
#include "gadget_builder.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "preference_rows.h"
#include "preferences_layout.h"
#include "program_fonts.h"

namespace {

constexpr unsigned KeepXY = KeepX | KeepY;

const char* const kGeneralText =
    "In this form you can select the default options you'd like to be in effect each time you start the program or "
    "a new Schedule.\r\n\r\nAfter initial program installation you should review each 'section' and modify the "
    "original program defaults to your liking ... they are intended to shape the program's look and feel to your "
    "personal preferences and speed up data entry.\r\n\r\nYour changes to these options are not recorded until you "
    "click the 'Save' button.  (You can always return all settings to the original program defaults by clicking the "
    "'Reset' button below.)\r\n\r\nUnless otherwise indicated, these options can be overridden/ changed within the "
    "program as needed.";

const char* const kPrintedSchedulesText =
    "In this section you can select the initial default options you'd like to be in effect when you preview and "
    "print an Amortization Schedule.\r\n\r\nPlease note that the 'Style' setting applies only to the full schedules "
    "... the 'Summary' report uses a fixed format and the 'Row Color' setting is ignored in that report.\r\n\r\nYour "
    "changes to these options are not recorded until you click the 'Save' button.  (You can always return all "
    "settings to the original program defaults by clicking the 'Reset' button below.)\r\n\r\nUnless otherwise "
    "indicated, these 'Printed Schedules' defaults can be overridden/changed within the program on the applicable "
    "screens ONLY when using the 'internal (HTML)' format for the printed schedules.";

const char* const kStyleNote =
    "When using the 'PDF' format for output you can only change the Style on the main form's 'Report "
    "Style/Header/Comments' tab BEFORE printing.  The 'Internal (HTML)' format will allow changes to the Style "
    "setting at the report preview screen also.";

// The folders as the file system names them, so a folder whose name is not
// UTF-8 can be chosen and is stored as the folder it is.
void BuildFolderTree(QWidget* container) {
  auto* tree = new FolderTree(container);
  tree->setGeometry(ScaledRect({10, 110, 360, 140}));
  tree->setFont(FontGadget);
  RegisterGadget(GadgetPrefFolderTree, tree);
  ColorSetGadget(GadgetPrefFolderTree, palette::Black, palette::White);
}

// The style samples: the top of each report-tab picture, at the window's picture size.
void BuildStylePictures() {
  const char* pictures[] = {":/vuruza/style_columnar.png", ":/vuruza/style_plain_grid.png",
                            ":/vuruza/style_fancy_grid.png"};
  for (int k = 0; k < 3; ++k) {
    auto* button = qobject_cast<QPushButton*>(GadgetWidget(GadgetPrefStylePicture + k));
    const QPixmap picture = QPixmap(pictures[k]).copy(0, 0, 140, 33).scaled(177, 42);
    button->setIcon(picture);
    button->setIconSize(picture.size());
  }
}

}  // namespace

void BuildStartupSections(QWidget& window) {
  BuildRows(MakeSection(window, 0, 591, "About the Program Preferences..."),
            {{RowKind::Label, 592, kGeneralText, {10, 30, 360, 245, KeepXY}, &FontArial9}});

  BuildRows(MakeSection(window, 1, 593, "Startup Defaults"),
            {
                {RowKind::Check, GadgetPrefToolTips, "Show ToolTips ('flyover' quick help popup boxes)",
                 {10, 25, 360, 20}, &FontArial9, ColorDefault, 1},
                {RowKind::Label, 595, "Font for the Amortization grid:", {10, 60, 165, 20}, &FontArial9},
                {RowKind::Combo, GadgetPrefGridFont, nullptr, {180, 58, 190, 20}, &FontArial8},
                {RowKind::Label, 597,
                 "The following fields SHOULD be completed if you'll want your name to be printed on the "
                 "Amortization Schedules and your name && address printed on the Payment Coupons  (see the "
                 "'Printed Schedules' and 'Payment Coupons' sections for those options)...",
                 {10, 95, 360, 55}, &FontArial8},
                {RowKind::Label, 598, "Company/Vuruza's Name:", {10, 160, 360, 15}, &FontArial8},
                {RowKind::Field, GadgetPrefName, "", {10, 175, 360, 20}, &FontArial9},
                {RowKind::Label, 599, "Company/Vuruza's Address, City, State, Zip/Postal Code:", {10, 205, 360, 15},
                 &FontArial8},
                {RowKind::Field, GadgetPrefAddress, "", {10, 220, 360, 20}, &FontArial9},
                {RowKind::Centred, 602, "(Only the 'Show ToolTips' option can be overidden within the program)",
                 {10, 250, 360, 16}, &FontArial8, palette::MutedTeal},
            });
  for (GadgetId text : {GadgetPrefName, GadgetPrefAddress}) GadgetBuilder::LimitToStoredValue(text);

  QWidget* files = MakeSection(window, 2, 603, "Default file path");
  BuildRows(files, {
                       {RowKind::Label, 604, "Currently selected path for saved data files:", {10, 20, 270, 16}},
                       {RowKind::Path, GadgetPrefPathLabel, "(no default path has been selected yet)",
                        {10, 36, 360, 20}, &FontArial8Bold, palette::MarineBlue},
                       {RowKind::Centred, 607,
                        "NOTE:  This path will also be used to store all NEW data files created.  If necessary, it "
                        "can be overridden at any File Save or File Open dialog.",
                        {10, 60, 360, 28}, &FontArial7Bold, palette::MutedTeal},
                       {RowKind::Label, 608, "Select a new default path for saved data files:", {10, 93, 270, 16}},
                   });
  BuildFolderTree(files);
  BuildRows(files, {{RowKind::Centred, 609, "< Press ENTER to ACCEPT the selected path above >", {10, 254, 360, 18}}});

  BuildRows(MakeSection(window, 3, 610, "Data Entry Defaults"),
            {
                {RowKind::Label, 611, "Default Interest Rate (for NEW loan schedules):", {10, 27, 260, 20},
                 &FontArial9},
                {RowKind::RightField, GadgetPrefRate, "0.0000", {280, 25, 90, 20}, &FontArial9},
                {RowKind::Frame, 0, "Default Frequency of Payments:", {10, 55, 360, 90}},
                {RowKind::FirstOption, GadgetPrefNonCdn, "All EXCEPT Canadian Mortgages:", {20, 70, 208, 20},
                 &FontArial9, ColorDefault, 1},
                {RowKind::Option, GadgetPrefCdn, "Canadian Mortgages ONLY:", {20, 93, 200, 20}, &FontArial9},
                {RowKind::Centred, 617, "(CDN = Semi-Annual compounding | 360/360 interest accrual basis)",
                 {20, 120, 340, 15}, &FontArial8, palette::Grey},
                {RowKind::Combo, GadgetPrefFrequency, nullptr, {230, 68, 130, 20}, &FontArial8, ColorDefault, 2},
                {RowKind::Combo, GadgetPrefFrequencyCdn, nullptr, {230, 95, 130, 20}, &FontArial8, ColorDefault, 2},
                {RowKind::Frame, 0, "Defaults for new Amortization schedules:", {10, 161, 360, 109}},
                {RowKind::Label, 618, "Calculate payment using interest accruals based on:", {20, 189, 140, 30},
                 &FontArial8},
                {RowKind::FirstOption, GadgetPrefBasis360x360, "Equal 30 day months (360/360)", {170, 175, 198, 20},
                 &FontArial9},
                {RowKind::Option, GadgetPrefBasis365x365, "Exact number of days (365/365)", {170, 195, 198, 20},
                 &FontArial9},
                {RowKind::Option, GadgetPrefBasis365x360, "Exact number of days (365/360)", {170, 215, 198, 20},
                 &FontArial9},
                {RowKind::Check, GadgetPrefFixedPrincipal, "Fixed principal payments", {20, 245, 160, 20},
                 &FontArial9},
                {RowKind::Check, GadgetPrefFullPayLast, "Full payout on last payment", {190, 245, 170, 20},
                 &FontArial9, ColorDefault, 1},
            });

  BuildRows(MakeSection(window, 4, 624, "About the Report Defaults..."),
            {{RowKind::Label, 625, kPrintedSchedulesText, {10, 30, 360, 245, KeepY}, &FontArial9}});

  BuildRows(MakeSection(window, 5, 626, "Default Report Format && Font"),
            {
                {RowKind::Label, 627,
                 "You can choose to output your printed Amortization Schedules with the program's internal (HTML) "
                 "format or in a 'PDF' format (requires Acrobat Reader or other PDF viewer application):",
                 {10, 20, 360, 45}, &FontArial8},
                {RowKind::FirstOption, GadgetPrefHtmlFormat, "Use internal (HTML) format    [recommended]",
                 {10, 65, 360, 20}, &FontArial9, ColorDefault, 1},
                {RowKind::Option, GadgetPrefPdfFormat, "Use PDF format", {10, 160, 360, 20}, &FontArial9},
                {RowKind::Label, 628, "Currently selected font for internal (HTML) reports:", {30, 85, 340, 15},
                 &FontArial8},
                // One unit short of the button beside it, so rounding never makes them touch.
                {RowKind::Bordered, GadgetPrefFontLabel, "(none)", {30, 100, 264, 20}, &FontArial8Bold,
                 palette::MarineBlue},
                {RowKind::Button, GadgetPrefSelectFont, "Select Font...", {295, 100, 75, 20}, &FontArial8},
                {RowKind::Label, 629,
                 "(The selected HTML font can be changed at the program's Report Preview screen, when and if "
                 "necessary.)",
                 {30, 125, 340, 25}, &FontArial7},
                {RowKind::Label, 630, "Currently selected font / font size / weight for PDF reports:",
                 {30, 180, 340, 15}, &FontArial8},
                {RowKind::Combo, GadgetPrefPdfFont, nullptr, {30, 195, 155, 20}, &FontArial8},
                {RowKind::Combo, GadgetPrefPdfSize, nullptr, {200, 195, 75, 20}, &FontArial8, ColorDefault, 3},
                {RowKind::Combo, GadgetPrefPdfWeight, nullptr, {290, 195, 80, 20}, &FontArial8},
                {RowKind::Label, 631,
                 "(The selected PDF font can be changed ONLY by returning to this form and saving a new 'default' "
                 "for the PDF format.)",
                 {30, 220, 340, 25}, &FontArial7},
                {RowKind::Centred, 632,
                 "NOTE:  The selected output format can be changed on the main form's\r\n'Report "
                 "Style/Header/Comments' tab BEFORE printing.",
                 {10, 250, 360, 25}, &FontArial7Bold, palette::MutedTeal},
            });

  BuildRows(MakeSection(window, 6, 640, "Default Report Style"),
            {
                {RowKind::FirstOption, GadgetPrefStyleColumnar, "Columnar format (no grid)", {10, 36, 160, 18},
                 &FontArial9, ColorDefault, 1},
                {RowKind::Option, 644, "Plain grid (no colors)", {10, 96, 160, 18}, &FontArial9},
                {RowKind::Option, GadgetPrefStyleFancyGrid, "Fancy grid (with colors)", {10, 156, 160, 18},
                 &FontArial9},
                {RowKind::Button, GadgetPrefStylePicture, nullptr, {180, 20, 190, 50}},
                {RowKind::Button, GadgetPrefStylePicture + 1, nullptr, {180, 80, 190, 50}},
                {RowKind::Button, GadgetPrefStylePicture + 2, nullptr, {180, 140, 190, 50}},
                {RowKind::Centred, 641,
                 "*Choose the color to be used for alternate row shading in the next section", {10, 194, 360, 16},
                 &FontArial7Bold, palette::MutedTeal},
                {RowKind::Label, 642, kStyleNote, {10, 214, 360, 60}, &FontArial8},
            });
  BuildStylePictures();
}
