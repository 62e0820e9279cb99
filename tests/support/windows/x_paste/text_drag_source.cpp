// Another program with a field to drag a text from, for the drops under the
// X server: `text_drag_source TEXT X Y` shows TEXT selected in a field of a
// window at X,Y and, once the window is the active one, writes
// "ready PX PY": where the server's pointer presses on the selected text.
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) return 2;
  QWidget window;
  window.setWindowTitle("drag source");
  auto* field = new QLineEdit(QString::fromUtf8(argv[1]));
  field->setDragEnabled(true);
  field->setMinimumWidth(200);
  (new QVBoxLayout(&window))->addWidget(field);
  window.move(QString(argv[2]).toInt(), QString(argv[3]).toInt());
  window.show();
  field->setFocus();
  field->selectAll();
  const auto announce = [&] {
    if (!window.isActiveWindow()) return;
    const int middle = field->contentsRect().left() + 3 + field->fontMetrics().horizontalAdvance(field->text()) / 2;
    const QPoint at = field->mapToGlobal(QPoint(middle, field->height() / 2)) * field->devicePixelRatioF();
    std::printf("ready %d %d\n", at.x(), at.y());
    std::fflush(stdout);
    QObject::disconnect(window.windowHandle(), nullptr, nullptr, nullptr);
  };
  QObject::connect(window.windowHandle(), &QWindow::activeChanged, announce);
  QTimer::singleShot(0, announce);
  return QApplication::exec();
}
