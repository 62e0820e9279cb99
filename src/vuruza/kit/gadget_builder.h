#pragma once
// Makes the controls of a window page: each control gets its number, its scaled
// design rectangle, its font and its colours in one call.
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>
#include <utility>

#include "design_geometry.h"
#include "gadget_colours.h"

class PlainTextEditor;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QWidget;

using ComboItems = std::vector<std::pair<const char*, int>>;

class GadgetBuilder {
 public:
  explicit GadgetBuilder(QWidget* parent) : parent_(parent) {}
  // Later controls go into `parent` (a container or a page).
  void SetParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }

  QLabel* Label(int id, const QString& text, Design at, Qt::Alignment align = Qt::AlignLeft);
  // A single-line entry with a flat one-line border.
  QLineEdit* Field(int id, const QString& text, Design at, Qt::Alignment align = Qt::AlignLeft);
  QComboBox* Combo(int id, Design at, const ComboItems& items, int selected);
  QComboBox* Combo(int id, Design at, const QStringList& items, int selected);
  QPushButton* Button(int id, const QString& caption, Design at);
  QCheckBox* Check(int id, const QString& caption, Design at, bool checked);
  QRadioButton* Option(int id, const QString& caption, Design at, QButtonGroup* group, bool checked);
  QGroupBox* GroupBox(int id, const QString& caption, Design at);
  // A frame without a number of its own, its caption on its top line.
  QGroupBox* Frame(const QString& caption, Design at);
  QLabel* Picture(int id, const QString& resource, Design at);
  // A 2-pixel sunken rule.
  QFrame* Rule(int id, Design at, bool vertical);
  // A bordered box that holds the controls made after it until the parent changes back.
  QFrame* Container(int id, Design at);
  QScrollArea* ScrollArea(int id, Design at, int innerWidth, int innerHeight, int scrollStep);
  // A comment editor: plain text in a flat box, Tab leaving it.
  PlainTextEditor* CommentEditor(int id, Design at);

  // Font and colours of a control already made; both are skipped for numbers
  // without a control.
  static void SetFont(int id, const QFont& font);
  static void SetColours(int id, ColorRef text, ColorRef back);
  // A free-text field whose text is saved as one value of a loan or settings
  // file takes no more characters than the file gives back whole.
  static void LimitToStoredValue(int id);

 private:
  void Place(int id, QWidget* widget, Design at);
  QWidget* parent_;
};
