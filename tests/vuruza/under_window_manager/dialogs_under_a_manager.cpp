// The dialogs the main program opens that are not windows of its own making,
// under a window manager that frames them late and keeps bands of the
// screen's edges for panels: the programs' file dialog that Ctrl+O brings up
// over the main window, and the toolkit's print, printer properties, font and
// print preview dialogs over the report preview. Each opens centred on the
// window it belongs to as every other window does; and so do the schedule's
// dialogs of a fixed size, which the window manager frames without a grip. Run on an X server of the
// test's own by dialogs_under_a_manager_test.cpp; the frames are read back
// from the X server.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QLocale>
#include <QPoint>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <QToolBar>

#include <functional>

#include "file_dialog_wait.h"
#include "frames_on_the_server.h"
#include "ids.h"
#include "loan_window_env.h"
#include "menu_command_env.h"
#include "message_box_codes.h"
#include "opening_place.h"
#include "preview_window.h"
#include "schedule_dialogs_env.h"
#include "window_manager.h"
#include "window_wait.h"

namespace {

using frames_on_the_server::ExpectFrameComesTo;
using frames_on_the_server::Frame;
using frames_on_the_server::MoveFromOutside;

// Where a frame goes centred on `owner`'s frame as the server has it, on the work area.
std::function<QRect(const QRect&)> CentredOn(const QWidget& owner) {
  return [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), Frame(owner).value_or(QRect()), kWorkArea);
  };
}

// `act` on the modal dialog of type `Dialog`, other than `under`, that `open`
// brings up, once it shows; `act` closes it.
template <class Dialog>
void OnModal(const std::function<void()>& open, const std::function<void(Dialog&)>& act,
             const QWidget* under = nullptr) {
  bool reached = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == under || !dialog->isVisible()) return;
    poll.stop();
    reached = true;
    act(*dialog);
  });
  poll.start(20);
  open();
  EXPECT_TRUE(reached) << Dialog::staticMetaObject.className();
}

class OpenDialogUnderAManager : public LoanWindowTest {};

// At start, after the main window was moved and sized, and with the main
// window in the top-left corner of the screen's work area; in English and in
// German.
TEST_F(OpenDialogUnderAManager, CtrlOOpensTheFileDialogCentredOnTheMainWindow) {
  const QSize pixels = Window().size() * Window().devicePixelRatio();
  for (const char* name : {"en_US", "de_DE"}) {
    SCOPED_TRACE(name);
    const ScopedUserLocale user{QLocale(name)};
    const auto openedCentred = [this](const char* when) {
      SCOPED_TRACE(when);
      bool seen = false;
      WorkFileChooser([this] { Keys(Qt::Key_O); },
                      [this, &seen](FileChooser& dialog) {
                        seen = true;
                        ExpectFrameComesTo(dialog, CentredOn(Window()));
                        dialog.reject();
                        return true;
                      });
      EXPECT_TRUE(seen);
    };
    openedCentred("at start");
    MoveFromOutside(Window(), kWorkArea.topLeft() + QPoint(40, 30), pixels + QSize(60, 40));
    openedCentred("moved and sized");
    MoveFromOutside(Window(), kWorkArea.topLeft(), pixels);
    openedCentred("in the corner");
  }
}

class PreviewDialogsUnderAManager : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    shell_->form.SetText(GadgetLoanName, "Cottage & Co");
    shell_->form.SetText(GadgetFirstPaymentDate, "06/20/2013");
    shell_->form.AppendListRow(GadgetScheduleGrid, {"", "06/20/2013", "7.2500", "923.57", "725.00", "73.57",
                                                    "125.00", "0.00", "119,926.43"});
  }
  // Presses the preview's toolbar button `text`.
  static void Press(QWidget& preview, const QString& text) {
    for (QAction* action : preview.findChild<QToolBar*>()->actions())
      if (action->text() == text) action->trigger();
  }
};

// The preview moved away from the main window's centre first: Print, and in
// it the printer's properties, centred on the print dialog; Font, after its
// notice, and Preview.
TEST_F(PreviewDialogsUnderAManager, ThePrintFontAndPrintPreviewDialogsOpenCentredOnThePreview) {
  bench->session.FormParam = "0~Amortization Schedule";
  bool reached = false;
  WhenActive(WindowReportPreview, [&](QWidget& preview) {
    reached = true;
    MoveFromOutside(preview, kWorkArea.topLeft() + QPoint(40, 40),
                    preview.size() * preview.devicePixelRatio() + QSize(40, 30));
    OnModal<QPrintDialog>([&] { Press(preview, "Print"); },
                          [&preview](QPrintDialog& print) {
                            ExpectFrameComesTo(print, CentredOn(preview));
                            auto* properties = print.findChild<QPushButton*>("properties");
                            ASSERT_NE(properties, nullptr);
                            EXPECT_TRUE(properties->isEnabled());
                            OnModal<QDialog>([properties] { properties->click(); },
                                             [&print](QDialog& shown) {
                                               ExpectFrameComesTo(shown, CentredOn(print));
                                               shown.reject();
                                             },
                                             &print);
                            print.reject();
                          });
    {
      ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
      OnModal<QFontDialog>([&] { Press(preview, "Font"); },
                           [&preview](QFontDialog& font) {
                             ExpectFrameComesTo(font, CentredOn(preview));
                             font.reject();
                           });
    }
    OnModal<QPrintPreviewDialog>([&] { Press(preview, "Preview"); },
                                 [&preview](QPrintPreviewDialog& page) {
                                   ExpectFrameComesTo(page, CentredOn(preview));
                                   page.reject();
                                 });
    preview.close();
  });
  PreviewWindow(*bench);
  EXPECT_TRUE(reached);
}

class ScheduleDialogsUnderAManager : public ScheduleDialogsTest {};

// Insert New Payment and the first-payment dialog over the main window.
TEST_F(ScheduleDialogsUnderAManager, TheInsertAndFirstPaymentDialogsOpenCentredOnTheMainWindow) {
  const struct {
    Dialog dialog;
    int window;
  } cases[] = {{Dialog::InsertPayment, WindowInsertPayment}, {Dialog::FirstPayment, WindowFirstPaymentMod}};
  Calculate(0, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    bool reached = false;
    InDialog(c.dialog, [&] {
      QWidget* dialog = WindowWidget(c.window);
      ASSERT_NE(dialog, nullptr);
      reached = true;
      ExpectFrameComesTo(*dialog, CentredOn(Window()));
    });
    EXPECT_TRUE(reached);
  }
}

}  // namespace
