#include "qt_window_extras.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include "gadget_registry.h"
#include "main_window.h"
#include "program_fonts.h"

void QtWindowExtras::SetMenuItemEnabled(MenuId item, bool enabled) {
  if (QAction* action = window_.MenuItem(item)) action->setEnabled(enabled);
}

void QtWindowExtras::SetToolbarButtonEnabled(MenuId button, bool enabled) {
  if (QAction* action = window_.ToolButton(button)) action->setEnabled(enabled);
}

void QtWindowExtras::SetPrintSubmenuEnabled(bool enabled) { window_.PrintMenu()->setEnabled(enabled); }

void QtWindowExtras::RedrawMenuBar() { window_.menuBar()->update(); }

bool QtWindowExtras::MenuItemChecked(MenuId item) const {
  QAction* action = window_.MenuItem(item);
  return action && action->isChecked();
}

void QtWindowExtras::SetToolTip(GadgetId gadget, const std::string& tip) {
  if (QWidget* w = GadgetWidget(gadget)) w->setToolTip(QString::fromStdString(tip));
}

void QtWindowExtras::SetFont(GadgetId gadget, ProgramFont font) {
  QWidget* w = GadgetWidget(gadget);
  if (!w) return;
  switch (font) {
    case ProgramFont::Dialog: w->setFont(FontDialog); break;
    case ProgramFont::Gadget: w->setFont(FontGadget); break;
    case ProgramFont::Arial8: w->setFont(FontArial8); break;
    case ProgramFont::Arial8Bold: w->setFont(FontArial8Bold); break;
    case ProgramFont::Arial9: w->setFont(FontArial9); break;
    case ProgramFont::Tahoma8: w->setFont(FontTahoma8); break;
    case ProgramFont::Times9: w->setFont(FontTimes9); break;
  }
  w->update();
}

void QtWindowExtras::ScrollToTop(GadgetId area) {
  if (auto* scroll = qobject_cast<QScrollArea*>(GadgetWidget(area))) scroll->verticalScrollBar()->setValue(0);
}
