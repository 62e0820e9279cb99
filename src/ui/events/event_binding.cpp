#include "event_binding.h"

#include "beep.h"
#include "cp1252.h"
#include "drag_image.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "key_codes.h"
#include "typed_paste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QLineEdit>
#include <QMimeData>
#include <QModelIndex>
#include <QMouseEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QSize>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>
#include <QTreeView>
#include <QUrl>
#include <QVariant>
#include <QWindowStateChangeEvent>

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

namespace {

constexpr char kBinderName[] = "vantorelEventBinder";
constexpr char kCommandProperty[] = "vantorelCommandId";

// The event a binder hands on to its control after the handlers ran (or a key
// event rewritten by a handler): no handler sees it a second time.
QEvent* g_handingOn = nullptr;

// Delivers an event that is being filtered to the object's own processing now.
// Only the object's event() runs, so the event is not propagated a second time.
bool IsViewport(QObject* receiver) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  auto* area = widget ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
  return area && area->viewport() == widget;
}

void DeliverNow(QObject* receiver, QEvent* event) {
  QEvent* outer = g_handingOn;
  g_handingOn = event;
  // A scroll area takes its viewport's input through an event filter, which a
  // direct call would pass by: a list would never see the press on a row.
  if (IsViewport(receiver))
    QCoreApplication::sendEvent(receiver, event);
  else
    receiver->event(event);
  g_handingOn = outer;
}

int MouseButtonIndex(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 0;
    case Qt::MiddleButton: return 1;
    case Qt::RightButton: return 2;
    default: return -1;
  }
}

int MouseMessage(QEvent::Type type, int button) {
  static constexpr int kDown[] = {wm::LButtonDown, wm::MButtonDown, wm::RButtonDown};
  static constexpr int kUp[] = {wm::LButtonUp, wm::MButtonUp, wm::RButtonUp};
  static constexpr int kDouble[] = {wm::LButtonDblClk, wm::MButtonDblClk, wm::RButtonDblClk};
  switch (type) {
    case QEvent::MouseButtonPress: return kDown[button];
    case QEvent::MouseButtonRelease: return kUp[button];
    case QEvent::MouseButtonDblClick: return kDouble[button];
    default: return wm::MouseMove;
  }
}

// Windows scroll codes for the slider actions Qt reports.
int ScrollCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return 0;
    case QAbstractSlider::SliderSingleStepAdd: return 1;
    case QAbstractSlider::SliderPageStepSub: return 2;
    case QAbstractSlider::SliderPageStepAdd: return 3;
    case QAbstractSlider::SliderMove: return 5;
    case QAbstractSlider::SliderToMinimum: return 6;
    case QAbstractSlider::SliderToMaximum: return 7;
    default: return -1;
  }
}

QTabBar* TabBarOf(QWidget* w) {
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->tabBar();
  return qobject_cast<QTabBar*>(w);
}

class Binder;
Binder* BinderOf(QWidget* w);

struct TextDrag {
  QPointer<QWidget> source;
  std::string text;
  std::unique_ptr<DragImage> image;
};
TextDrag g_drag;

// Holds one widget's bindings and turns the Qt events and signals of the widget
// (and of the inner widgets that stand for it) into handler calls.
// Whether a modal window other than `widget`'s own (or one its window is
// part of) stands over it, so that it takes no input.
bool BlockedByModalWindow(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  for (const QWidget* window = widget.window(); window;
       window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
    if (window == modal) return false;
  return true;
}

// Makes `window` the active one at once, as the window system makes it on
// its request a moment later.
void BringForward(QWidget& window) {
  window.activateWindow();
  if (!window.isActiveWindow()) QApplication::setActiveWindow(&window);
}

class Binder : public QObject {
 public:
  explicit Binder(QWidget* widget) : QObject(widget), widget_(widget) {
    setObjectName(kBinderName);
  }

  void Bind(int code, int subId, EventHandler handler) {
    handlers_[{code, subId}] = std::move(handler);
    if (wired_.insert(code).second) Wire(code);
  }
  bool Has(int code, int subId = -1) const { return handlers_.count({code, subId}) != 0; }

  EventRecord Record(int code, int message) const {
    EventRecord r;
    r.Window = widget_;
    r.EventCode = code;
    r.Message = message;
    const QPoint p = widget_->mapFromGlobal(QCursor::pos());
    r.MouseX = p.x();
    r.MouseY = p.y();
    return r;
  }

  // The handler's result, or EventPassThrough when none is bound.
  int Fire(EventRecord& record, int subId = -1) {
    auto it = handlers_.find({record.EventCode, subId});
    if (it == handlers_.end()) return EventPassThrough;
    EventHandler handler = it->second;  // the handler may rebind itself
    return handler(record);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev == g_handingOn || !IsPart(obj)) return false;
    const bool self = obj == widget_;
    switch (ev->type()) {
      case QEvent::Close: return self && OnClose(ev);
      case QEvent::Enter:
      case QEvent::Leave:
        if (self) OnEnterLeave(ev->type() == QEvent::Enter ? EventMouseEnter : EventMouseLeave);
        return false;
      case QEvent::FocusIn:
      case QEvent::FocusOut: return OnFocus(static_cast<QFocusEvent*>(ev));
      case QEvent::WindowStateChange:
        return self && OnWindowState(static_cast<QWindowStateChangeEvent*>(ev));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: return OnMouse(obj, static_cast<QMouseEvent*>(ev));
      case QEvent::Wheel: return IsTabInput(obj) && ProbeTabChange(obj, ev);
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return OnKey(obj, static_cast<QKeyEvent*>(ev));
      case QEvent::ContextMenu:
        return OnSimple(EventContextMenu, wm::ContextMenu, 2) ||
               OfferTypedPaste(obj, static_cast<QContextMenuEvent*>(ev));
      case QEvent::Move: return self && OnSimple(EventMove, wm::Move);
      case QEvent::Paint: return OnSimple(EventPaint, wm::Paint);
      case QEvent::Show:
        if (self) ApplyMinMaxInfo();
        return false;
      case QEvent::Resize:
        if (!self) return false;
        ApplyMinMaxInfo();
        return OnSimple(EventSize, wm::Size);
      case QEvent::DragEnter:
      case QEvent::DragMove: return OnFileDragOver(static_cast<QDropEvent*>(ev));
      case QEvent::Drop:
        return OnFileDrop(static_cast<QDropEvent*>(ev)) || OnTextDrop(obj, static_cast<QDropEvent*>(ev));
      default: return false;
    }
  }

 private:
  // The inner widgets whose events count as the bound widget's own: a scroll
  // area's viewport, a tab widget's bar, the widget that takes focus for it.
  QList<QObject*> Parts() const {
    QList<QObject*> parts{widget_};
    if (QWidget* proxy = widget_->focusProxy()) parts << proxy;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) parts << area->viewport();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget_)) parts << tabs->tabBar();
    return parts;
  }
  bool IsPart(QObject* obj) const { return Parts().contains(obj); }

  void Watch() {
    for (QObject* part : Parts()) {
      if (watched_.insert(part).second) part->installEventFilter(this);
    }
  }

  // Signals and widget settings that a code needs, set up with its first binding.
  void Wire(int code) {
    Watch();
    switch (code) {
      case EventMouseMove:
        widget_->setMouseTracking(true);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) area->viewport()->setMouseTracking(true);
        break;
      case EventFilesDropped:
        widget_->setAcceptDrops(true);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) area->viewport()->setAcceptDrops(true);
        break;
      case EventSelectionChanged: WireSelection(); break;
      case EventScroll: WireScroll(); break;
      case EventClick:
        connect(static_cast<QAbstractButton*>(widget_), &QAbstractButton::clicked, this, [this] {
          EventRecord r = Record(EventClick, wm::Command);
          r.Data1 = 0;
          r.Data2 = GadgetIdOf(widget_);
          Fire(r);
        });
        break;
      case EventTextChanged: WireTextChanged(); break;
      case EventItemExpanding: WireExpanding(); break;
      default: break;
    }
  }

  void WireSelection() {
    auto fire = [this](int data2, int data3) {
      EventRecord r = Record(EventSelectionChanged, wm::Command);
      r.Data2 = data2;
      r.Data3 = data3;
      Fire(r);
    };
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
      // Only the user's choice counts, as with the Windows combo box.
      connect(combo, &QComboBox::activated, this, [fire](int index) { fire(index, -1); });
      return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(widget_);
    if (!view || !view->selectionModel()) return;
    QItemSelectionModel* model = view->selectionModel();
    if (qobject_cast<QTableView*>(view)) {
      // The list-view way: one event per row that lost, then per row that gained
      // the selection.
      connect(model, &QItemSelectionModel::selectionChanged, this,
              [this, model, fire](const QItemSelection& selected, const QItemSelection& deselected) {
                std::set<int> lost, gained;
                for (const QModelIndex& i : deselected.indexes())
                  if (!model->rowIntersectsSelection(i.row(), i.parent())) lost.insert(i.row());
                for (const QModelIndex& i : selected.indexes()) gained.insert(i.row());
                QPointer<Binder> alive(this);
                for (int row : lost) {
                  if (!alive) return;
                  fire(row, 0);
                }
                for (int row : gained) {
                  if (!alive) return;
                  fire(row, 1);
                }
              });
    } else if (qobject_cast<QTreeView*>(view)) {
      connect(model, &QItemSelectionModel::currentChanged, this, [fire](const QModelIndex& current) {
        const QVariant value = current.data(Qt::UserRole);
        fire(value.isValid() ? value.toInt() : -1, -1);
      });
    } else {
      connect(model, &QItemSelectionModel::currentRowChanged, this,
              [fire](const QModelIndex& current) { fire(current.isValid() ? current.row() : -1, -1); });
    }
  }

  void WireScroll() {
    auto wireSlider = [this](QAbstractSlider* slider) {
      connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider](int action) {
        EventRecord r = Record(EventScroll, slider->orientation() == Qt::Horizontal ? wm::HScroll : wm::VScroll);
        r.Data2 = slider->sliderPosition();
        r.Data3 = ScrollCode(action);
        Fire(r);
      });
    };
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget_)) wireSlider(slider);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) {
      wireSlider(area->horizontalScrollBar());
      wireSlider(area->verticalScrollBar());
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget_)) {
      connect(spin, &QSpinBox::valueChanged, this, [this](int value) {
        EventRecord r = Record(EventScroll, wm::VScroll);
        r.Data2 = value;
        Fire(r);
      });
    }
  }

  void WireTextChanged() {
    auto fire = [this] {
      EventRecord r = Record(EventTextChanged, wm::Command);
      Fire(r);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) connect(edit, &QLineEdit::textChanged, this, fire);
    if (auto* edit = qobject_cast<QTextEdit*>(widget_)) connect(edit, &QTextEdit::textChanged, this, fire);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
      connect(edit, &QPlainTextEdit::textChanged, this, fire);
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
      connect(combo, &QComboBox::editTextChanged, this, fire);
  }

  void WireExpanding() {
    auto* tree = static_cast<QTreeView*>(widget_);
    connect(tree, &QTreeView::expanded, this, [this, tree](const QModelIndex& index) {
      if (undoingExpand_) return;
      EventRecord r = Record(EventItemExpanding, wm::Notify);
      const QVariant value = index.data(Qt::UserRole);
      r.Data2 = value.isValid() ? value.toInt() : -1;
      r.Data3 = 2;  // expand
      if (Fire(r) == EventPassThrough) return;
      undoingExpand_ = true;
      tree->collapse(index);
      undoingExpand_ = false;
    });
  }

  bool OnSimple(int code, int message, int data1 = -1) {
    if (!Has(code)) return false;
    EventRecord r = Record(code, message);
    r.Data1 = data1;
    return Fire(r) != EventPassThrough;
  }

  bool OnClose(QEvent* ev) {
    if (!OnSimple(EventClose, wm::Close)) return false;
    ev->ignore();
    return true;
  }

  void OnEnterLeave(int code) {
    if (!Has(code)) return;
    EventRecord r = Record(code, 0);
    r.Data2 = 0;
    r.Data3 = 0;
    Fire(r);
  }

  bool OnFocus(QFocusEvent* ev) {
    // A menu or drop-down list that opens does not take the focus from a control.
    if (ev->reason() == Qt::PopupFocusReason) return false;
    const bool in = ev->type() == QEvent::FocusIn;
    if (!in) return OnSimple(EventLostFocus, wm::KillFocus);
    const Qt::FocusReason reason = ev->reason();
    const int via = reason == Qt::TabFocusReason ? FocusByTab : reason == Qt::BacktabFocusReason ? FocusByBacktab : -1;
    return OnSimple(EventFocus, wm::SetFocus, via);
  }

  bool OnWindowState(QWindowStateChangeEvent* ev) {
    const Qt::WindowStates now = widget_->windowState();
    const Qt::WindowStates before = ev->oldState();
    int code = 0;
    if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized)) code = EventMaximize;
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized)) code = EventMinimize;
    if (code == 0 || !Has(code)) return false;
    EventRecord r = Record(code, wm::SysCommand);
    if (Fire(r) == EventPassThrough) return false;
    widget_->setWindowState(before);
    return true;
  }

  void ApplyMinMaxInfo() {
    if (!Has(EventMinMaxInfo)) return;
    const QSize min = widget_->minimumSize(), max = widget_->maximumSize();
    MinMaxInfo info{min.width(), min.height(), max.width(), max.height()};
    EventRecord r = Record(EventMinMaxInfo, wm::GetMinMaxInfo);
    r.Data1 = 0;
    r.LParam = reinterpret_cast<std::intptr_t>(&info);
    QPointer<Binder> alive(this);
    Fire(r);
    if (!alive) return;
    const QSize newMin(info.MinTrackX, info.MinTrackY), newMax(info.MaxTrackX, info.MaxTrackY);
    if (newMin != min) widget_->setMinimumSize(newMin);
    if (newMax != max) widget_->setMaximumSize(newMax);
  }

  bool OnMouse(QObject* obj, QMouseEvent* ev) {
    const QPoint global = ev->globalPosition().toPoint();
    const int button = MouseButtonIndex(ev->button());
    if (ev->type() == QEvent::MouseMove) {
      if (g_drag.source == widget_) {
        FollowDrag(global);
        return false;
      }
      return FireMouse(EventMouseMove, ev, -1);
    }
    if (button < 0) return false;
    if (ev->type() == QEvent::MouseButtonDblClick) return FireMouse(EventDoubleClick, ev, button);
    if (ev->type() == QEvent::MouseButtonRelease) {
      if (button == 0 && g_drag.source == widget_) {
        DeliverNow(obj, ev);
        Drop(global);
        return true;
      }
      if (FireMouse(EventButtonUp, ev, button)) return true;
      return button == 1 && PasteSelection(obj);
    }
    if (button == 2 && OnLinkClick(obj, ev, 2)) return true;
    if (button != 0) return FireMouse(EventButtonDown, ev, button);
    if (OnLinkClick(obj, ev, 0)) return true;
    // A left press reaches the control first; its handlers follow.
    const bool tabInput = IsTabInput(obj);
    if (!tabInput && !Has(EventButtonDown) && !Has(EventDragStart)) return false;
    QPointer<Binder> alive(this);
    if (tabInput)
      ProbeTabChange(obj, ev);
    else
      DeliverNow(obj, ev);
    if (!alive) return true;
    FireMouse(EventButtonDown, ev, 0);
    if (alive) StartDragIfAsked(global);
    ev->accept();
    return true;
  }

  bool FireMouse(int code, QMouseEvent* ev, int button) {
    if (!Has(code)) return false;
    const QPoint p = widget_->mapFromGlobal(ev->globalPosition().toPoint());
    EventRecord r = Record(code, MouseMessage(ev->type(), button < 0 ? 0 : button));
    r.MouseX = p.x();
    r.MouseY = p.y();
    r.Data1 = button;
    r.LParam = (static_cast<std::intptr_t>(p.y() & 0xFFFF) << 16) | (p.x() & 0xFFFF);
    return Fire(r) != EventPassThrough;
  }

  bool OnKey(QObject* obj, QKeyEvent* ev) {
    const bool press = ev->type() == QEvent::KeyPress;
    if (press) {
      if (Has(EventKeyDown) && FireKey(obj, ev, EventKeyDown, wm::KeyDown, VirtualKeyOf(*ev))) return true;
      const int ch = CharCodeOf(*ev);
      if (Has(EventChar) && ch >= 0 && FireKey(obj, ev, EventChar, wm::Char, ch)) return true;
      // A field full to its length takes no more: the character is refused
      // with the beep, as a pasted one is.
      if (ch >= 0x20 && ch != 0x7F && IsFull(TypingFiltered(obj))) {
        BeepAsterisk();
        return true;
      }
      // A control that filters what is typed takes no character from a menu key
      // no menu or button took: the key is refused as any other character is.
      if (Has(EventChar) && IsMenuKey(*ev)) {
        BeepAsterisk();
        return true;
      }
      if (ev->matches(QKeySequence::Paste)) {
        if (QLineEdit* edit = TypingFiltered(obj)) {
          PasteTyped(edit, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
          return true;
        }
      }
    } else if (Has(EventKeyUp) && FireKey(obj, ev, EventKeyUp, wm::KeyUp, VirtualKeyOf(*ev))) {
      return true;
    }
    return press && IsTabInput(obj) && ProbeTabChange(obj, ev);
  }

  // True when the key event is finished: stopped by the handler, or replaced by
  // the key the handler rewrote it to.
  bool FireKey(QObject* obj, QKeyEvent* ev, int code, int message, int wparam) {
    EventRecord r = Record(code, message);
    r.WParam = wparam;
    const Qt::KeyboardModifiers mods = ev->modifiers() & ~Qt::KeypadModifier;
    if (mods & Qt::ShiftModifier) r.Data1 = KeyWithShift;
    QPointer<QObject> receiver(obj);
    if (Fire(r) != EventPassThrough) return true;
    if (r.Message == message && r.WParam == wparam) return false;
    ev->accept();
    std::unique_ptr<QKeyEvent> rewritten = KeyEventFor(r.Message, r.WParam, mods);
    if (!rewritten || !receiver) return true;
    QEvent* outer = g_handingOn;
    g_handingOn = rewritten.get();
    QCoreApplication::sendEvent(receiver, rewritten.get());
    g_handingOn = outer;
    return true;
  }

  // The line edit itself, when the event is its own and it filters what is
  // typed into it: what is pasted or dropped goes in as typed then.
  QLineEdit* TypingFiltered(QObject* obj) const {
    auto* edit = qobject_cast<QLineEdit*>(widget_);
    return obj == widget_ && edit && !edit->isReadOnly() && Has(EventChar) ? edit : nullptr;
  }

  static bool IsFull(const QLineEdit* edit) {
    return edit && !edit->hasSelectedText() && edit->text().size() >= edit->maxLength();
  }

  bool PasteTyped(QLineEdit* edit, const QString& text) {
    QPointer<Binder> alive(this);
    return TypeAsPasted(*edit, text, [this, alive, edit](const QString& character) {
      return alive ? TypePastedCharacter(edit, character) : CharFate::Answered;
    });
  }

  // One character of a pasted text through the field's handler of what is
  // typed, which sees it as the key typing it would bring.
  CharFate TypePastedCharacter(QLineEdit* edit, const QString& character) {
    // A character outside Windows-1252 is the "?" it is stored as, as typed.
    const std::string bytes = Utf8ToCp1252(character.toStdString());
    const int code = bytes.empty() ? '?' : static_cast<unsigned char>(bytes[0]);
    EventRecord r = Record(EventChar, wm::Char);
    r.WParam = code;
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    const bool selection = edit->hasSelectedText();
    QPointer<QLineEdit> alive(edit);
    if (Fire(r) != EventPassThrough) {
      if (!alive || edit->text() == text) return CharFate::Answered;
      // A handler may type the character its own way (a decimal separator into
      // an empty amount makes "0."); one that acts on the key instead (a
      // date's "+" steps the date) types nothing.
      const qsizetype end = edit->cursorPosition();
      const qsizetype start = end - character.size();
      const bool typed = start >= 0 && edit->text().mid(start, character.size()) == character;
      return typed ? CharFate::Taken : CharFate::Refused;
    }
    if (r.Message != wm::Char || r.WParam <= 0 || r.WParam > 0xFF) return CharFate::Refused;
    QString typed = character;
    if (r.WParam != code) {
      const char byte = static_cast<char>(r.WParam);
      typed = QString::fromStdString(Cp1252ToUtf8(std::string_view(&byte, 1)));
    }
    edit->insert(typed);
    // Nothing changed: the field is full, or its validator refuses the character.
    const bool unchanged =
        edit->text() == text && edit->cursorPosition() == caret && edit->hasSelectedText() == selection;
    return unchanged ? CharFate::Refused : CharFate::Taken;
  }

  // The middle button pastes the X selection where the press put the caret.
  bool PasteSelection(QObject* obj) {
    QLineEdit* edit = TypingFiltered(obj);
    if (!edit || !QGuiApplication::clipboard()->supportsSelection()) return false;
    edit->deselect();
    PasteTyped(edit, QGuiApplication::clipboard()->text(QClipboard::Selection));
    return true;
  }

  // The field's own menu, its Paste going in as typed.
  bool OfferTypedPaste(QObject* obj, QContextMenuEvent* ev) {
    QLineEdit* edit = TypingFiltered(obj);
    if (!edit) return false;
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Binder> alive(this);
    for (QAction* action : menu->actions()) {
      if (action->objectName() != "edit-paste" && !action->text().startsWith(QLineEdit::tr("&Paste"))) continue;
      QObject::disconnect(action, nullptr, edit, nullptr);
      connect(action, &QAction::triggered, this, [this, alive, edit] {
        if (alive) PasteTyped(edit, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
      });
    }
    menu->popup(ev->globalPos());
    return true;
  }

  // A text dropped on the field is the user's edit of it, dragged from this
  // program or from another, which the press that started the drag made the
  // active one: the field's window comes forward and the field takes the focus,
  // as a click on it would, so that what checks its edits checks the drop too
  // (a field left may keep the focus, and the drop is refused), and the text
  // goes in where it is dropped. While a modal window stands over the field's
  // window, a drop is refused as a click would be. A drop refused leaves the
  // text with its source.
  bool OnTextDrop(QObject* obj, QDropEvent* ev) {
    QLineEdit* edit = TypingFiltered(obj);
    if (!edit || !ev->mimeData() || !ev->mimeData()->hasText()) return false;
    if (!edit->isEnabled() || BlockedByModalWindow(*edit)) {
      ev->ignore();
      return true;
    }
    if (!edit->isActiveWindow()) BringForward(*edit->window());
    if (!edit->hasFocus()) edit->setFocus(Qt::MouseFocusReason);
    QPointer<QLineEdit> alive(edit);
    if (!alive || !edit->hasFocus()) {
      ev->ignore();
      return true;
    }
    edit->setCursorPosition(edit->cursorPositionAt(ev->position().toPoint()));
    if (PasteTyped(edit, ev->mimeData()->text()))
      ev->acceptProposedAction();
    else
      ev->ignore();
    return true;
  }

  bool IsTabInput(QObject* obj) const {
    QTabBar* bar = TabBarOf(widget_);
    return bar && (obj == bar || obj == widget_) && (Has(EventSelectionChanging) || Has(EventSelectionChanged));
  }

  // Lets the tab bar work out which tab the input selects, without letting the
  // change happen, so that the selecting-handler can still refuse it.
  bool ProbeTabChange(QObject* obj, QEvent* ev) {
    QTabBar* bar = TabBarOf(widget_);
    const int before = bar->currentIndex();
    {
      QSignalBlocker quiet(bar);
      DeliverNow(obj, ev);
    }
    const int target = bar->currentIndex();
    if (target == before) return true;
    {
      QSignalBlocker quiet(bar);
      bar->setCurrentIndex(before);
    }
    QPointer<Binder> alive(this);
    EventRecord changing = Record(EventSelectionChanging, wm::Notify);
    changing.Data2 = target;
    if (Fire(changing) != EventPassThrough || !alive) return true;
    bar->setCurrentIndex(target);
    if (!alive) return true;
    EventRecord changed = Record(EventSelectionChanged, wm::Notify);
    changed.Data2 = target;
    Fire(changed);
    return true;
  }

  bool OnLinkClick(QObject* obj, QMouseEvent* ev, int button) {
    auto* edit = qobject_cast<QTextEdit*>(widget_);
    if (!edit || obj != edit->viewport() || !Has(EventLinkClick)) return false;
    const QPoint pos = ev->position().toPoint();
    const QString href = edit->anchorAt(pos);
    if (href.isEmpty()) return false;
    // The link's extent: the neighbouring fragments that carry the same anchor.
    const int at = edit->cursorForPosition(pos).position();
    const QTextBlock block = edit->document()->findBlock(at);
    int first = -1, end = -1;
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const bool same = f.charFormat().isAnchor() && f.charFormat().anchorHref() == href;
      if (same && (first < 0 || f.position() == end)) {
        if (first < 0) first = f.position();
        end = f.position() + f.length();
        text += f.text();
      } else if (first >= 0 && end >= at) {
        break;
      } else {
        first = -1;
        text.clear();
      }
    }
    EventRecord r = Record(EventLinkClick, wm::Notify);
    r.Data1 = button;
    r.Data2 = first;
    r.Data3 = end;
    r.Text = text.toStdString();
    Fire(r);
    return true;
  }

  void StartDragIfAsked(QPoint global) {
    if (!Has(EventDragStart)) return;
    EventRecord r = Record(EventDragStart, wm::LButtonDown);
    r.Data1 = 0;
    Fire(r);
    if (r.Text.empty()) return;
    g_drag.source = widget_;
    g_drag.text = r.Text;
    g_drag.image = std::make_unique<DragImage>(QString::fromStdString(r.Text), widget_->font(), global);
  }

  void FollowDrag(QPoint global) {
    g_drag.image->MoveTo(global);
    FireOnWidgetAt(EventDragOver, global, -1);
  }

  void Drop(QPoint global) {
    g_drag.image.reset();
    FireOnWidgetAt(EventDrop, global, 0);
    g_drag.source = nullptr;
    g_drag.text.clear();
  }

  // Drag events go to the bound widget under the pointer (inner widgets such as
  // a viewport count as their bound owner).
  static void FireOnWidgetAt(int code, QPoint global, int data1) {
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      Binder* b = BinderOf(w);
      if (!b || !b->Has(code)) continue;
      EventRecord r = b->Record(code, code == EventDrop ? wm::LButtonUp : wm::MouseMove);
      const QPoint p = w->mapFromGlobal(global);
      r.MouseX = p.x();
      r.MouseY = p.y();
      r.Data1 = data1;
      r.Data2 = GadgetIdOf(g_drag.source);
      r.Text = g_drag.text;
      b->Fire(r);
      return;
    }
  }

  static QStringList LocalFiles(const QDropEvent* ev) {
    QStringList files;
    if (!ev->mimeData()) return files;
    for (const QUrl& url : ev->mimeData()->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
    return files;
  }

  bool OnFileDragOver(QDropEvent* ev) {
    if (!Has(EventFilesDropped) || LocalFiles(ev).isEmpty()) return false;
    ev->acceptProposedAction();
    return true;
  }

  bool OnFileDrop(QDropEvent* ev) {
    const QStringList files = LocalFiles(ev);
    if (!Has(EventFilesDropped) || files.isEmpty()) return false;
    ev->acceptProposedAction();
    EventRecord r = Record(EventFilesDropped, wm::DropFiles);
    r.Data1 = 0;
    r.Data2 = static_cast<int>(files.size());
    r.Text = files.join('\n').toStdString();
    Fire(r);
    return true;
  }

  QWidget* widget_;
  std::map<std::pair<int, int>, EventHandler> handlers_;
  std::set<int> wired_;
  std::set<QObject*> watched_;
  bool undoingExpand_ = false;
};

Binder* BinderOf(QWidget* w) {
  return static_cast<Binder*>(w->findChild<QObject*>(kBinderName, Qt::FindDirectChildrenOnly));
}

Binder& EnsureBinder(QWidget* w) {
  Binder* b = BinderOf(w);
  return b ? *b : *new Binder(w);
}

// Where a binding of the code goes, or null when the widget does not take it.
QWidget* BindingTarget(QWidget* window, int event, int subId) {
  if (event >= 0 && event <= 22) return window;
  switch (event) {
    case EventClick: return qobject_cast<QAbstractButton*>(window) ? window : nullptr;
    case EventTextChanged:
    case EventFilesDropped: return window;
    case EventLinkClick: return qobject_cast<QTextEdit*>(window) ? window : nullptr;
    case EventItemExpanding: return qobject_cast<QTreeView*>(window) ? window : nullptr;
    case EventCommand: return subId == -1 ? nullptr : window;
    case EventContextMenu:
    case EventKeyDown:
    case EventChar:
    case EventKeyUp: {
      // An editable combo box types into its line edit: that is what handlers see.
      auto* combo = qobject_cast<QComboBox*>(window);
      return combo && combo->lineEdit() ? combo->lineEdit() : window;
    }
    default: return nullptr;
  }
}

void FireCommand(QWidget* window, int commandId) {
  Binder* b = BinderOf(window);
  if (!b || !b->Has(EventCommand, commandId)) return;
  EventRecord r = b->Record(EventCommand, wm::Command);
  r.Data1 = 0;
  r.Data2 = commandId;
  r.WParam = commandId;
  b->Fire(r, commandId);
}

}  // namespace

int SetEventHandler(QWidget* window, int event, EventHandler handler, int subId) {
  if (!window || !handler) return 0;
  QWidget* target = BindingTarget(window, event, subId);
  if (!target) return 0;
  EnsureBinder(target).Bind(event, event == EventCommand ? subId : -1, std::move(handler));
  return 1;
}

void SetCommandId(QAction* action, int commandId) {
  const bool wired = action->property(kCommandProperty).isValid();
  action->setProperty(kCommandProperty, commandId);
  if (wired) return;
  QObject::connect(action, &QAction::triggered, action, [action] {
    auto* owner = qobject_cast<QWidget*>(action->parent());
    // A menu is a window of its own: its commands belong to the window it drops from.
    while (qobject_cast<QMenu*>(owner) && owner->parentWidget()) owner = owner->parentWidget();
    if (owner) FireCommand(owner->window(), CommandIdOf(action));
  });
}

int CommandIdOf(const QAction* action) {
  const QVariant id = action ? action->property(kCommandProperty) : QVariant();
  return id.isValid() ? id.toInt() : -1;
}
