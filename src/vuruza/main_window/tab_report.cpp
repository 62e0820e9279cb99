#include "tab_report.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "fiscal_year_days.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_fonts.h"
#include "qt_form.h"

namespace {

void BuildStyleHalf(GadgetBuilder& make, QWidget* page) {
  const char* pictures[] = {":/vuruza/style_columnar.png", ":/vuruza/style_plain_grid.png",
                            ":/vuruza/style_fancy_grid.png", ":/vuruza/style_summary.png"};
  const Design pictureAt[] = {{16, 21, 140, 109, KeepX | KeepY | KeepSize},
                              {176, 21, 140, 109, KeepY | KeepSize},
                              {16, 171, 140, 109, KeepX | KeepSize},
                              {176, 171, 140, 109, KeepSize}};
  for (int k = 0; k < 4; ++k) make.Picture(306 + k, pictures[k], pictureAt[k]);

  // The options sit 7 pixels below their pictures; the report-tab placement keeps them there.
  auto* styles = new QButtonGroup(page);
  const char* styleCaptions[] = {"Columnar format (no grid)", "Print with Plain Grid", "Print with Fancy Grid",
                                 "Summary Report only"};
  for (int k = 0; k < 4; ++k) {
    const QRect picture = ScaledRect(pictureAt[k]);
    make.Option(GadgetStyleColumnar + k, styleCaptions[k],
                {picture.x(), picture.bottom() + 1 + 7, ScaledX(150), ScaledY(16), KeepX | KeepY | KeepSize},
                styles, k == 0);
  }

  make.GroupBox(407, "Select print format for this report:  ", {16, 308, 310, 40, KeepX});
  auto* format = new QButtonGroup(page);
  make.Option(408, "Use internal (HTML) format", {26, 322, 160, 16}, format, true);
  make.Option(GadgetUsePdf, "Use PDF format", {196, 322, 120, 16}, format, false);

  make.Check(GadgetPrintNumbers, "Print payment number next to Due Dates", {16, 356, 310, 18, KeepX}, false);
  make.Check(GadgetAnnualTotals, "Print annual totals in Amortization Schedule:", {16, 376, 310, 18, KeepX}, true);
  auto* yearType = new QButtonGroup(page);
  make.Option(GadgetCalendarYear, "Calendar year  (ending December 31)", {34, 396, 290, 18}, yearType, true);
  make.Option(GadgetFiscalYear, "Fiscal year --", {34, 418, 84, 18}, yearType, false);
  make.Combo(GadgetFiscalMonth, {119, 417, 90, 20}, ComboItems{}, -1)->setEnabled(false);
  make.Combo(GadgetFiscalDay, {212, 417, 60, 20}, ComboItems{}, -1)->setEnabled(false);
  // The engine's lists, so that a report made without the window reads the same texts.
  QtForm form;
  AddFiscalYearEndItems(form);

  for (int id : {408, 409, 407, 304, 305, 300, 301, 302, 303})
    GadgetBuilder::SetFont(id, FontArial8);
  for (int id : {GadgetFiscalMonth, GadgetFiscalDay}) {
    GadgetBuilder::SetFont(id, FontArial7);
    GadgetBuilder::SetColours(id, palette::Black, palette::White);
  }
}

void BuildCommentsHalf(GadgetBuilder& make) {
  make.Label(279,
             "Custom 'header' text may be added to the first page of your printed reports: (or you can use "
             "the 'default' header text entered in program Preferences)",
             {374, 6, 378, 42}, Qt::AlignCenter);
  GadgetBuilder::SetColours(279, palette::DarkRed, ColorTransparent);
  make.Button(GadgetEditHeader, "View/Edit custom Header...", {374, 52, 180, 22});
  make.Check(GadgetDefaultHeader, "Include default header text on Amortization Schedules", {374, 78, 378, 17},
             false);
  make.Check(GadgetCustomHeader, "Include custom header text on Amortization Schedules", {374, 96, 378, 17},
             false);

  make.GroupBox(278, QString(), {374, 115, 378, 324});
  make.Label(286,
             "Comments or disclaimers may be added to the\r\nend of your printed Amortization Schedules...",
             {384, 123, 358, 30}, Qt::AlignCenter);
  for (int i = 0; i < CommentLineCount; ++i) {
    const int y = 158 + 40 * i;
    make.Label(280 + i, QString("%1.").arg(i + 1), {380, y, 16, 18}, Qt::AlignRight);
    make.CommentEditor(CommentEditorOf(i), {400, y, 306, 34});
    QPushButton* bold = make.Button(BoldToggleOf(i), "B", {712, y, 24, 22});
    bold->setCheckable(true);
    bold->setChecked(i == 0);
    bold->setEnabled(i == 0);
    GadgetBuilder::SetFont(280 + i, FontArial8);
    GadgetBuilder::SetFont(CommentEditorOf(i), i == 0 ? FontArial8Bold : FontArial8);
    GadgetBuilder::SetColours(CommentEditorOf(i), palette::Black, palette::White);
    GadgetBuilder::SetFont(BoldToggleOf(i), FontTimes10Bold);
  }
  static_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(0)))
      ->setPlainText("This schedule assumes that all payments are made ON the due date shown.");
  make.Check(GadgetCommentsOnSchedule, "Include comments on Amortization Schedules", {384, 356, 350, 17}, true);
  make.Check(GadgetCommentsOnSummary, "Include comments on Summary Reports", {384, 373, 350, 17}, false);
  make.Button(GadgetCommentsSave, "Save changes to Comments", {384, 394, 174, 22});
  make.Button(GadgetCommentsCancel, "Cancel changes to Comments", {566, 394, 174, 22});
  QLabel* note = make.Label(285, "Note: Use program Preferences to change your 'default' Comments ",
                            {384, 420, 358, 16}, Qt::AlignCenter);
  note->setFrameShape(QFrame::Box);

  for (int id : {GadgetDefaultHeader, GadgetCustomHeader, GadgetCommentsOnSchedule, GadgetCommentsOnSummary})
    GadgetBuilder::SetFont(id, FontArial8);
  for (int id : {GadgetEditHeader, GadgetCommentsSave, GadgetCommentsCancel})
    GadgetBuilder::SetFont(id, FontGadget);
  GadgetBuilder::SetFont(286, FontArial8);
  GadgetBuilder::SetColours(286, palette::DarkRed, ColorTransparent);
  GadgetBuilder::SetFont(285, FontArial7);
  GadgetBuilder::SetColours(285, palette::DarkRed, palette::LightYellow);
}

}  // namespace

void BuildReportTab(QWidget* page) {
  GadgetBuilder make(page);
  BuildStyleHalf(make, page);
  make.Rule(277, {345, 19, 2, 422, KeepY | KeepWidth}, true);
  BuildCommentsHalf(make);
}
