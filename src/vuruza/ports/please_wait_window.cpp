#include "please_wait_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_fonts.h"
#include "window_helpers.h"
#include "window_opening.h"

int ShowHoldItWindow() {
  // Callers share one opening: a second call only brings the open window forward.
  if (QWidget* open = WindowWidget(WindowPleaseWait)) {
    open->raise();
    return 0;
  }
  auto* window = new QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowStaysOnTopHint);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle("Please Wait ...");
  window->resize(ScaledX(382), ScaledY(168));
  OpenCentredOn(*window, nullptr);
  RegisterWindow(WindowPleaseWait, window);
  window->show();

  auto* text = new QLabel(window);
  text->setGeometry(ScaledRect({14, 35, 352, 72}));
  text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text->setWordWrap(true);
  text->setFont(FontArial9Bold);
  text->show();
  RegisterGadget(GadgetWaitText, text);
  auto* progress = new QProgressBar(window);
  progress->setGeometry(ScaledRect({14, 122, 352, 22}));
  progress->setRange(0, 100);
  progress->setValue(0);
  progress->setTextVisible(false);
  progress->show();
  RegisterGadget(GadgetWaitProgress, progress);
  ColorSetGadget(GadgetWaitText, palette::Black, palette::PaleYellow);
  ColorSetWindowBack(WindowPleaseWait, palette::PaleYellow);
  SetCursorShape(WindowPleaseWait, "wait");
  return 0;
}

void ClosePleaseWaitWindow() {
  if (QWidget* window = WindowWidget(WindowPleaseWait)) window->close();
}
