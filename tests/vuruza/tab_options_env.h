#pragma once
// The report and borrower tabs on the real main window with every handler
// bound, in a program folder of their own (for the loan's header file).
#include <QAction>
#include <QComboBox>
#include <QPoint>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"

class TabOptionsTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    Program.ProgramFolder = folder_.path().toStdString();
    std::filesystem::create_directories(Program.ProgramFolder + "/Data");
  }

  void ShowTab(int tab) {
    QTabBar* bar = Window().TabPanel()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
  // A click where the control's own box or caption starts: a wide check box or
  // option only reacts on its indicator and caption.
  static void Click(GadgetId id) {
    QWidget* w = GadgetWidget(id);
    const bool pushButton = qobject_cast<QPushButton*>(w) != nullptr;
    QTest::mouseClick(w, Qt::LeftButton, {}, pushButton ? w->rect().center() : QPoint(6, w->height() / 2));
  }
  // A choice from a list as the user makes it: focused, then picked.
  static void Choose(GadgetId list, int item) {
    auto* combo = qobject_cast<QComboBox*>(GadgetWidget(list));
    Focus(list);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
  // The one box a typed double quote brings.
  static void ExpectDoubleQuoteRefused(const Answers& boxes) {
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    EXPECT_EQ(boxes.Asked()[0].text, "The double-quote character cannot be used in this field.");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  }
  bool Enabled(GadgetId id) const { return shell_->form.Enabled(id); }
  int State(GadgetId id) const { return shell_->form.State(id); }
  bool SaveButtonEnabled() { return Window().ToolButton(MenuFileSave)->isEnabled(); }
  // No change so far, and the toolbar's Save button off.
  void Unchanged() {
    Session.DataModified = false;
    Window().ToolButton(MenuFileSave)->setEnabled(false);
  }
  std::string HeaderFile() const { return Program.ProgramFolder + "/Data/~tmpHdr.hdr"; }
  void WriteHeaderFile() const { std::ofstream(HeaderFile()) << "h1=Lender~Arial~12~1~0~0~1\r\nh2=\r\nh3=\r\nh4=\r\n"; }

  QTemporaryDir folder_;
};
