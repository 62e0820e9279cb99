// The sections "Row Color" to "Preferred Viewer": row shading, header and
// comments, the additional report options, the payment coupons and the PDF viewer.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QFontMetrics>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "preference_items.h"
#include "preference_rows.h"
#include "preferences_layout.h"
#include "program_fonts.h"

namespace {


const char* const kRowColorText =
    "You can select the color you'd like to use to highlight alternating rows in the printed Reports [even if  "
    "you've chosen the 'Plain Grid (no colors)' style in previous section].  (Row colors are NOT used in 'Summary' "
    "reports.)";

const char* const kCouponsText =
    "In this section you can select the initial default options you'd like to be in effect when you print Payment "
    "Coupons.\r\n\r\nPlease note that the Payment Coupons are ALWAYS printed using a 'PDF' format ... this is "
    "necessary because of the 'critical' spacing required for their output to a printer.\r\n\r\nYour changes to "
    "these options are not recorded until you click the 'Save' button.  (You can always return all settings to the "
    "original program defaults by clicking the 'Reset' button below.)\r\n\r\nAll of the default 'options' on the "
    "next page can be overridden/changed within the program on the main form's 'Borrower Info' tab, but the "
    "'Layout' design can only be modified by returning to this form.";

const char* const kPdfViewerText =
    "When using the 'PDF Format' for your reports (and Payment Coupons) the program will automatically use your "
    "system's default PDF viewer/reader application to display and print those reports.  IF no 'system default' "
    "application has been registered for launching PDF files ---OR--- you'd rather use another/alternate installed "
    "application to view the program's PDF Format reports you can change that option on the next page.\r\n\r\nYour "
    "changes to these options are not recorded until you click the 'Save' button.  (You can always return all "
    "settings to the original program defaults by clicking the 'Reset' button below.)\r\n\r\nThe 'options' on the "
    "next page CANNOT be overridden/changed within the program itself ... they can only be modified by returning "
    "to this form.";

const char* const kPreferredViewerText =
    "The program will use the system's 'default' PDF viewer for displaying and printing all PDF Format reports.  "
    "If, for some reason, no PDF viewer/reader application is 'registered' as the default for launching PDF files "
    "-OR- you'd prefer to use an installed PDF viewer/reader OTHER than your default application select the 'Use a "
    "preferred PDF Viewer' option and locate that application with the 'Browse' button.";

void BuildRowSample(QWidget* container) {
  auto* list = new QTableWidget(0, 2, container);
  list->setHorizontalHeaderLabels({"Column 1 Title", "Column 2 Title"});
  list->horizontalHeader()->hide();
  list->verticalHeader()->hide();
  // The two columns share the list's whole width, leaving no empty strip
  // beside the second.
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  list->setShowGrid(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setFont(FontArial7);
  list->verticalHeader()->setDefaultSectionSize(QFontMetrics(FontArial7).height() + 2);
  list->setGeometry(ScaledRect({30, 150, 320, 94}));
  RegisterGadget(GadgetPrefRowSample, list);
  for (const auto& cells : RowSampleRows()) {
    const int row = list->rowCount();
    list->insertRow(row);
    for (int column = 0; column < 2; ++column)
      list->setItem(row, column, new QTableWidgetItem(QString::fromStdString(cells[column])));
  }
}

}  // namespace

void BuildReportSections(QWidget& window) {
  QWidget* rows = MakeSection(window, 7, 649, "Report Row Colors");
  BuildRows(rows, {
                      {RowKind::Label, 650, kRowColorText, {10, 30, 360, 64}, &FontArial9},
                      {RowKind::Check, GadgetPrefUseColor, "Use color", {10, 105, 80, 18}, &FontArial9,
                       ColorDefault, 1},
                      {RowKind::FirstOption, GadgetPrefLightBlue, "Light Blue", {95, 105, 75, 18}, &FontArial9,
                       ColorDefault, 1},
                      {RowKind::Option, GadgetPrefLightBlue + 1, "Light Green", {190, 105, 85, 18}, &FontArial9},
                      {RowKind::Option, GadgetPrefGoldenrod, "Goldenrod", {285, 105, 85, 18}, &FontArial9},
                      {RowKind::Label, 651, "Example of selected option:", {30, 130, 320, 18}},
                  });
  BuildRowSample(rows);
  BuildRows(rows, {{RowKind::Centred, 652,
                    "(UN-checking the 'Use color' field will set alternating color to Light Gray for the FANCY GRID "
                    "style)",
                    // Inside the section's frame, whose bottom line it would hide.
                    {30, 250, 320, 26}, &FontArial7Bold, palette::MutedTeal}});

  BuildRows(MakeSection(window, 8, 658, "Default Header and Comments"),
            {
                {RowKind::Centred, 659,
                 "A custom 'header' may be added to the FIRST page of printed\r\nAmortization Schedules and Summary "
                 "reports...",
                 {10, 30, 360, 30}, &FontArial8, palette::MutedTeal},
                {RowKind::Button, GadgetPrefEditHeader, "Add/Edit default Header...", {60, 60, 260, 25}, &FontArial9},
                {RowKind::Check, GadgetPrefIncludeHeader, "Include default Header on Schedules && Summary reports",
                 {25, 90, 330, 20}, &FontArial9},
                {RowKind::Centred, 660,
                 "Comments or disclaimers may be added to the END of your printed Amortization Schedules and/or "
                 "Summary reports...",
                 {10, 150, 360, 30}, &FontArial8, palette::MutedTeal},
                {RowKind::Button, GadgetPrefEditComments, "Add/Edit default Comments...", {60, 180, 260, 25},
                 &FontArial9},
                {RowKind::Check, GadgetPrefCommentsOnSchedule, "Include comments/disclaimers on Amortization Schedules",
                 {20, 210, 340, 20}, &FontArial9},
                {RowKind::Check, GadgetPrefCommentsOnSummary, "Include comments/disclaimers on Summary reports",
                 {20, 230, 340, 20}, &FontArial9},
            });

  BuildRows(MakeSection(window, 9, 666, "Additional Options"),
            {
                {RowKind::Check, GadgetPrefNameFooter, "Include Company/Vuruza's name on printed Schedules",
                 {10, 23, 360, 20}, &FontArial9},
                {RowKind::Label, 667,
                 "(Your name must be entered in the 'Startup Defaults' section...\r\nthis option CANNOT be overridden "
                 "within the program)",
                 {26, 43, 340, 30}, &FontArial8, palette::MutedTeal},
                {RowKind::Check, GadgetPrefPaymentNumbers, "Print sequential payment number next to Due Dates",
                 {10, 90, 360, 20}, &FontArial9},
                {RowKind::Check, GadgetPrefAnnualTotals, "Print annual totals in Amortization Schedule:",
                 {10, 128, 360, 20}, &FontArial9, ColorDefault, 1},
                {RowKind::FirstOption, GadgetPrefCalendarYear, "Calendar year  (ending December 31)",
                 {40, 150, 330, 15}, &FontArial9, ColorDefault, 1},
                {RowKind::Option, GadgetPrefFiscalYear, "Fiscal year --", {40, 171, 90, 15}, &FontArial9},
                {RowKind::Combo, GadgetPrefFiscalMonth, nullptr, {135, 167, 100, 20}, &FontArial8, ColorDefault, 0,
                 true},
                {RowKind::Combo, GadgetPrefFiscalDay, nullptr, {245, 167, 65, 20}, &FontArial8, ColorDefault, 0, true},
                {RowKind::Check, GadgetPrefHideEscrow, "Hide the 'Insur/Taxes' and 'Other' escrow columns if empty",
                 {10, 210, 360, 20}, &FontArial9},
                {RowKind::Label, 668,
                 "(The above option, if marked, will take effect ONLY if all values in the Insur/Taxes AND Other "
                 "columns equal zero.)",
                 {26, 230, 340, 30}, &FontArial8, palette::MutedTeal},
            });

  BuildRows(MakeSection(window, 10, 677, "About the Payment Coupons..."),
            {{RowKind::Label, 678, kCouponsText, {10, 30, 360, 245, KeepY}, &FontArial9}});

  BuildRows(MakeSection(window, 11, 679, "Coupon Defaults and Design/Layout"),
            {
                {RowKind::Rule, 680, nullptr, {10, 190, 360, 2, KeepHeight}},
                {RowKind::Label, 681, "When printing Payment Coupons...", {10, 35, 360, 20}, &FontArial9,
                 palette::MutedTeal},
                {RowKind::Check, GadgetPrefLateFee, "Calculate/Print Late Fee payment dates and amounts",
                 {15, 55, 355, 20}, &FontArial9},
                {RowKind::RightLabel, 682, "Number of days when payment is delinquent:", {30, 77, 260, 20},
                 &FontArial9},
                {RowKind::RightField, GadgetPrefLateFeeDays, "0", {300, 75, 50, 20}, &FontArial9, ColorDefault, 0,
                 true},
                {RowKind::RightLabel, 683, "Flat (fixed) amount of Late Fee due:", {30, 112, 260, 20}, &FontArial9},
                {RowKind::RightField, GadgetPrefLateFeeAmount, "0.00", {300, 110, 50, 20}, &FontArial9, ColorDefault,
                 0, true},
                {RowKind::Centred, 685, "-- or --", {300, 130, 50, 15}, &FontArial8Bold, palette::DarkRed},
                {RowKind::RightLabel, 684, "Percent of scheduled payment for Late Fee:", {30, 147, 260, 20},
                 &FontArial9},
                {RowKind::RightField, GadgetPrefLateFeePercent, "0.0000", {300, 145, 50, 20}, &FontArial9,
                 ColorDefault, 0, true},
                {RowKind::Button, GadgetPrefCouponLayout, "Modify Coupon Layout...", {60, 215, 260, 25}, &FontArial9},
            });

  BuildRows(MakeSection(window, 12, 691, "About the Preferred PDF Viewer..."),
            {{RowKind::Label, 692, kPdfViewerText, {10, 30, 360, 245, KeepY}, &FontArial9}});

  BuildRows(MakeSection(window, 13, 693, "Preferred PDF Viewer"),
            {
                {RowKind::Label, 694, kPreferredViewerText, {10, 20, 360, 106}, &FontArial9},
                {RowKind::FirstOption, GadgetPrefDefaultViewer, "Use the system's DEFAULT PDF viewer/reader",
                 {10, 133, 360, 20}, &FontArial9, ColorDefault, 1},
                {RowKind::Option, GadgetPrefPreferredViewer, "Use a 'preferred' PDF Viewer...", {10, 156, 360, 20},
                 &FontArial9},
                {RowKind::Label, 697, "Full path to your preferred PDF Viewer application:", {28, 176, 340, 15},
                 &FontArial8},
                {RowKind::Path, GadgetPrefViewerPath, "(n/a)", {28, 191, 336, 20}, &FontArial8Bold},
                {RowKind::Button, GadgetPrefBrowseViewer, "Browse (for your alternate/preferred PDF application)...",
                 {28, 213, 336, 22}, &FontArial8, ColorDefault, 0, true},
                {RowKind::Centred, 700, "NOTE:  These options cannot be changed from within the program.",
                 {10, 250, 360, 16}, &FontArial7, palette::DarkRed},
            });
}
