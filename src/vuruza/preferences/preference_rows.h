#pragma once
// One row per control of a preferences section: its kind, number, caption,
// design place, font, text colour and state at creation.
#include <QFont>

#include <initializer_list>

#include "colours.h"
#include "design_geometry.h"
#include "gadget_colours.h"

class QWidget;

enum class RowKind {
  Label,         // left-aligned, wrapping
  Centred,       // centred, wrapping
  RightLabel,    // right-aligned
  Bordered,      // one line in a thin border, centred vertically
  Path,          // the same for a path, which shows its end when it is too long (path_label.h)
  Frame,         // a group box with no number of its own
  Check,
  FirstOption,   // starts a new group of options
  Option,
  Combo,         // items from the window's item lists
  Field,         // entry field, left-aligned
  RightField,    // entry field, right-aligned
  Button,
  Rule,          // a sunken horizontal line
};

struct PrefRow {
  RowKind kind;
  int id;
  const char* text;
  Design at;
  const QFont* font = nullptr;  // nullptr: the program's default control font
  ColorRef colour = ColorDefault;
  int state = 0;  // check or option on (1), combo item; -1 leaves a combo empty
  bool disabled = false;
};

// Makes the rows' controls inside `container`, in the order given.
void BuildRows(QWidget* container, std::initializer_list<PrefRow> rows);
