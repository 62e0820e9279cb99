#include "utility_loop.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QEvent>
#include <QWidget>

#include "event_binding.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

UtilityLoop::UtilityLoop(UtilityWindow& window) : window_(window), helpKey_(new QAction(&window)) {
  window_.installEventFilter(this);
  helpKey_->setShortcut(Qt::Key_F1);
  helpKey_->setShortcutContext(Qt::WindowShortcut);
  SetCommandId(helpKey_, MenuUtilityHelp);
  window_.addAction(helpKey_);
  connect(helpKey_, &QAction::triggered, this, [this] { HelpKey(); });
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (Utility.QuitRequested) loop_.quit();
  });
}

// The window's keyboard shortcuts end with the loop.
UtilityLoop::~UtilityLoop() {
  window_.removeEventFilter(this);
  window_.removeAction(helpKey_);
  delete helpKey_;
}

void UtilityLoop::Run() {
  Utility.QuitRequested = false;
  SetCursorShape(WindowUtility, "normal");
  loop_.exec();
}

void UtilityLoop::HelpKey() {
  if (QWidget* help = GadgetWidget(CurrentTab() == TabRestore ? GadgetRestoreHelp : GadgetBackupHelp))
    ClickButton(help);
}

bool UtilityLoop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::Close) {
    // No question about unsaved defaults here: only the Exit buttons ask.
    event->ignore();
    Utility.QuitRequested = true;
    return true;
  }
  if (event->type() == QEvent::WindowActivate && GadgetWidget(Utility.LastFocusGadget))
    FocusGadget(Utility.LastFocusGadget);
  return false;
}
