#include "preferences_layout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "fit_font.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_fonts.h"

namespace {

constexpr const char* kOpeningHelp = "Choose a section in the 'tree' to review/change the default settings";

struct TreeItem {
  const char* text;
  bool heading;
};

const TreeItem kTreeItems[kPrefsTreeItems] = {
    {"General", true},           {"Startup Defaults", false}, {"File Path", false},
    {"Data Entry", false},       {"Printed Schedules", true}, {"Format & Font", false},
    {"Report Style", false},     {"Row Color", false},        {"Header & Comments", false},
    {"Additional Options", false}, {"Payment Coupons", true}, {"Options & Layout", false},
    {"PDF Viewer", true},        {"Preferred Viewer", false},
};

void BuildTree(QWidget& window) {
  auto* tree = new QTreeWidget(&window);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(true);
  // Up to the sections, and a narrower step than the style's: the longest
  // section names show whole.
  tree->setIndentation(ScaledX(10));
  tree->setGeometry(ScaledRect({10, 10, 160, 278, KeepY}));
  RegisterGadget(GadgetPrefsTree, tree);
  QTreeWidgetItem* heading = nullptr;
  for (int i = 0; i < kPrefsTreeItems; ++i) {
    auto* item = kTreeItems[i].heading ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(heading);
    item->setText(0, kTreeItems[i].text);
    item->setData(0, Qt::UserRole, i);
    if (kTreeItems[i].heading) heading = item;
  }
  tree->expandAll();
  tree->setCurrentItem(tree->topLevelItem(0));
  ColorSetGadget(GadgetPrefsTree, palette::Black, palette::White);
  ColorSetGadgetCore(GadgetPrefsTree, palette::Black, palette::White, ColorKeep, ColorPartItems);
  ColorSetGadgetCore(GadgetPrefsTree, palette::White, palette::Grey, ColorKeep, ColorPartTreeSelected);
}

void BuildButtons(QWidget& window, bool toolTips) {
  GadgetBuilder make(&window);
  struct Button {
    int id;
    const char* caption;
    Design at;
    const char* tip;
  } const buttons[] = {
      {GadgetPrefsSave, "&Save", {10, 308, 150, 24}, "Save your current entries as the program startup defaults"},
      {GadgetPrefsReset, "&Reset", {191, 308, 75, 24}, "Reset defaults to the original program settings"},
      {GadgetPrefsHelp, "&Help", {298, 308, 75, 24}, "View the Help file's Program Preferences topic"},
      {GadgetPrefsCancel, "&Cancel", {405, 308, 150, 24}, "Discard all changes and close this window"},
  };
  for (const Button& b : buttons) {
    QPushButton* button = make.Button(b.id, b.caption, b.at);
    button->setFont(FontArial9);
    if (toolTips) button->setToolTip(b.tip);
  }
}

void BuildStatusBar(QWidget& window) {
  auto* bar = new QStatusBar(&window);
  bar->setSizeGripEnabled(false);
  const int top = ScaledY(342);
  bar->setGeometry(0, top, ScaledX(kPrefsClientWidth), ScaledY(kPrefsClientHeight) - top);
  KeepMessagesWhole(*bar);
  bar->showMessage(kOpeningHelp);
  RegisterGadget(PrefsStatusBar, bar);
}

}  // namespace

QWidget* MakeSection(QWidget& window, int item, int frameId, const char* caption) {
  auto* container = new QWidget(&window);
  container->setGeometry(ScaledRect({172, 10, 382, 280, KeepY}));
  RegisterGadget(GadgetPrefsFirstSection + item, container);
  GadgetBuilder make(container);
  const bool last = item == kPrefsTreeItems - 1;
  make.GroupBox(frameId, caption, {0, 0, last ? 382 : 380, last ? 280 : 278, KeepX | KeepY});
  container->setVisible(item == 0);
  return container;
}

void BuildPreferencesControls(QWidget& window, bool toolTips) {
  BuildStatusBar(window);
  BuildTree(window);
  BuildStartupSections(window);
  BuildReportSections(window);
  BuildButtons(window, toolTips);
  for (QComboBox* combo : window.findChildren<QComboBox*>()) KeepChoicesWhole(*combo);
  // A value in the locale's separators, such as a flat late fee of "1.234,50",
  // can need more than the field's design width at the screen's font size.
  for (QLineEdit* field : window.findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(field->parentWidget())) KeepValueWhole(*field);
}
