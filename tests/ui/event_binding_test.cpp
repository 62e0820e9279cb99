#include "beep.h"
#include "event_binding.h"
#include "event_codes.h"
#include "event_deadline.h"
#include "gadget_registry.h"
#include "key_codes.h"
#include "qt_test_env.h"
#include "window_helpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPoint>
#include <QPushButton>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class EventBindingTest : public QtTest {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    for (QWidget* w : std::initializer_list<QWidget*>{first, second, editableCombo, listCombo, button, tabs, table})
      layout->addWidget(w);
    editableCombo->setEditable(true);
    listCombo->addItems({"one", "two"});
    tabs->addTab(new QLineEdit, "A");
    tabs->addTab(new QLineEdit, "B");
    table->setRowCount(4);
    table->setColumnCount(2);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    ShowAndActivate(*window);
  }

  std::unique_ptr<QWidget> window;
  QLineEdit* first = new QLineEdit;
  QLineEdit* second = new QLineEdit;
  QComboBox* editableCombo = new QComboBox;
  QComboBox* listCombo = new QComboBox;
  QPushButton* button = new QPushButton("Go");
  QTabWidget* tabs = new QTabWidget;
  QTableWidget* table = new QTableWidget;
};

// Records every call of a handler and answers with a fixed result.
struct Recorder {
  std::vector<EventRecord> calls;
  int result = EventPassThrough;
  EventHandler Handler() {
    return [this](EventRecord& r) {
      calls.push_back(r);
      return result;
    };
  }
};

TEST_F(EventBindingTest, BindingAgainReplacesTheHandler) {
  Recorder earlier, later;
  ASSERT_NE(SetEventHandler(first, EventFocus, earlier.Handler()), 0);
  ASSERT_NE(SetEventHandler(first, EventFocus, later.Handler()), 0);
  second->setFocus();
  first->setFocus();
  EXPECT_TRUE(earlier.calls.empty());
  ASSERT_EQ(later.calls.size(), 1u);
  EXPECT_EQ(later.calls[0].Window, first);
  EXPECT_EQ(later.calls[0].EventCode, EventFocus);
}

TEST_F(EventBindingTest, CommandIdsOfOneWindowFireTheirOwnHandlers) {
  auto* open = new QAction("Open", window.get());
  auto* save = new QAction("Save", window.get());
  SetCommandId(open, 101);
  SetCommandId(save, 102);
  Recorder onOpen, onSave;
  ASSERT_NE(SetEventHandler(window.get(), EventCommand, onOpen.Handler(), 101), 0);
  ASSERT_NE(SetEventHandler(window.get(), EventCommand, onSave.Handler(), 102), 0);
  save->trigger();
  open->trigger();
  save->trigger();
  ASSERT_EQ(onOpen.calls.size(), 1u);
  ASSERT_EQ(onSave.calls.size(), 2u);
  EXPECT_EQ(onOpen.calls[0].Data2, 101);
  EXPECT_EQ(onSave.calls[0].Data2, 102);
  EXPECT_EQ(onOpen.calls[0].Window, window.get());
  EXPECT_EQ(CommandIdOf(open), 101);
}

// A menu is a window of its own; its items still speak to the window it belongs to.
TEST_F(EventBindingTest, MenuItemsFireOnTheirWindow) {
  auto* menu = new QMenu("File", window.get());
  auto* exit = new QAction("Exit", menu);
  menu->addAction(exit);
  SetCommandId(exit, 110);
  Recorder onExit;
  ASSERT_NE(SetEventHandler(window.get(), EventCommand, onExit.Handler(), 110), 0);
  exit->trigger();
  ASSERT_EQ(onExit.calls.size(), 1u);
  EXPECT_EQ(onExit.calls[0].Window, window.get());
}

TEST_F(EventBindingTest, UnacceptedCodesBindNothing) {
  struct Case {
    const char* what;
    QWidget* widget;
    int code;
    int subId;
  };
  const Case cases[] = {
      {"command without id", window.get(), EventCommand, -1},
      {"code 23", first, 23, -1},
      {"code 28", first, 28, -1},
      {"code 36", first, 36, -1},
      {"negative code", first, -1, -1},
      {"click on a line edit", first, EventClick, -1},
      {"link click on a line edit", first, EventLinkClick, -1},
      {"expanding on a line edit", first, EventItemExpanding, -1},
      {"no widget", nullptr, EventFocus, -1},
  };
  for (const Case& c : cases) {
    Recorder r;
    EXPECT_EQ(SetEventHandler(c.widget, c.code, r.Handler(), c.subId), 0) << c.what;
  }
  // The refused click binding must not fire on the line edit's own events.
  Recorder focus;
  SetEventHandler(first, EventClick, focus.Handler());
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_TRUE(focus.calls.empty());
}

TEST_F(EventBindingTest, KeyBindingOnEditableComboGoesToItsEditField) {
  struct Case {
    QComboBox* combo;
    QWidget* expected;
  };
  const Case cases[] = {{editableCombo, editableCombo->lineEdit()}, {listCombo, listCombo}};
  for (const Case& c : cases) {
    Recorder r;
    ASSERT_NE(SetEventHandler(c.combo, EventChar, r.Handler()), 0);
    c.combo->setFocus();
    QTest::keyClick(c.combo, Qt::Key_X);
    ASSERT_EQ(r.calls.size(), 1u) << c.combo;
    EXPECT_EQ(r.calls[0].Window, c.expected);
    EXPECT_EQ(r.calls[0].WParam, 'x');
    EXPECT_EQ(r.calls[0].Message, wm::Char);
  }
}

TEST_F(EventBindingTest, RecordCarriesWindowsKeyAndCharacterCodes) {
  Recorder down, ch, up;
  SetEventHandler(first, EventKeyDown, down.Handler());
  SetEventHandler(first, EventChar, ch.Handler());
  SetEventHandler(first, EventKeyUp, up.Handler());
  first->setFocus();
  QTest::keyClick(first, 'A', Qt::ShiftModifier);
  QTest::keyClick(first, Qt::Key_Left);
  std::vector<int> downKeys, upKeys;
  for (const EventRecord& r : down.calls) downKeys.push_back(r.WParam);
  for (const EventRecord& r : up.calls) upKeys.push_back(r.WParam);
  EXPECT_EQ(downKeys, (std::vector<int>{vk::Shift, 'A', vk::Left}));
  EXPECT_EQ(upKeys, (std::vector<int>{'A', vk::Shift, vk::Left}));
  ASSERT_EQ(ch.calls.size(), 1u);  // neither Shift nor the arrow types anything
  EXPECT_EQ(ch.calls[0].WParam, 'A');
  EXPECT_EQ(ch.calls[0].Message, wm::Char);
}

TEST_F(EventBindingTest, RewrittenOrStoppedCharacters) {
  SetEventHandler(first, EventChar, [](EventRecord& r) {
    if (r.WParam == 'a') r.WParam = 'B';  // rewritten, then passed on
    if (r.WParam == 'x') return 0;         // stopped
    return EventPassThrough;
  });
  first->setFocus();
  QTest::keyClicks(first, "axc");
  EXPECT_EQ(first->text(), "Bc");
}

TEST_F(EventBindingTest, RewrittenKeyDownReachesTheControl) {
  SetEventHandler(first, EventKeyDown, [](EventRecord& r) {
    if (r.WParam == vk::Home) r.WParam = vk::End;
    return EventPassThrough;
  });
  first->setText("abc");
  first->setFocus();
  first->setCursorPosition(1);
  QTest::keyClick(first, Qt::Key_Home);
  EXPECT_EQ(first->cursorPosition(), 3);
}

// Alt and a key that no button or menu takes types nothing into a control whose
// characters are filtered, reaches no character handler and sounds the warning;
// a button's Alt key still clicks it.
TEST_F(EventBindingTest, AMenuKeyTypesNothingWhereCharactersAreFiltered) {
  Recorder typed, chosen;
  SetEventHandler(first, EventChar, typed.Handler());
  SetEventHandler(listCombo, EventChar, chosen.Handler());
  button->setText("&Go");
  QSignalSpy clicks(button, &QPushButton::clicked);
  first->setText("3,8750");
  first->setFocus();
  first->end(false);
  const int64_t beeps = BeepCount();
  for (char key : {'q', 'k', '5', ','}) QTest::keyClick(first, key, Qt::AltModifier);
  EXPECT_EQ(first->text().toStdString(), "3,8750");
  EXPECT_TRUE(typed.calls.empty());
  listCombo->setFocus();
  QTest::keyClick(listCombo, 't', Qt::AltModifier);  // plainly typed, "t" would choose "two"
  EXPECT_EQ(listCombo->currentIndex(), 0);
  EXPECT_TRUE(chosen.calls.empty());
  EXPECT_EQ(BeepCount() - beeps, 5);
  first->setFocus();
  QTest::keyClick(first, 'g', Qt::AltModifier);
  if (clicks.isEmpty()) clicks.wait(1000);
  EXPECT_EQ(clicks.size(), 1);
  EXPECT_EQ(BeepCount() - beeps, 5);
}

TEST_F(EventBindingTest, EnterRewrittenToTabMovesFocusOnce) {
  Recorder lost;
  SetEventHandler(first, EventChar, [](EventRecord& r) {
    if (r.WParam == '\r') r.WParam = '\t';
    return EventPassThrough;
  });
  SetEventHandler(first, EventLostFocus, lost.Handler());
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(lost.calls.size(), 1u);
  EXPECT_EQ(first->text(), "");
}

TEST_F(EventBindingTest, ClickButtonRunsHandlerInsideTheCallAfterLostFocus) {
  std::vector<std::string> order;
  SetEventHandler(first, EventLostFocus, [&](EventRecord&) {
    order.push_back("lost focus");
    return EventPassThrough;
  });
  RegisterGadget(268, button);
  SetEventHandler(button, EventClick, [&](EventRecord& r) {
    order.push_back("click " + std::to_string(r.Data2));
    return EventPassThrough;
  });
  first->setFocus();
  ClickButton(button);
  EXPECT_EQ(order, (std::vector<std::string>{"lost focus", "click 268"}));
  EXPECT_TRUE(button->hasFocus());
}

TEST_F(EventBindingTest, TabChangeCarriesTheNewTabAndCanBeRefused) {
  struct Case {
    const char* how;
    bool refuse;
  };
  const Case cases[] = {{"mouse", false}, {"mouse", true}, {"keys", false}, {"keys", true}};
  for (const Case& c : cases) {
    tabs->setCurrentIndex(0);
    Recorder changing, changed;
    changing.result = c.refuse ? 0 : EventPassThrough;
    SetEventHandler(tabs, EventSelectionChanging, changing.Handler());
    SetEventHandler(tabs, EventSelectionChanged, changed.Handler());
    QTabBar* bar = tabs->tabBar();
    if (std::string(c.how) == "mouse") {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    } else {
      bar->setFocus();
      QTest::keyClick(bar, Qt::Key_Right);
    }
    SCOPED_TRACE(std::string(c.how) + (c.refuse ? " refused" : " allowed"));
    ASSERT_EQ(changing.calls.size(), 1u);
    EXPECT_EQ(changing.calls[0].Data2, 1);
    EXPECT_EQ(changing.calls[0].Window, tabs);
    EXPECT_EQ(tabs->currentIndex(), c.refuse ? 0 : 1);
    EXPECT_EQ(tabs->currentWidget()->isVisible(), true);
    ASSERT_EQ(changed.calls.size(), c.refuse ? 0u : 1u);
    if (!c.refuse) {
      EXPECT_EQ(changed.calls[0].Data2, 1);
    }
  }
}

TEST_F(EventBindingTest, ProgramTabChangeFiresNothing) {
  Recorder changing, changed;
  SetEventHandler(tabs, EventSelectionChanging, changing.Handler());
  SetEventHandler(tabs, EventSelectionChanged, changed.Handler());
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(changing.calls.empty());
  EXPECT_TRUE(changed.calls.empty());
}

TEST_F(EventBindingTest, TableRowsReportLostThenGainedSelection) {
  Recorder r;
  SetEventHandler(table, EventSelectionChanged, r.Handler());
  table->selectRow(1);
  table->selectRow(2);
  std::vector<std::pair<int, int>> seen;
  for (const EventRecord& e : r.calls) seen.emplace_back(e.Data2, e.Data3);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {2, 1}}));
}

TEST_F(EventBindingTest, ComboSelectionFiresForTheUserOnly) {
  Recorder r;
  SetEventHandler(listCombo, EventSelectionChanged, r.Handler());
  listCombo->setCurrentIndex(1);
  EXPECT_TRUE(r.calls.empty());
  listCombo->setFocus();
  QTest::keyClick(listCombo, Qt::Key_Up);
  ASSERT_EQ(r.calls.size(), 1u);
  EXPECT_EQ(r.calls[0].Data2, 0);
}

TEST_F(EventBindingTest, LeftPressReachesTheControlBeforeTheHandler) {
  bool downWhenHandled = false;
  int mouseButton = -9;
  SetEventHandler(button, EventButtonDown, [&](EventRecord& r) {
    downWhenHandled = button->isDown();
    mouseButton = r.Data1;
    return 0;
  });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(downWhenHandled);
  EXPECT_EQ(mouseButton, 0);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 6));
}

TEST_F(EventBindingTest, RefusedCloseAndMaximizeAreUndone) {
  Recorder close, maximize;
  close.result = 0;
  maximize.result = 0;
  SetEventHandler(window.get(), EventClose, close.Handler());
  SetEventHandler(window.get(), EventMaximize, maximize.Handler());
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  window->showMaximized();
  // The window system reports the state with the events after; the offscreen
  // platform may report the refused state once more, and it is refused again.
  WaitUntil([&] { return !maximize.calls.empty() && !window->isMaximized(); });
  EXPECT_FALSE(maximize.calls.empty());
  EXPECT_FALSE(window->isMaximized());
}

TEST_F(EventBindingTest, MinMaxInfoSetsTheWindowsMinimumSize) {
  auto top = std::make_unique<QWidget>();
  SetEventHandler(top.get(), EventMinMaxInfo, [](EventRecord& r) {
    auto* info = reinterpret_cast<MinMaxInfo*>(r.LParam);
    info->MinTrackX = 320;
    info->MinTrackY = 240;
    return 0;
  });
  top->resize(100, 100);
  top->show();
  EXPECT_EQ(top->minimumSize(), QSize(320, 240));
  EXPECT_GE(top->width(), 320);
}

TEST_F(EventBindingTest, DraggedTextFollowsTheMouseAndDrops) {
  auto* source = new QLabel("drag me", window.get());
  window->layout()->addWidget(source);
  RegisterGadget(900, source);
  QTest::qWait(10);
  SetEventHandler(source, EventDragStart, [](EventRecord& r) {
    r.Text = "moved text";
    return EventPassThrough;
  });
  bool imageShown = false;
  SetEventHandler(second, EventDragOver, [&](EventRecord&) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* label = qobject_cast<QLabel*>(w);
      if (label && label->isVisible() && label->text() == "moved text") imageShown = true;
    }
    return EventPassThrough;
  });
  Recorder drop;
  SetEventHandler(second, EventDrop, drop.Handler());
  // While the button is down Qt sends the mouse to the pressed widget; QTest
  // delivers straight to the widget it is given, so the moves go to the source.
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(3, 3));
  const QPoint over = source->mapFromGlobal(second->mapToGlobal(QPoint(5, 5)));
  QTest::mouseMove(source, over);
  QTest::mouseRelease(source, Qt::LeftButton, {}, over);
  EXPECT_TRUE(imageShown);
  ASSERT_EQ(drop.calls.size(), 1u);
  EXPECT_EQ(drop.calls[0].Text, "moved text");
  EXPECT_EQ(drop.calls[0].Data2, 900);
}

}  // namespace

namespace {

// A line edit whose typing is filtered takes a paste or a drop as the same
// characters typed, each through its handler, whole or not at all. The rule
// here: digits; "," once, which an empty field takes as "0,"; "+" steps the
// number, which no paste types; "!" answered by the rule itself (a message
// in the programs); "a" typed as "b"; anything else the beep.
class TypedPasteTest : public EventBindingTest {
 protected:
  void SetUp() override {
    EventBindingTest::SetUp();
    SetEventHandler(first, EventChar, [this](EventRecord& r) {
      const int c = r.WParam;
      if (c >= '0' && c <= '9') return EventPassThrough;
      if (c == ',' && first->text().isEmpty()) {
        first->setText("0,");
        return 0;
      }
      if (c == ',' && !first->text().contains(',')) return EventPassThrough;
      if (c == '+') {
        first->setText(QString::number(first->text().toInt() + 1));
        return 0;
      }
      if (c == '!') {
        ++answered;
        return 0;
      }
      if (c == 'a') {
        r.WParam = 'b';
        return EventPassThrough;
      }
      if (c == 'b' || c < ' ') return EventPassThrough;
      BeepAsterisk();
      return 0;
    });
    SetEventHandler(first, EventContextMenu, [](EventRecord&) { return EventPassThrough; });
    first->setFocus();
  }
  // The field holding "12" with "2" selected, the text pasted over it.
  void PasteOver(const QString& text) {
    first->setText("12");
    first->setSelection(1, 1);
    ResetBeepCount();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(first, Qt::Key_Insert, Qt::ShiftModifier);
  }
  int answered = 0;
};

TEST_F(TypedPasteTest, APasteGoesInWholeAsTypedOrNotAtAll) {
  const struct {
    const char* pasted;
    const char* held;  // after the paste
    int beeps;
    int answered;
  } cases[] = {
      {"345", "1345", 0, 0},     {" 3,5\n", "13,5", 0, 0},  {"3,5,", "12", 1, 0},  {"3x", "12", 1, 0},
      {"3!", "12", 0, 1},        {"3+", "12", 1, 0},        {"aa", "1bb", 0, 0},   {"3\n4", "12", 1, 0},
      {"3\t4", "12", 1, 0},      {" \n", "12", 0, 0},       {"3\xE2\x80\xA8", "13", 0, 0},
  };
  for (const auto& c : cases) {
    answered = 0;
    PasteOver(QString::fromUtf8(c.pasted));
    EXPECT_EQ(first->text().toStdString(), c.held) << c.pasted;
    EXPECT_EQ(BeepCount(), c.beeps) << c.pasted;
    EXPECT_EQ(answered, c.answered) << c.pasted;
    if (std::string(c.held) == "12") {
      EXPECT_EQ(first->selectionStart(), 1) << "the selection is kept: " << c.pasted;
      EXPECT_EQ(first->selectedText().toStdString(), "2") << c.pasted;
    }
  }
  // A rule that types the character its own way: "," into the empty field.
  first->clear();
  QApplication::clipboard()->setText(",5");
  QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first->text().toStdString(), "0,5");
}

// A field full to its limit takes no paste: cut, it would hold another number.
TEST_F(TypedPasteTest, APasteTheFieldCannotHoldWholeIsRefused) {
  first->setMaxLength(4);
  PasteOver("3456");
  EXPECT_EQ(first->text().toStdString(), "12");
  EXPECT_EQ(BeepCount(), 1);
  PasteOver("345");
  EXPECT_EQ(first->text().toStdString(), "1345");
}

TEST_F(TypedPasteTest, TheContextMenusPasteAndADropGoInAsTyped) {
  for (const char* pasted : {"34", "3x"}) {
    first->setText("12");
    first->setSelection(1, 1);
    QApplication::clipboard()->setText(pasted);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4), first->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(first, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
      if (action->text().startsWith("&Paste")) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(first->text().toStdString(), std::string(pasted) == "34" ? "134" : "12") << pasted;
  }
  // A drop on the field that has not the focus gives it the focus first.
  second->setFocus();
  first->clear();
  for (const char* dropped : {"3x", "34"}) {
    QMimeData data;
    data.setText(dropped);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(first, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(first, &drop);
    EXPECT_EQ(drop.isAccepted(), std::string(dropped) == "34") << "a refused drop leaves the text with its source";
    EXPECT_EQ(QApplication::focusWidget(), first);
  }
  EXPECT_EQ(first->text().toStdString(), "34");
}

// The text dropped on `field` at its start; whether it was taken.
bool DropOn(QLineEdit* field, const char* text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &enter);
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &drop);
  return drop.isAccepted();
}

// A text dragged from another program, whose press made it the active one,
// goes in as typed, its field's window coming forward with the field focused;
// while a modal window stands over the field's window, no drop goes in.
TEST_F(TypedPasteTest, ADropFromAnotherWindowGoesInUnlessAModalWindowStandsOver) {
  QWidget other;
  ShowAndActivate(other);
  first->clear();
  EXPECT_TRUE(DropOn(first, "34"));
  EXPECT_EQ(first->text().toStdString(), "34");
  EXPECT_TRUE(window->isActiveWindow());
  EXPECT_EQ(QApplication::focusWidget(), first);
  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  ShowAndActivate(modal);
  EXPECT_FALSE(DropOn(first, "5"));
  EXPECT_EQ(first->text().toStdString(), "34");
  EXPECT_EQ(QApplication::activeWindow(), &modal);
}

}  // namespace
