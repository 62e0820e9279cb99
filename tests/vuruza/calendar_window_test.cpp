// The calendar picker: where it starts, and what Accept, Enter, Esc and
// closing hand back to the date field's button.
#include <QCalendarWidget>
#include <QDate>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calendar_window.h"
#include "date_text.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "program_state.h"
#include "shell_test_env.h"
#include "window_wait.h"

namespace {

class CalendarWindowTest : public ShellTest {
 protected:
  struct Pick {
    QDate shownOn;
    bool ownerDisabled = false;
    std::string result;
  };
  // Opens the calendar for the field as its button does and ends it with `end`.
  Pick Run(GadgetId field, const std::function<void(QWidget&)>& end) {
    Pick pick;
    Session.FormParam = "Main~" + std::to_string(field);
    WhenActive(WindowCalendar, [&](QWidget& window) {
      pick.shownOn = qobject_cast<QCalendarWidget*>(GadgetWidget(GadgetCalendarMonth))->selectedDate();
      pick.ownerDisabled = !Window().isEnabled();
      end(window);
    });
    CalendarWindow();
    pick.result = Session.FormParam;
    if (QWidget* window = WindowWidget(WindowCalendar)) window->close();
    return pick;
  }
  static void ChooseAndEnter(QWidget& window) {
    qobject_cast<QCalendarWidget*>(GadgetWidget(GadgetCalendarMonth))->setSelectedDate(QDate(2024, 3, 5));
    QTest::keyClick(&window, Qt::Key_Return);
  }
};

TEST_F(CalendarWindowTest, StartsOnTheFieldsDateOrToday) {
  shell_->form.SetText(GadgetContractDate, "2/29/2012");
  EXPECT_EQ(Run(GadgetContractDate, [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }).shownOn,
            QDate(2012, 2, 29));
  for (const char* seed : {"", "2/30/2012", "soon"}) {
    shell_->form.SetText(GadgetContractDate, seed);
    EXPECT_EQ(Run(GadgetContractDate, [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }).shownOn,
              QDate::currentDate())
        << seed;
  }
}

TEST_F(CalendarWindowTest, AcceptAndEnterGiveTheDateInTheUsersFormat) {
  const std::function<void(QWidget&)> accepts[] = {
      ChooseAndEnter,
      [](QWidget&) {
        qobject_cast<QCalendarWidget*>(GadgetWidget(GadgetCalendarMonth))->setSelectedDate(QDate(2024, 3, 5));
        QTest::mouseClick(GadgetWidget(GadgetCalendarAccept), Qt::LeftButton);
      },
  };
  for (const auto& accept : accepts) {
    const Pick pick = Run(GadgetFirstPaymentDate, accept);
    EXPECT_EQ(pick.result, "03/05/2024");
    EXPECT_TRUE(pick.ownerDisabled);
    EXPECT_TRUE(Window().isEnabled());
  }
  // A day-first user gets the day first.
  UseLocale(",", ".");
  LocaleSource dayFirst = ActiveLocale();
  dayFirst.shortDatePicture = "dd.MM.yyyy";
  dayFirst.dateSeparator = dayFirst.localeDateSeparator = ".";
  LocaleSetup(dayFirst);
  EXPECT_EQ(Run(GadgetFirstPaymentDate, ChooseAndEnter).result, "05.03.2024");
}

TEST_F(CalendarWindowTest, EscCancelAndClosingGiveNothing) {
  const std::function<void(QWidget&)> cancels[] = {
      [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); },
      [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetCalendarCancel), Qt::LeftButton); },
      [](QWidget& w) { w.close(); },
  };
  for (const auto& cancel : cancels) {
    const Pick pick = Run(GadgetFirstPaymentDate, cancel);
    EXPECT_EQ(pick.result, "");
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
}

}  // namespace
