#include "gadget_registry.h"

#include <QPointer>
#include <QVariant>
#include <unordered_map>

namespace {

struct Registry {
  std::unordered_map<int, QPointer<QWidget>> byId;
  const char* property;

  void Put(int id, QWidget* w) {
    byId[id] = w;
    if (w) w->setProperty(property, id);
  }
  QWidget* Get(int id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second.data();
  }
  int IdOf(const QWidget* w) const {
    if (!w) return -1;
    const QVariant v = w->property(property);
    return v.isValid() ? v.toInt() : -1;
  }
};

Registry& Windows() {
  static Registry r{{}, "vantorelWindowId"};
  return r;
}
Registry& Gadgets() {
  static Registry r{{}, "vantorelGadgetId"};
  return r;
}

}  // namespace

void RegisterWindow(int windowId, QWidget* window) { Windows().Put(windowId, window); }
void RegisterGadget(int gadgetId, QWidget* control) { Gadgets().Put(gadgetId, control); }
QWidget* WindowWidget(int windowId) { return Windows().Get(windowId); }
QWidget* GadgetWidget(int gadgetId) { return Gadgets().Get(gadgetId); }
int GadgetIdOf(const QWidget* control) { return Gadgets().IdOf(control); }
int WindowIdOf(const QWidget* window) { return Windows().IdOf(window); }
