#pragma once
// The converter's controls by number, as the widgets they are.
#include <QTreeWidget>
#include <QWidget>

#include "converter_ids.h"
#include "gadget_registry.h"

template <typename Widget>
Widget* Gadget(int id) {
  return qobject_cast<Widget*>(GadgetWidget(id));
}

// The old files found for conversion, each with its check box.
inline QTreeWidget* AvailableList() { return Gadget<QTreeWidget>(GadgetAvailableList); }

inline void Focus(int id) {
  if (QWidget* widget = GadgetWidget(id)) widget->setFocus(Qt::OtherFocusReason);
}
