#pragma once
// A dialog's own event loop over its owner window. The owner waits disabled
// while the loop runs; when the dialog ends, it leaves its answer, hides, and
// the owner is enabled and active again. What differs between dialogs (the
// control that gets the focus, where the dialog stands, what the close box
// means) stays in the dialog.
#include <QObject>
#include <QWidget>

#include <functional>

class QEventLoop;
class QWidget;

// A QObject so that the dialog's buttons and shortcuts can be connected to
// End for as long as the run exists.
class ModalRun : public QObject {
 public:
  ModalRun() = default;
  // A run destroyed with its dialog while the loop waits leaves the loop to
  // whoever ends it, and Run touches nothing of it afterwards.
  ~ModalRun() override;

  // The dialog counts as running from here, while it still sets itself up:
  // an End before Run's loop starts means the loop does not start.
  void Begin();
  // Disables the owner (nothing when null; an owner disabled earlier stays
  // so) and waits in a local loop until End, unless End came since Begin or
  // the dialog is null. `answer` then gets End's code before the dialog, when
  // it still exists, is hidden and the owner enabled and activated again.
  // Returns End's code (0 when the loop did not run and End gave none).
  int Run(QWidget* dialog, QWidget* owner, const std::function<void(int)>& answer = {});
  // Ends the run with `code` after the current event; nothing when none runs.
  void End(int code = 0);
  // From Begin or the start of Run's loop until End.
  bool IsRunning() const { return running_; }

 private:
  bool running_ = false;
  bool endedEarly_ = false;  // End came between Begin and the loop
  int code_ = 0;
  QEventLoop* loop_ = nullptr;
  bool* destroyed_ = nullptr;  // set by the destructor while Run's loop waits
};
