// The "Insert New Payment" dialog on the real main window: however a field is
// left (Tab, Shift+Tab, a click on another field, Enter, or Accept straight
// from it), the interest is worked out again at the rate and date shown before
// anything is taken, and the row inserted charges that interest, in both
// separators' locales.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "both_locales.h"
#include "cell_edit_window_env.h"
#include "date64.h"
#include "date_text.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "insert_payment_texts.h"
#include "locale_settings.h"
#include "main_bindings.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "schedule_edit.h"
#include "schedule_grid_proc.h"
#include "test_locales.h"
#include "window_wait.h"

namespace {

enum class Way { Tab, ShiftTab, Click, Enter, Accept };

const char* WayName(Way way) {
  switch (way) {
    case Way::Tab: return "Tab";
    case Way::ShiftTab: return "Shift+Tab";
    case Way::Click: return "click";
    case Way::Enter: return "Enter";
    case Way::Accept: return "Accept";
  }
  return "";
}

long long Cents(const std::string& text) { return std::llround(CellNumber(text) * 100); }

class InsertPaymentLeavingTest : public CellEditWindowTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CellEditWindowTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
  }

  static QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void TypeOver(int id, const std::string& text) {
    Field(id)->setFocus(Qt::TabFocusReason);
    Field(id)->selectAll();
    QTest::keyClicks(Field(id), QString::fromStdString(text));
  }
  static void Leave(int field, Way way) {
    switch (way) {
      case Way::Tab:
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // From the date the calendar button is passed, and the date checked, on the next Tab.
        if (field == GadgetInsDate) QTest::keyClick(Focused(), Qt::Key_Tab);
        break;
      case Way::ShiftTab: QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier); break;
      case Way::Click:
        QTest::mouseClick(GadgetWidget(field == GadgetInsDate ? GadgetInsRate : GadgetInsDate), Qt::LeftButton);
        break;
      case Way::Enter: QTest::keyClick(Focused(), Qt::Key_Return); break;
      case Way::Accept: QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton); break;
    }
  }
  // 14 days on `balance` at `ratePercent` on the 360/360 basis, in cents.
  static long long Accrued(double balance, double ratePercent) {
    return std::llround(std::floor(balance * ratePercent / 100 / 360 * 14 * 100 + 0.5));
  }
};

// Each field given a value and left every way. The date and the rate are typed
// as the user types them (date, Tab past the calendar button to the rate,
// 300, Tab); the interest paid typed above what accrued is set back to it.
TEST_P(InsertPaymentLeavingTest, EveryWayOfLeavingEveryFieldChargesTheInterestAtTheRateShown) {
  const struct {
    GadgetId field;
    const char* typed;  // in the "." locale's form
  } fields[] = {
      {GadgetInsDate, nullptr},  {GadgetInsRate, "300"},      {GadgetInsPayment, "20000"},
      {GadgetInsInterest, "99999"}, {GadgetInsPrincipal, "1000"}, {GadgetInsEscrow, "50"},
      {GadgetInsOther, "25"},
  };
  const std::string date = FormatDate64Locale(Date64Make(2024, 4, 15, 0, 0, 0));
  for (const auto& f : fields) {
    for (Way way : {Way::Tab, Way::ShiftTab, Way::Click, Way::Enter, Way::Accept}) {
      SCOPED_TRACE(std::to_string(f.field) + " left by " + WayName(way));
      Build();
      BindMainHandlers();
      SubclassScheduleList();
      Calculate(0, 0, InLocale("100,000.00").c_str());
      const std::string prior = Grid()[2][ColBalance];
      Answers boxes(f.field == GadgetInsInterest ? std::vector<int>{mb::IdOk} : std::vector<int>{});
      long long shownInterest = -1, shownAccrued = 0;
      Window().activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
      List()->setFocus(Qt::OtherFocusReason);
      List()->selectRow(3);
      WhenActive(WindowInsertPayment, [&](QWidget&) {
        if (f.field == GadgetInsDate) {
          // The rate first, at the date proposed; then the date.
          TypeOver(GadgetInsRate, "300");
          QTest::keyClick(Focused(), Qt::Key_Tab);
          TypeOver(GadgetInsDate, date);
        } else {
          TypeOver(GadgetInsDate, date);
          QTest::keyClick(Focused(), Qt::Key_Tab);
          QTest::keyClick(Focused(), Qt::Key_Tab);
          if (f.field != GadgetInsRate) {
            QTest::keyClicks(Focused(), "300");
            QTest::keyClick(Focused(), Qt::Key_Tab);
            TypeOver(f.field, InLocale(f.typed));
          } else {
            QTest::keyClicks(Focused(), f.typed);
          }
        }
        Leave(f.field, way);
        if (way == Way::Accept) return;
        // Moved to Cancel, the date is left unchecked until Accept.
        if (GadgetIdOf(Focused()) != GadgetInsCancel) {
          shownInterest = Cents(Field(GadgetInsInterest)->text().toStdString());
          shownAccrued = Accrued(CellNumber(prior), CellNumber(Field(GadgetInsRate)->text().toStdString()));
        }
        QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
      });
      QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
      ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }));
      if (shownInterest >= 0) {
        EXPECT_EQ(shownInterest, shownAccrued);
      }
      ASSERT_GT(Grid().RowCount(), 4);
      const auto& row = Grid()[3];
      EXPECT_EQ(row[ColDate], date);
      EXPECT_EQ(row[ColRate], InLocale("300.0000"));
      EXPECT_EQ(Cents(row[ColInterest]), Accrued(CellNumber(prior), 300));
      EXPECT_EQ(row[ColNoIntPaid], "0");
      EXPECT_EQ(Cents(row[ColPayment]),
                Cents(row[ColPrincipal]) + Cents(row[ColInterest]) + Cents(row[ColEscrow]) + Cents(row[ColOther]));
      EXPECT_EQ(Cents(row[ColBalance]), Cents(prior) - Cents(row[ColPrincipal]));
      if (f.typed) {
        const int column = ColRate + (f.field - GadgetInsRate);
        if (f.field != GadgetInsInterest) {
          EXPECT_EQ(Cents(row[column]), Cents(InLocale(f.typed)));
        }
      }
      if (f.field == GadgetInsInterest) {
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, TextInterestAboveDue);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, InsertPaymentLeavingTest, testing::Bool(), LocaleCaseName);

}  // namespace
