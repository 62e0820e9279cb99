#include <QApplication>
#include <QWidget>

#include "converter_startup.h"
#include "crash_handler.h"
#include "window_helpers.h"

int main(int argc, char** argv) {
  ReportingApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  StartUiLayer();
  QWidget* window = StartConverter();
  if (window == nullptr) return 0;
  const int result = QApplication::exec();
  delete window;
  return result;
}
