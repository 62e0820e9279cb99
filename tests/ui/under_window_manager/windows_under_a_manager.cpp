// Windows opened under a window manager that frames them late, moves them on
// request and keeps bands of the screen's edges for panels: run on an X server
// of the test's own by window_manager_test.cpp. The frames are read back from
// the X server, not from the toolkit, whose idea of them is what is tested.
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "file_chooser.h"
#include "frames_on_the_server.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "opening_place.h"
#include "qt_test_env.h"
#include "window_manager.h"
#include "window_opening.h"

namespace {

using frames_on_the_server::ExpectFrameComesTo;
using frames_on_the_server::Frame;
using frames_on_the_server::MoveFromOutside;
using frames_on_the_server::Text;

class WindowsUnderAManager : public QtTest {};

// A window with a title, so that a failure names it.
std::unique_ptr<QWidget> NewWindow(const char* title, QSize size, Qt::WindowFlags flags = Qt::Window) {
  auto window = std::make_unique<QWidget>(nullptr, flags);
  window->setWindowTitle(title);
  window->resize(size);
  return window;
}

// Shows an owner at a kept place, the frame's, and waits until it is there.
std::unique_ptr<QWidget> OwnerAt(QPoint kept, QSize size) {
  auto owner = NewWindow("owner", size);
  OpenAt(*owner, kept);
  owner->show();
  ExpectFrameComesTo(*owner, [kept](const QRect& frame) { return QRect(kept, frame.size()); });
  return owner;
}

// A window over another opens centred on the owner's frame as it is when the
// window opens, the frame the window manager gave it and the one it moved it
// to since; a window without a frame of its own (as the About box) is centred
// by its client area, which is its frame.
TEST_F(WindowsUnderAManager, AWindowOpensCentredOnItsOwnersFrameAsItIsNow) {
  auto owner = OwnerAt({406, 228}, {790, 564});
  MoveFromOutside(*owner, {300, 200}, {700, 500});
  const auto centred = [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  };
  auto dialog = NewWindow("dialog", {320, 200}, Qt::Dialog);
  OpenCentredOn(*dialog, owner.get());
  dialog->show();
  ExpectFrameComesTo(*dialog, centred);
  auto frameless = NewWindow("frameless box", {320, 200}, Qt::Window | Qt::FramelessWindowHint);
  OpenCentredOn(*frameless, owner.get());
  frameless->show();
  ExpectFrameComesTo(*frameless, centred);
}

// A dialog of a fixed size (a message box too) gets a frame other than its
// owner's, which the user can size: no grip along its foot. It opens centred
// on its owner by the frame it gets, not by one like its owner's; at the
// owner's first place and after the owner was moved and sized.
TEST_F(WindowsUnderAManager, ADialogOfAFixedSizeOpensCentredByItsOwnFrame) {
  auto owner = OwnerAt({406, 228}, {790, 564});
  const auto centred = [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  };
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "owner moved and sized" : "owner where it opened");
    if (moved) MoveFromOutside(*owner, {300, 200}, {700, 500});
    auto dialog = NewWindow("fixed dialog", {320, 200}, Qt::Dialog);
    dialog->setFixedSize(320, 200);
    OpenCentredOn(*dialog, owner.get());
    dialog->show();
    ExpectFrameComesTo(*dialog, centred);
    // A message box is of a fixed size too.
    bool asked = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      answer.stop();
      asked = true;
      ExpectFrameComesTo(*box, centred);
      box->accept();
    });
    answer.start(20);
    ShowMessageBox(owner.get(), "Your changes have been saved.", "Saved", mb::Ok | mb::IconInformation);
    EXPECT_TRUE(asked);
  }
}

// Placed near each edge of the screen, a window stays off the panels' bands:
// at a kept place beyond the edge, centred on an owner at the edge, and
// centred on the work area, not the screen, without an owner.
TEST_F(WindowsUnderAManager, AWindowOpensWithinTheWorkAreaNearEachEdge) {
  const struct {
    const char* edge;
    QPoint kept;
  } places[] = {{"left", {0, 400}}, {"right", {1270, 400}}, {"top", {500, 0}}, {"bottom", {500, 1020}}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.edge);
    auto window = NewWindow(place.edge, {300, 200});
    OpenAt(*window, place.kept);
    window->show();
    ExpectFrameComesTo(*window, [&place](const QRect& frame) {
      return opening_place::Expected(frame.size(), QRect(place.kept, frame.size()), kWorkArea);
    });
  }
  auto owner = OwnerAt({kWorkArea.right() + 1 - 400, kWorkArea.bottom() + 1 - 300}, {380, 270});
  auto large = NewWindow("large dialog", {600, 500}, Qt::Dialog);
  OpenCentredOn(*large, owner.get());
  large->show();
  ExpectFrameComesTo(*large, [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  });
  auto alone = NewWindow("alone", {300, 200});
  OpenCentredOn(*alone, nullptr);
  alone->show();
  ExpectFrameComesTo(*alone, [](const QRect& frame) {
    return opening_place::Expected(frame.size(), kWorkArea, kWorkArea);
  });
}

// The programs' own file dialog opens centred on its owner's frame as every
// other window does: on an owner the user moved and sized, and on one in the
// work area's top-left corner; and the box it asks a new folder's name in
// opens centred on it.
TEST_F(WindowsUnderAManager, TheFileDialogOpensCentredOnItsOwnersFrame) {
  auto owner = OwnerAt({406, 228}, {790, 564});
  const QTemporaryDir folder;
  const FileQuestion question{"Open", FileChoice::FileToOpen, {{"All Files", {"*.*"}}}, folder.path().toStdString(), ""};
  const auto centred = [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  };
  for (const QRect& moved : {QRect(300, 200, 700, 500), QRect(kWorkArea.topLeft(), QSize(790, 564))}) {
    SCOPED_TRACE(Text(moved).toStdString());
    MoveFromOutside(*owner, moved.topLeft(), moved.size());
    FileChooser dialog(owner.get(), question);
    dialog.show();
    ExpectFrameComesTo(dialog, centred);
  }
  // The name of a new folder is asked for over the dialog, centred on it.
  FileChooser save(owner.get(), {"Save As...", FileChoice::SaveFile, {}, folder.path().toStdString(), ""});
  save.show();
  ExpectFrameComesTo(save, centred);
  bool asked = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!input || !input->isVisible()) return;
    answer.stop();
    asked = true;
    ExpectFrameComesTo(*input, [&save](const QRect& frame) {
      return opening_place::Expected(frame.size(), *Frame(save), kWorkArea);
    });
    input->reject();
  });
  answer.start(20);
  QTest::mouseClick(save.findChild<QPushButton*>("newFolderButton"), Qt::LeftButton);
  EXPECT_TRUE(asked);
}

// A dialog of the toolkit's own opens centred on its owner, and so does each
// dialog it opens of its own from one of its controls (as the print dialog
// its printer's properties), which the toolkit would place by a guess at its
// frame, each time it shows: the toolkit's dialog moved between two showings
// has it centred where it then is.
TEST_F(WindowsUnderAManager, AToolkitDialogAndTheDialogsItOpensOpenCentred) {
  auto owner = OwnerAt({406, 228}, {790, 564});
  QDialog toolkit(owner.get());
  toolkit.setWindowTitle("toolkit's dialog");
  toolkit.resize(500, 400);
  auto* control = new QWidget(&toolkit);
  auto* own = new QDialog(control);
  own->setWindowTitle("its own dialog");
  own->resize(300, 150);
  OpenToolkitDialogCentredOn(toolkit, owner.get());
  toolkit.show();
  ExpectFrameComesTo(toolkit, [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  });
  const auto onToolkit = [&toolkit](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(toolkit), kWorkArea);
  };
  own->show();
  ExpectFrameComesTo(*own, onToolkit);
  own->hide();
  MoveFromOutside(toolkit, {200, 150}, {520, 420});
  own->show();
  ExpectFrameComesTo(*own, onToolkit);
}

}  // namespace
