// A text dragged from another program's field onto the loan's fields, under
// the X server with a window manager: the press in the other program made it
// the active one, as it does for the user. The drop goes in as the same
// characters typed, or not at all, and the main window comes forward with the
// field focused.
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include "both_locales.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "qt_test_env.h"
#include "schedule_dialogs_env.h"
#include "test_locales.h"
#include "x_paste.h"

namespace {

// Generous: the other program, the window manager and the server answer late
// on a busy machine.
constexpr int kDeadline = 30000;

// Counts the drag's moves over a field and the drop on it.
class DropWatch : public QObject {
 public:
  explicit DropWatch(QWidget* field) { field->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::DragMove) ++moves;
    if (event->type() == QEvent::Drop) ++drops;
    return false;
  }
  int moves = 0;
  int drops = 0;
};

// The other program, showing `text` selected in a field of its own, active.
class DragSource {
 public:
  explicit DragSource(const QString& text) {
    process_.start(TEXT_DRAG_SOURCE, {text, "700", "880"});
    const QDeadlineTimer deadline(kDeadline);
    while (!process_.canReadLine() && !deadline.hasExpired() && process_.state() != QProcess::NotRunning)
      process_.waitForReadyRead(100);
    const QStringList ready = QString::fromLatin1(process_.readLine()).split(' ');
    if (ready.size() == 3 && ready[0] == "ready") at_ = ready[1] + " " + ready[2].trimmed();
  }
  ~DragSource() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  DragSource(const DragSource&) = delete;
  DragSource& operator=(const DragSource&) = delete;

  // Where the pointer presses on its text; empty when it did not come up.
  const QString& At() const { return at_; }

 private:
  QProcess process_;
  QString at_;
};

bool Xdotool(const QString& commands) { return QProcess::execute("sh", {"-c", "xdotool " + commands}) == 0; }

class XDropFromAnotherProgramTest : public ScheduleDialogsTest {
 protected:
  void SetUp() override {
    ScheduleDialogsTest::SetUp();
    LocaleSetup(DotLocale());
    guard_.reset();  // every box is counted by the case it comes in
  }

  // Drags `text` from the other program onto the start of `gadget`'s field,
  // emptied; the field then holds `held`, or what it held when refused.
  void ExpectDropped(GadgetId gadget, const char* text, const char* held) {
    SCOPED_TRACE(testing::Message() << "field " << gadget << ", \"" << text << "\"");
    auto* field = qobject_cast<QLineEdit*>(GadgetWidget(gadget));
    ASSERT_NE(field, nullptr);
    field->setText("");
    DragSource source(text);
    ASSERT_FALSE(source.At().isEmpty()) << "the other program did not come up";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window().isActiveWindow(); }, kDeadline))
        << "the other program did not become the active one";
    DropWatch watch(field);
    const QString x = source.At().section(' ', 0, 0);
    const QString y = source.At().section(' ', 1, 1);
    const QString to = PointerAt(field, QPoint(3, field->height() / 2));
    const QString to2 = PointerAt(field, QPoint(4, field->height() / 2));
    ASSERT_TRUE(Xdotool(QString("mousemove %1 %2 mousedown 1 mousemove %3 %4 mousemove %5 mousemove %6")
                            .arg(x, y, QString::number(x.toInt() + 30), QString::number(y.toInt() + 2), to, to2)));
    const bool over = QTest::qWaitFor([&watch] { return watch.moves > 0; }, kDeadline);
    ASSERT_TRUE(Xdotool("mouseup 1"));
    ASSERT_TRUE(over) << "the drag never came over the field";
    ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.drops > 0; }, kDeadline)) << "no drop came";
    EXPECT_EQ(field->text().toStdString(), held);
    if (*held == '\0') return;
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window().isActiveWindow(); }, kDeadline))
        << "the main window did not come forward";
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
};

TEST_F(XDropFromAnotherProgramTest, TheLoansFieldsTakeWhatIsDroppedAsTyped) {
  CountedBoxes leaving;  // a field left emptied may still ask
  ExpectDropped(GadgetLoanAmount, "7.5", "7.5");
  ExpectDropped(GadgetLoanName, "Ann Lee", "Ann Lee");
  ExpectDropped(GadgetLoanAmount, "12a", "");
}

}  // namespace
