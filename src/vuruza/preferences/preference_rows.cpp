#include "preference_rows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "path_label.h"
#include "preference_items.h"
#include "program_fonts.h"

namespace {

QWidget* MakeRow(GadgetBuilder& make, const PrefRow& row, QButtonGroup*& group) {
  const QString text = QString::fromUtf8(row.text ? row.text : "");
  switch (row.kind) {
    case RowKind::Label: return make.Label(row.id, text, row.at, Qt::AlignLeft | Qt::AlignTop);
    case RowKind::Centred: return make.Label(row.id, text, row.at, Qt::AlignHCenter | Qt::AlignTop);
    case RowKind::RightLabel: return make.Label(row.id, text, row.at, Qt::AlignRight);
    case RowKind::Bordered: {
      QLabel* label = make.Label(row.id, text, row.at, Qt::AlignHCenter | Qt::AlignVCenter);
      label->setWordWrap(false);
      label->setFrameShape(QFrame::Box);
      return label;
    }
    case RowKind::Path: {
      auto* label = new PathLabel(make.Parent());
      label->setText(text);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      label->setFrameShape(QFrame::Box);
      label->setGeometry(ScaledRect(row.at));
      RegisterGadget(row.id, label);
      return label;
    }
    case RowKind::Frame: return make.Frame(text, row.at);
    case RowKind::Check: return make.Check(row.id, text, row.at, row.state == 1);
    case RowKind::FirstOption:
      group = new QButtonGroup(make.Parent());
      [[fallthrough]];
    case RowKind::Option: return make.Option(row.id, text, row.at, group, row.state == 1);
    case RowKind::Combo: {
      ComboItems items;
      for (const PreferenceItem& item : PreferenceItems(static_cast<GadgetId>(row.id)))
        items.emplace_back(item.text.c_str(), item.data);
      QComboBox* combo = make.Combo(row.id, row.at, items, row.state);
      GadgetBuilder::SetColours(row.id, palette::Black, palette::White);
      return combo;
    }
    case RowKind::Field:
    case RowKind::RightField: {
      QLineEdit* field =
          make.Field(row.id, text, row.at, row.kind == RowKind::RightField ? Qt::AlignRight : Qt::AlignLeft);
      GadgetBuilder::SetColours(row.id, palette::Black, palette::White);
      return field;
    }
    case RowKind::Button: return make.Button(row.id, text, row.at);
    case RowKind::Rule: return make.Rule(row.id, row.at, false);
  }
  return nullptr;
}

}  // namespace

void BuildRows(QWidget* container, std::initializer_list<PrefRow> rows) {
  GadgetBuilder make(container);
  QButtonGroup* group = nullptr;
  for (const PrefRow& row : rows) {
    QWidget* widget = MakeRow(make, row, group);
    if (!widget) continue;
    const QFont& font = row.font ? *row.font : FontGadget;
    widget->setFont(font);
    if (qobject_cast<QComboBox*>(widget)) GadgetBuilder::SetFont(row.id, font);
    if (row.colour != ColorDefault) GadgetBuilder::SetColours(row.id, row.colour, ColorDefault);
    if (row.disabled) widget->setEnabled(false);
  }
}
