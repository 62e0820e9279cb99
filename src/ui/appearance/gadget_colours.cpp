#include "gadget_colours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaObject>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVariant>
#include <QWidget>

#include <initializer_list>
#include <map>
#include <vector>

#include "gadget_registry.h"
#include "item_colours.h"

namespace {

// What a control is decides which palette slots carry its colours and which
// system colours are its defaults.
enum class Kind { Other, Button, Edit, ListBox, ComboBox, ListView, Container, ScrollContainer,
                  TreeView, Progress, RichEdit, Tab };

Kind KindOf(QWidget* w) {
  if (qobject_cast<QAbstractButton*>(w)) return Kind::Button;
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return Kind::Edit;
  if (qobject_cast<QTextEdit*>(w)) return Kind::RichEdit;
  if (qobject_cast<QTableView*>(w)) return Kind::ListView;
  if (qobject_cast<QTreeView*>(w)) return Kind::TreeView;
  if (qobject_cast<QListView*>(w)) return Kind::ListBox;
  if (qobject_cast<QComboBox*>(w)) return Kind::ComboBox;
  if (qobject_cast<QProgressBar*>(w)) return Kind::Progress;
  if (qobject_cast<QTabWidget*>(w)) return Kind::Tab;
  if (qobject_cast<QScrollArea*>(w)) return Kind::ScrollContainer;
  if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)) return Kind::Other;
  const QMetaObject* meta = w->metaObject();
  if (meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
      meta == &QStackedWidget::staticMetaObject)
    return Kind::Container;
  return Kind::Other;
}

bool IsField(Kind k) {
  return k == Kind::Edit || k == Kind::ListBox || k == Kind::ComboBox || k == Kind::ListView ||
         k == Kind::TreeView || k == Kind::RichEdit;
}

QColor DefaultText(Kind k) {
  const QPalette p = QApplication::palette();
  return p.color(IsField(k) ? QPalette::Text : QPalette::ButtonText);
}
QColor DefaultBack(Kind k) {
  const QPalette p = QApplication::palette();
  return p.color(IsField(k) ? QPalette::Base : QPalette::Button);
}

ColorRef Resolve(ColorRef value, const QColor& fallback) {
  return value == ColorDefault ? FromQColor(fallback) : value;
}

// How a widget looked before we first touched it, so that it can be given back.
struct Snapshot {
  QPointer<QWidget> widget;
  QPalette palette;
  bool ownPalette;
  bool autoFill;
  bool alternating;

  void Restore() const {
    if (!widget) return;
    widget->setPalette(ownPalette ? palette : QPalette());
    widget->setAutoFillBackground(autoFill);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget.data()))
      view->setAlternatingRowColors(alternating);
    widget->setProperty("vantorelFill", QVariant());
    widget->update();
  }
};

struct GadgetRecord {
  int gadget = 0;
  QPointer<QWidget> control;
  Kind kind = Kind::Other;
  ColorRef text = ColorDefault;
  ColorRef back = ColorDefault;
  ColorRef evenBack = ColorDefault;
  ColorRef oddBack = ColorDefault;
  ColorRef selText = ColorDefault;
  ColorRef selBack = ColorDefault;
  bool selColors = false;
  int modes = 0;
  std::vector<Snapshot> touched;

  void Remember(QWidget* w) {
    for (const Snapshot& s : touched)
      if (s.widget == w) return;
    auto* view = qobject_cast<QAbstractItemView*>(w);
    touched.push_back({w, w->palette(), w->testAttribute(Qt::WA_SetPalette),
                       w->autoFillBackground(), view && view->alternatingRowColors()});
  }
  void RestoreAll() {
    for (const Snapshot& s : touched) s.Restore();
    touched.clear();
  }
};

// Containers hold other controls: a palette background would spread to every
// child, so their background is painted underneath the children instead.
class BackgroundFiller : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* w = static_cast<QWidget*>(watched);
      const QVariant fill = w->property("vantorelFill");
      if (fill.isValid()) {
        QPainter painter(w);
        painter.fillRect(w->rect(), fill.value<QColor>());
      }
    }
    return false;
  }
};

struct ColourLibrary {
  std::vector<GadgetRecord> gadgets;
  std::map<int, Snapshot> windows;  // window backgrounds, by window number
  BackgroundFiller filler;
};

ColourLibrary& ColourLib() {
  static ColourLibrary lib;
  return lib;
}

GadgetRecord* FindRecord(int gadget) {
  for (GadgetRecord& r : ColourLib().gadgets)
    if (r.gadget == gadget) return &r;
  return nullptr;
}

void SetRoles(GadgetRecord& rec, QWidget* w, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour, bool allGroups) {
  rec.Remember(w);
  QPalette p = w->palette();
  for (QPalette::ColorRole role : roles) {
    if (allGroups) {
      p.setColor(role, colour);
    } else {
      // Disabled controls keep the system's greyed text.
      p.setColor(QPalette::Active, role, colour);
      p.setColor(QPalette::Inactive, role, colour);
    }
  }
  w->setPalette(p);
}

void SetFill(GadgetRecord& rec, QWidget* w, ColorRef back) {
  rec.Remember(w);
  if (back == ColorTransparent) {
    w->setProperty("vantorelFill", QVariant());
  } else {
    w->setProperty("vantorelFill", ToQColor(back));
    w->removeEventFilter(&ColourLib().filler);
    w->installEventFilter(&ColourLib().filler);
  }
  w->update();
}

// An ordinary background on a control that fills itself from its palette.
void SetOwnBackground(GadgetRecord& rec, QWidget* w, ColorRef back,
                      std::initializer_list<QPalette::ColorRole> roles) {
  const bool none = back == ColorTransparent;
  SetRoles(rec, w, roles, none ? QColor(Qt::transparent) : ToQColor(back), true);
  if (!IsField(rec.kind) && rec.kind != Kind::Progress) w->setAutoFillBackground(!none);
}

void ApplyPlain(GadgetRecord& rec) {
  QWidget* w = rec.control;
  const QColor text = ToQColor(rec.text);
  switch (rec.kind) {
    case Kind::Button:
      if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
        SetRoles(rec, w, {QPalette::ButtonText}, text, false);
        if (rec.back != ColorTransparent) SetRoles(rec, w, {QPalette::Button}, ToQColor(rec.back), true);
      } else {
        SetRoles(rec, w, {QPalette::WindowText}, text, false);
        SetOwnBackground(rec, w, rec.back, {QPalette::Window});
      }
      break;
    case Kind::Edit:
    case Kind::ListBox:
    case Kind::ListView:
    case Kind::RichEdit:
      SetRoles(rec, w, {QPalette::Text}, text, false);
      SetOwnBackground(rec, w, rec.back, {QPalette::Base});
      break;
    case Kind::TreeView:
      // A tree's text colour is not applied; its background only with an extra colour.
      break;
    case Kind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(w);
      SetRoles(rec, w, {QPalette::Text, QPalette::ButtonText}, text, false);
      SetOwnBackground(rec, w, rec.back, {QPalette::Base, QPalette::Button});
      SetRoles(rec, combo->view(), {QPalette::Text}, text, false);
      SetOwnBackground(rec, combo->view(), rec.back, {QPalette::Base});
      break;
    }
    case Kind::Progress:
      SetRoles(rec, w, {QPalette::Highlight}, text, true);
      SetOwnBackground(rec, w, rec.back, {QPalette::Base, QPalette::Window});
      break;
    case Kind::Tab: {
      auto* tabs = static_cast<QTabWidget*>(w);
      SetRoles(rec, tabs->tabBar(), {QPalette::ButtonText, QPalette::WindowText}, text, false);
      if (rec.back != ColorTransparent)
        SetRoles(rec, tabs->tabBar(), {QPalette::Button, QPalette::Window}, ToQColor(rec.back), true);
      if (auto* pages = tabs->findChild<QStackedWidget*>()) SetFill(rec, pages, rec.back);
      break;
    }
    case Kind::Container:
      SetFill(rec, w, rec.back);
      break;
    case Kind::ScrollContainer: {
      auto* area = static_cast<QScrollArea*>(w);
      SetFill(rec, area->viewport(), rec.back);
      if (area->widget()) SetFill(rec, area->widget(), rec.back);
      break;
    }
    case Kind::Other:
      SetRoles(rec, w, {QPalette::WindowText}, text, false);
      if (w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        SetOwnBackground(rec, w, rec.back, {QPalette::Window});
      else
        SetFill(rec, w, rec.back);
      break;
  }
}

}  // namespace

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

ColorRef FromQColor(const QColor& c) {
  return static_cast<ColorRef>(c.red()) | (static_cast<ColorRef>(c.green()) << 8) |
         (static_cast<ColorRef>(c.blue()) << 16);
}

void ColorLibInit() {
  ColourLib().gadgets.clear();
  ColourLib().windows.clear();
}

int ColorLibEnd() {
  for (GadgetRecord& r : ColourLib().gadgets) r.RestoreAll();
  ColourLib().gadgets.clear();
  DropAllItemColours();
  for (auto& [id, before] : ColourLib().windows) before.Restore();
  ColourLib().windows.clear();
  return 0;
}

int ColorSetGadget(int gadget, ColorRef text, ColorRef back) {
  return ColorSetGadgetCore(gadget, text, back, 0, ColorPartPlain);
}

int ColorSetGadgetCore(int gadget, ColorRef text, ColorRef back, ColorRef extra, int part) {
  QWidget* w = GadgetWidget(gadget);
  if (!w) return 0;
  GadgetRecord* rec = FindRecord(gadget);
  if (!rec || rec->control != w) {
    if (rec) {
      rec->RestoreAll();
      *rec = GadgetRecord{};
    } else {
      rec = &ColourLib().gadgets.emplace_back();
    }
    rec->gadget = gadget;
    rec->control = w;
    rec->kind = KindOf(w);
    const QColor defText = DefaultText(rec->kind), defBack = DefaultBack(rec->kind);
    rec->text = rec->selText = FromQColor(defText);
    rec->back = rec->evenBack = rec->oddBack = rec->selBack = FromQColor(defBack);
    if (text == ColorKeep) text = ColorDefault;
    if (back == ColorKeep) back = ColorDefault;
  }
  rec->modes |= part;
  const QColor defText = DefaultText(rec->kind), defBack = DefaultBack(rec->kind);

  if (part & ColorPartPlain) {
    if (text != ColorKeep) rec->text = Resolve(text, defText);
    if (back != ColorKeep) rec->back = back == ColorTransparent ? back : Resolve(back, defBack);
    ApplyPlain(*rec);
    if (rec->kind == Kind::TreeView && extra != ColorTransparent && rec->back != ColorTransparent)
      SetOwnBackground(*rec, w, rec->back, {QPalette::Base});
  }
  if ((part & ColorPartItems) && rec->kind == Kind::ListView) {
    auto* list = static_cast<QAbstractItemView*>(w);
    rec->text = Resolve(text, defText);
    rec->back = rec->evenBack = Resolve(back, defBack);
    rec->oddBack = Resolve(extra, defBack);
    SetRoles(*rec, list, {QPalette::Text}, ToQColor(rec->text), false);
    SetRoles(*rec, list, {QPalette::Base}, ToQColor(rec->evenBack), true);
    SetRoles(*rec, list, {QPalette::AlternateBase}, ToQColor(rec->oddBack), true);
    list->setAlternatingRowColors(true);
    WatchListRows(list);
  } else if ((part & (ColorPartItems | ColorPartTreeState4 | ColorPartTreeState8)) &&
             rec->kind == Kind::TreeView) {
    rec->text = Resolve(text, defText);
    rec->back = Resolve(back, defBack);
  }
  if ((part & ColorPartTreeSelected) && rec->kind == Kind::TreeView) {
    rec->selColors = true;
    rec->selText = Resolve(text, defText);
    rec->selBack = Resolve(back, defBack);
    SetRoles(*rec, w, {QPalette::HighlightedText}, ToQColor(rec->selText), false);
    SetRoles(*rec, w, {QPalette::Highlight}, ToQColor(rec->selBack), false);
  }
  w->update();
  return rec->modes;
}

int ColorSetWindowBack(int window, ColorRef colour) {
  QWidget* w = WindowWidget(window);
  if (!w) return 0;
  const auto it = ColourLib().windows.find(window);
  if (it == ColourLib().windows.end() || it->second.widget != w) {
    Snapshot before{w, w->palette(), w->testAttribute(Qt::WA_SetPalette), w->autoFillBackground(), false};
    ColourLib().windows.insert_or_assign(window, before);
  }
  const QColor face = QApplication::palette().color(QPalette::Button);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour == ColorDefault ? face : ToQColor(colour));
  w->setPalette(p);
  w->setAutoFillBackground(true);
  w->update();
  return 1;
}

void ColorForgetControl(QWidget* control) {
  auto& gadgets = ColourLib().gadgets;
  for (auto it = gadgets.begin(); it != gadgets.end(); ++it) {
    if (it->control == control) {
      it->RestoreAll();
      gadgets.erase(it);
      return;
    }
  }
}
