#pragma once
// A window manager on the test's X server (x_server.h): it frames and places
// the windows, gives the focus to the window clicked, and keeps bands of the
// screen's edges for panels (panel_margins.xml), so that the work area the
// toolkit reads is smaller than the screen.
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include "x_server.h"

// The work area that panel_margins.xml leaves of the server's 1280x1024 screen.
inline const QRect kWorkArea(80, 60, 1280 - 80 - 20, 1024 - 60 - 40);

class WindowManager {
 public:
  explicit WindowManager(const XServer& server) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", server.Display());
    // Watches the root window's properties from before the window manager
    // starts (the work area's has no name yet): a client of the server
    // throughout, which ends when its last client leaves.
    QProcess workArea;
    workArea.setProcessEnvironment(environment);
    // Line by line, as it learns of each change, not when its buffer fills.
    workArea.start("stdbuf", {"-oL", "xprop", "-root", "-spy"});
    if (!workArea.waitForStarted(10000)) return;
    manager_.setProcessEnvironment(environment);
    manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager_.setStandardOutputFile(QProcess::nullDevice());
    manager_.start("openbox", {"--config-file", PANEL_MARGINS});
    // It is in charge once it has put up the work area it keeps.
    const QDeadlineTimer deadline(60000);
    while (!ready_ && !deadline.hasExpired() && manager_.state() != QProcess::NotRunning) {
      if (workArea.canReadLine()) ready_ = WorkArea(workArea.readLine()) == kWorkArea;
      else workArea.waitForReadyRead(100);
    }
    workArea.kill();
    workArea.waitForFinished(5000);
  }
  ~WindowManager() {
    manager_.terminate();
    if (!manager_.waitForFinished(5000)) manager_.kill();
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  bool Ready() const { return ready_; }

 private:
  // The first work area of xprop's line on _NET_WORKAREA; none for another line.
  static QRect WorkArea(const QString& line) {
    if (!line.startsWith("_NET_WORKAREA(")) return {};
    const int equals = line.indexOf('=');
    if (equals < 0) return {};
    const QStringList numbers = line.mid(equals + 1).split(',');
    if (numbers.size() < 4) return {};
    return QRect(numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt(), numbers[2].trimmed().toInt(),
                 numbers[3].trimmed().toInt());
  }

  QProcess manager_;
  bool ready_ = false;
};
