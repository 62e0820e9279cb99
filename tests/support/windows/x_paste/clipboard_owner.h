#pragma once
// The program built on Tk that owns the clipboard and the X selection for the
// pastes under the X server (clipboard_owner.py).
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>

// A program built on Tk that takes the clipboard with a text and gives it up,
// or takes the X selection, on command; one for the whole run, started once.
// Debian's own Python, whose Tk the package list installs: another python3
// first on the PATH may have been built without one.
class ClipboardOwner {
 public:
  ClipboardOwner() { process_.start("/usr/bin/python3", {CLIPBOARD_OWNER}); }
  ~ClipboardOwner() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  // Asks it to take the clipboard with `text`, as when its user copies; it
  // may take a while to do so on a busy machine.
  void Take(const QString& text) { Send(QJsonValue(text)); }
  // Asks it to leave the clipboard without an owner.
  void Release() { Send(QJsonValue(QJsonValue::Null)); }
  // Asks it to take the X selection with `text`, as when its user selects it.
  void Select(const QString& text) { Send(QJsonObject{{"primary", text}}); }
  // True once it has answered the last request ("owned", "released" or "selected").
  bool Answered(const char* answer) {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(60000)) return false;
    return process_.readLine().trimmed() == answer;
  }

 private:
  void Send(const QJsonValue& value) {
    const QByteArray line = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The array's one element, on a line of its own.
    process_.write(line.mid(1, line.size() - 2) + "\n");
    process_.waitForBytesWritten(5000);
  }

  QProcess process_;
};

inline ClipboardOwner& Owner() {
  static ClipboardOwner owner;
  return owner;
}

