#include "preference_popups.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <cstddef>
#include <iterator>

#include "field_popup_help.h"
#include "gadget_registry.h"
#include "preferences_window.h"

namespace {

const HelpIdPair kPairs[] = {
    {594, 100}, {596, 105}, {600, 110}, {601, 115}, {605, 120}, {606, 120}, {612, 125}, {613, 130}, {614, 130},
    {615, 130}, {616, 130}, {619, 135}, {620, 135}, {621, 135}, {622, 140}, {623, 145}, {634, 180}, {633, 185},
    {636, 190}, {635, 195}, {637, 200}, {638, 200}, {639, 200}, {643, 205}, {646, 205}, {644, 210}, {647, 210},
    {645, 215}, {648, 215}, {653, 220}, {654, 220}, {655, 220}, {656, 220}, {665, 225}, {663, 230}, {664, 235},
    {661, 240}, {662, 240}, {669, 245}, {670, 250}, {671, 255}, {673, 260}, {674, 265}, {675, 270}, {676, 275},
    {672, 280}, {686, 285}, {687, 290}, {688, 295}, {689, 295}, {690, 300}, {701, 305}, {702, 310}, {703, 315},
    {576, 320}, {695, 325}, {696, 330}, {698, 335}, {699, 340}, {704, 312},
};

// The click or key that closes a pop-up reaches the window after it: the
// window takes it as the pop-up's own, then gives the focus back.
class PopupCloser : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (PopupHelpOpen == 1 && (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease))
      QTimer::singleShot(0, [] { ReturnFromPopup(); });
    return false;
  }

 public:
  static void ReturnFromPopup() {
    if (PopupHelpOpen != 1 || QToolTip::isVisible()) return;
    PopupHelpOpen = 0;
    if (QWidget* back = HelpReturnGadget > 0 ? GadgetWidget(HelpReturnGadget) : nullptr)
      back->setFocus(Qt::OtherFocusReason);
    HelpReturnGadget = -9;
  }
};

QPointer<PopupCloser> g_closer;

}  // namespace

void FillPrefsHelpTable() {
  HelpIdTable.assign(63, {0, 0});
  for (size_t p = 0; p < std::size(kPairs); ++p) HelpIdTable[p + 1] = kPairs[p];
}

void InstallPrefsPopupHelp(QWidget& window) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, &window, [] { ShowFieldPopupHelp(QApplication::focusWidget()); });
  g_closer = new PopupCloser;
  g_closer->setParent(&window);
  qApp->installEventFilter(g_closer);
}

void RemovePrefsPopupHelp() {
  if (g_closer) {
    qApp->removeEventFilter(g_closer);
    delete g_closer;
  }
  HelpIdTable.assign(2, {0, 0});
  PopupHelpOpen = 0;
  HelpReturnGadget = -9;
}

bool PrefsPopupAbsorbsClose() {
  if (PopupHelpOpen != 1) return false;
  PopupHelpOpen = 0;
  PrefsWindowDone = 0;
  return true;
}
