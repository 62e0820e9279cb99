#include "grow_to_text.h"

#include <QLabel>

int GrowToText(QLabel& label) {
  const int needed = label.heightForWidth(label.width());
  if (needed > label.height()) label.resize(label.width(), needed);
  return label.geometry().bottom() + 1;
}
