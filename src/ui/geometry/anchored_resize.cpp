#include "anchored_resize.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "gadget_registry.h"

namespace {

struct AnchorRecord {
  QPointer<QWidget> top;
  int gadgetNumber = 0;
  QPointer<QWidget> control;
  int distLeft = 0, distTop = 0, distRight = 0, distBottom = 0;
  int lockLeft = 0, lockTop = 0, lockRight = 0, lockBottom = 0;
  int proportionalX = 0, proportionalY = 0;
  QRect original;
  QSize originalClient;
  bool keepWidth = false, keepHeight = false;
};

// Half-way products go to the even neighbour, as the layout rules are written.
int RoundScaled(int value, float ratio) {
  return static_cast<int>(std::nearbyint(static_cast<float>(value) * ratio));
}

void Relayout(QWidget* top);

class ResizeWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Relayout(static_cast<QWidget*>(watched)->window());
    return false;
  }
};

struct Library {
  std::vector<AnchorRecord> anchors;
  ResizeWatch watch;
  std::set<QWidget*> watched;
  std::set<QWidget*> busy;  // tops being laid out: a container's own resize adds nothing
  // The size each top was last laid out for. A container that gets its size
  // late (a hidden tab page as it shows) brings no new size: laying out again
  // would undo what the program placed after the layout.
  std::map<QWidget*, QSize> laidOutFor;
};

Library& AnchorLib() {
  static Library lib;
  return lib;
}

void Watch(QWidget* w) {
  if (!AnchorLib().watched.insert(w).second) return;
  w->installEventFilter(&AnchorLib().watch);
  QObject::connect(w, &QObject::destroyed, [w] {
    AnchorLib().watched.erase(w);
    AnchorLib().laidOutFor.erase(w);
  });
}

void Relayout(QWidget* top) {
  // A minimised window has no useful size; its controls stay where they are.
  if (top->isMinimized() || AnchorLib().busy.count(top)) return;
  const auto laidOut = AnchorLib().laidOutFor.find(top);
  if (laidOut != AnchorLib().laidOutFor.end() && laidOut->second == top->size()) return;
  AnchorLib().laidOutFor[top] = top->size();
  AnchorLib().busy.insert(top);
  const int W = top->width(), H = top->height();
  for (const AnchorRecord& a : AnchorLib().anchors) {
    if (a.top != top || !a.control) continue;
    int x = a.control->x(), y = a.control->y();
    int width = a.control->width(), height = a.control->height();
    if (a.lockTop == 0) y = H - a.distTop;
    if (a.lockBottom == 1) height = H - y - a.distBottom;
    if (a.lockLeft == 0) x = W - a.distLeft;
    if (a.lockRight == 1) width = W - x - a.distRight;
    if (a.proportionalX == 1 && (a.lockLeft == 1 || a.lockRight == 1)) {
      const float rx = static_cast<float>(W) / static_cast<float>(a.originalClient.width());
      if (!a.keepWidth) width = RoundScaled(a.original.width(), rx);
      x = RoundScaled(a.original.x(), rx);
    }
    if (a.proportionalY == 1 && (a.lockBottom == 1 || a.lockTop == 1)) {
      const float ry = static_cast<float>(H) / static_cast<float>(a.originalClient.height());
      if (!a.keepHeight) height = RoundScaled(a.original.height(), ry);
      y = RoundScaled(a.original.y(), ry);
    }
    a.control->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
  }
  AnchorLib().busy.erase(top);
}

AnchorRecord* Find(int gadgetNumber) {
  for (AnchorRecord& a : AnchorLib().anchors)
    if (a.gadgetNumber == gadgetNumber) return &a;
  return nullptr;
}

int Anchor(QWidget* control, int gadgetNumber, int lockLeft, int lockTop, int lockRight, int lockBottom) {
  if (!control || control->isWindow()) return 2;
  AnchorRecord* a = Find(gadgetNumber);
  if (!a) a = &AnchorLib().anchors.emplace_back();
  a->gadgetNumber = gadgetNumber;
  a->control = control;
  a->lockLeft = lockLeft;
  a->lockTop = lockTop;
  a->lockRight = lockRight;
  a->lockBottom = lockBottom;
  for (QWidget* w = control->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) Watch(w);
  a->top = control->window();

  const int W0 = a->top->width(), H0 = a->top->height();
  const QRect r = control->geometry();
  if (lockLeft == 0) a->distLeft = W0 - r.x();
  if (lockTop == 0) a->distTop = H0 - r.y();
  if (lockRight == 1) a->distRight = W0 - (r.x() + r.width());
  if (lockBottom == 1) a->distBottom = H0 - (r.y() + r.height());
  a->originalClient = QSize(W0, H0);
  a->original = r;
  return 1;
}

int Scale(QWidget* control, int gadgetNumber, int proportionalX, int proportionalY, int keepWidth,
          int keepHeight) {
  if (!control || control->isWindow()) return 2;
  AnchorRecord* a = Find(gadgetNumber);
  if (!a) return 1;
  // A ratio against a window that had no size would divide by zero.
  if (a->originalClient.height() != 0) a->proportionalY = proportionalY;
  if (a->originalClient.width() != 0) a->proportionalX = proportionalX;
  a->keepWidth = keepWidth != 0;
  a->keepHeight = keepHeight != 0;
  return 1;
}

}  // namespace

void ForgetAnchoredControls() {
  AnchorLib().anchors.clear();
  AnchorLib().laidOutFor.clear();
}

int ResizeSetGadget(int gadget, int lockLeft, int lockTop, int lockRight, int lockBottom) {
  return Anchor(GadgetWidget(gadget), gadget, lockLeft, lockTop, lockRight, lockBottom);
}

int ResizeSetScaling(int gadget, int proportionalX, int proportionalY) {
  return Scale(GadgetWidget(gadget), gadget, proportionalX, proportionalY, 0, 0);
}

int ResizeSetScalingEx(int gadget, int proportionalX, int proportionalY, int keepWidth, int keepHeight) {
  return Scale(GadgetWidget(gadget), gadget, proportionalX, proportionalY, keepWidth, keepHeight);
}
