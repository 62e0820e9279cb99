#include "item_colours.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "colours.h"
#include "gadget_registry.h"

namespace {

struct ColourPair {
  ColorRef text, back;
};
struct RowColour {
  int row;
  ColourPair colours;
};
struct CellColour {
  int row, column;
  ColourPair colours;
};

class ListColours;

// Paints a cell in its own colours (a cell colour wins over its row's colour,
// which wins over the list's own colours). Selected cells keep the highlight.
class ColourDelegate : public QStyledItemDelegate {
 public:
  ColourDelegate(ListColours* owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  ListColours* owner_;
};

// Everything coloured on one list, and the watch on its rows.
class ListColours {
 public:
  explicit ListColours(QAbstractItemView* view) : view_(view) {
    previousDelegate_ = view->itemDelegate();
    delegate_ = new ColourDelegate(this, view);
    view->setItemDelegate(delegate_);
    QAbstractItemModel* model = view->model();
    connections_ = {
        QObject::connect(model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { RowsInserted(first, last); }),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { RowsRemoved(first, last); }),
        QObject::connect(model, &QAbstractItemModel::columnsInserted,
                         [this](const QModelIndex&, int first, int last) { ColumnsInserted(first, last); }),
        QObject::connect(model, &QAbstractItemModel::columnsRemoved,
                         [this](const QModelIndex&, int first, int last) { ColumnsRemoved(first, last); }),
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { Emptied(); }),
        // A view announces its end before its model goes; the model's last reset
        // must then find nothing to repaint.
        QObject::connect(view, &QObject::destroyed, [this] { Detach(); }),
    };
  }
  ~ListColours() {
    for (const auto& c : connections_) QObject::disconnect(c);
    if (view_) {
      view_->setItemDelegate(previousDelegate_);
      delete delegate_;
      view_->viewport()->update();
    }
  }
  ListColours(const ListColours&) = delete;
  ListColours& operator=(const ListColours&) = delete;

  QAbstractItemView* view() const { return view_; }
  bool alive() const { return !view_.isNull(); }

  void SetRow(int row, ColorRef text, ColorRef back) {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const RowColour& r) { return r.row == row; });
    if (it == rows_.end()) it = rows_.insert(rows_.end(), RowColour{row, {}});
    it->colours = {text, back};
    Repaint();
  }
  void SetCell(int row, int column, ColorRef text, ColorRef back) {
    auto it = FindCell(row, column);
    if (it == cells_.end()) it = cells_.insert(cells_.end(), CellColour{row, column, {}});
    it->colours = {text, back};
    Repaint();
  }
  void ClearCell(int row, int column) {
    auto it = FindCell(row, column);
    if (it == cells_.end()) return;
    cells_.erase(it);
    Repaint();
  }
  // The colours in effect for a cell, or nullptr.
  const ColourPair* Lookup(int row, int column) const {
    auto cell = std::find_if(cells_.begin(), cells_.end(),
                             [&](const CellColour& c) { return c.row == row && c.column == column; });
    if (cell != cells_.end()) return &cell->colours;
    auto r = std::find_if(rows_.begin(), rows_.end(), [&](const RowColour& rc) { return rc.row == row; });
    return r != rows_.end() ? &r->colours : nullptr;
  }

 private:
  std::vector<CellColour>::iterator FindCell(int row, int column) {
    return std::find_if(cells_.begin(), cells_.end(),
                        [&](const CellColour& c) { return c.row == row && c.column == column; });
  }
  void Repaint() {
    if (view_) view_->viewport()->update();
  }
  void RowsInserted(int first, int last) {
    const int n = last - first + 1;
    for (RowColour& r : rows_)
      if (r.row >= first) r.row += n;
    for (CellColour& c : cells_)
      if (c.row >= first) c.row += n;
    Repaint();
  }
  void RowsRemoved(int first, int last) {
    if (view_ && view_->model()->rowCount() == 0) return Emptied();
    const int n = last - first + 1;
    std::erase_if(rows_, [&](const RowColour& r) { return r.row >= first && r.row <= last; });
    std::erase_if(cells_, [&](const CellColour& c) { return c.row >= first && c.row <= last; });
    for (RowColour& r : rows_)
      if (r.row > last) r.row -= n;
    for (CellColour& c : cells_)
      if (c.row > last) c.row -= n;
    Repaint();
  }
  void ColumnsInserted(int first, int last) {
    const int n = last - first + 1;
    for (CellColour& c : cells_)
      if (c.column >= first) c.column += n;
    Repaint();
  }
  void ColumnsRemoved(int first, int last) {
    const int n = last - first + 1;
    std::erase_if(cells_, [&](const CellColour& c) { return c.column >= first && c.column <= last; });
    for (CellColour& c : cells_)
      if (c.column > last) c.column -= n;
    Repaint();
  }
  void Emptied();
  // The view is going: its delegate goes with it, and nothing may touch it again.
  void Detach() {
    for (const auto& c : connections_) QObject::disconnect(c);
    connections_.clear();
    view_ = nullptr;
  }

  QPointer<QAbstractItemView> view_;
  QPointer<QAbstractItemDelegate> previousDelegate_;
  ColourDelegate* delegate_;
  std::vector<QMetaObject::Connection> connections_;
  std::vector<RowColour> rows_;
  std::vector<CellColour> cells_;
};

std::vector<std::unique_ptr<ListColours>>& Lists() {
  static std::vector<std::unique_ptr<ListColours>> lists;
  return lists;
}

ListColours* Find(QAbstractItemView* view) {
  auto& lists = Lists();
  std::erase_if(lists, [](const auto& l) { return !l->alive(); });
  for (auto& l : lists)
    if (l->view() == view) return l.get();
  return nullptr;
}

ListColours& Ensure(QAbstractItemView* view) {
  if (ListColours* found = Find(view)) return *found;
  return *Lists().emplace_back(std::make_unique<ListColours>(view));
}

// The list's defaults: the window text on the window background.
ColorRef ResolveText(ColorRef c) {
  return c == ColorDefault ? FromQColor(QApplication::palette().color(QPalette::Text)) : c;
}
ColorRef ResolveBack(ColorRef c) {
  return c == ColorDefault ? FromQColor(QApplication::palette().color(QPalette::Base)) : c;
}

QTableView* TableList(int list) { return qobject_cast<QTableView*>(GadgetWidget(list)); }

// An emptied list starts afresh: a refilled schedule shows none of the old colours.
void ListColours::Emptied() {
  rows_.clear();
  cells_.clear();
  if (view_) ColorForgetControl(view_);
  Repaint();
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// A disabled list (a modal window is up) paints its text and background
// dimmed. A cell coloured on the list's own background dims the same way, its
// colour as far towards the dimmed background as the list's text goes, instead
// of standing out white and in full colour among the grey. A background of a
// cell's own is a mark meant to be seen over the window (the cell being
// edited) and stays.
QColor DimmedText(const QColor& text, const QPalette& palette) {
  const QColor dimmedBase = palette.color(QPalette::Disabled, QPalette::Base);
  const double own = palette.color(QPalette::Active, QPalette::Text).lightnessF();
  const double dimmed = palette.color(QPalette::Disabled, QPalette::Text).lightnessF();
  const double base = dimmedBase.lightnessF();
  const double share = base == own ? 0.5 : std::clamp((dimmed - own) / (base - own), 0.0, 1.0);
  return Mixed(text, dimmedBase, share);
}

void ColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const ColourPair* colours = owner_->Lookup(index.row(), index.column());
  if (!colours) return;
  const QColor text = ToQColor(colours->text);
  const bool ownBack = colours->back != ColorTransparent &&
                       ToQColor(colours->back) != option->palette.color(QPalette::Active, QPalette::Base);
  if (!(option->state & QStyle::State_Enabled) && !ownBack) {
    option->palette.setColor(QPalette::Text, DimmedText(text, option->palette));
    return;
  }
  option->palette.setColor(QPalette::Text, text);
  if (colours->back != ColorTransparent) option->backgroundBrush = ToQColor(colours->back);
}

}  // namespace

int ColorSetRow(int list, int row, ColorRef text, ColorRef back) {
  QTableView* view = TableList(list);
  if (!view) return 0;
  Ensure(view).SetRow(row, ResolveText(text), ResolveBack(back));
  return 1;
}

int ColorSetCellColor(int list, int row, int column, ColorRef text, ColorRef back) {
  QTableView* view = TableList(list);
  if (!view) return 0;
  Ensure(view).SetCell(row, column, ResolveText(text), ResolveBack(back));
  return 1;
}

int ColorClearCell(int list, int row, int column) {
  if (QTableView* view = TableList(list))
    if (ListColours* colours = Find(view)) colours->ClearCell(row, column);
  return 0;
}

ColorRef ColorGetCell(int list, int row, int column, int which) {
  if (which != 1 && which != 2) return ColorTransparent;
  QTableView* view = TableList(list);
  ListColours* colours = view ? Find(view) : nullptr;
  const ColourPair* pair = colours ? colours->Lookup(row, column) : nullptr;
  if (!pair) return ColorTransparent;
  return which == 1 ? pair->text : pair->back;
}

void WatchListRows(QAbstractItemView* list) { Ensure(list); }

void DropAllItemColours() { Lists().clear(); }
