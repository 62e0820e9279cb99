// The refinancing breakeven report shows each of the calculator's texts in
// its own place: every control holds a text of its own here, so a text read
// from the wrong control or written in the wrong row shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "breakeven_texts_fill.h"
#include "html_look.h"
#include "html_report.h"
#include "ids.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "report_input.h"
#include "test_locales.h"

namespace {

std::string Own(int gadget) { return "text of " + std::to_string(gadget); }

class BreakevenTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    for (const GadgetId gadget : {GadgetBreakevenStep1, GadgetBreakevenStep2}) form.SetText(gadget, Own(gadget));
    for (int k = 0; k < 7; ++k) form.SetText(BreakevenLabelOf(k), Own(BreakevenLabelOf(k)));
    for (int gadget = GadgetBreakevenCost1; gadget <= GadgetBreakevenMonths; ++gadget)
      form.SetText(static_cast<GadgetId>(gadget), std::to_string(gadget) + ".00");
  }
  MemoryForm form;
};

TEST_F(BreakevenTextsTest, EachTextComesFromItsOwnControl) {
  const BreakevenTexts texts = FillBreakevenTexts(form, "Ann Lee");
  EXPECT_EQ(texts.name, "Ann Lee");
  EXPECT_EQ(texts.step1, Own(GadgetBreakevenStep1));
  EXPECT_EQ(texts.step2, Own(GadgetBreakevenStep2));
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(texts.labels[k], Own(BreakevenLabelOf(k)));
    EXPECT_EQ(texts.values[k], std::to_string(GadgetBreakevenCost1 + k) + ".00");
  }
  EXPECT_EQ(texts.total, "367.00");
  EXPECT_EQ(texts.savings, "368.00");
  EXPECT_EQ(texts.months, "369.00");
}

// In the document each caption is followed by its own figure, in the
// calculator's order: the five costs and their total, the two payments and
// the savings, then the months.
TEST_F(BreakevenTextsTest, EachFigureStandsBesideItsCaption) {
  const std::string html =
      ComposeReportHtml(HtmlReportKind::Breakeven, "Refinancing Breakeven Report", HtmlLook{}, ReportInput{},
                        FillBreakevenTexts(form, ""))
          .html;
  const std::vector<std::pair<std::string, std::string>> order = {
      {Own(GadgetBreakevenStep1), ""},
      {Own(BreakevenLabelOf(0)), "360.00"},
      {Own(BreakevenLabelOf(1)), "361.00"},
      {Own(BreakevenLabelOf(2)), "362.00"},
      {Own(BreakevenLabelOf(3)), "363.00"},
      {Own(BreakevenLabelOf(4)), "364.00"},
      {"Total costs:", "367.00"},
      {Own(GadgetBreakevenStep2), ""},
      {Own(BreakevenLabelOf(5)), "365.00"},
      {Own(BreakevenLabelOf(6)), "366.00"},
      {"Total monthly savings:", "368.00"},
      {"Number of months to break even on the refinancing costs:", "369.00"}};
  size_t at = 0;
  for (const auto& [caption, figure] : order) {
    SCOPED_TRACE(caption);
    at = html.find(caption, at);
    ASSERT_NE(at, std::string::npos);
    if (figure.empty()) continue;
    const size_t figureAt = html.find(figure, at);
    ASSERT_NE(figureAt, std::string::npos);
    // The figure's own cell: no other figure between the caption and it.
    EXPECT_EQ(html.substr(at + caption.size(), figureAt - at - caption.size()).find(".00"), std::string::npos);
    at = figureAt;
  }
}

}  // namespace
