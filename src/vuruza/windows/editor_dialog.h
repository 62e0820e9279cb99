#pragma once
// The comments and header editors: a dialog over an owner window, which waits
// disabled while the dialog runs its own loop until Save or Cancel ends it.
#include <QEvent>
#include <QWidget>

#include <functional>

#include "modal_run.h"

class EditorDialog : public QWidget {
 public:
  // `cancelButton` is pressed by the close box.
  explicit EditorDialog(int cancelButton);

  // Owned by `owner`, which is disabled (nothing when it is null).
  void PlaceOver(QWidget* owner);
  // Centred on the owner and shown with F1 for field pop-ups; `shown` runs
  // before the loop. On return the dialog is hidden, not closed, its pop-up
  // table emptied, and the owner enabled and active again.
  void Run(QWidget* owner, const std::function<void()>& shown);
  // Ends the loop; nothing while none runs.
  void End();

 protected:
  // The close box is Cancel, with its question after changes, unless it only
  // closed a field pop-up.
  void closeEvent(QCloseEvent* event) override;
  // Back from a pop-up: the focus returns where it was.
  void changeEvent(QEvent* event) override;

 private:
  int cancelButton_;
  ModalRun run_;
};
