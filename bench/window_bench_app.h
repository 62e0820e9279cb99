#pragma once
// What the benchmarks of the main program's windows share: the one
// application, offscreen unless a platform is set, with the program's style
// and the user interface layer started, made at the first call.
#include <QApplication>

#include <cstdlib>

#include "window_helpers.h"

inline QApplication& WindowBenchApp() {
  static int argc = 1;
  static char name[] = "window_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* application = new QApplication(argc, argv);
    QApplication::setStyle("Fusion");
    StartUiLayer();
    return application;
  }();
  return *app;
}
