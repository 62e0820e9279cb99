#include "port_owner.h"

namespace {
QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}
}  // namespace

PortOwner::PortOwner(QWidget* window) : before_(Owner()) { Owner() = window; }

PortOwner::~PortOwner() { Owner() = before_; }

QWidget* PortOwnerWindow() { return Owner(); }
