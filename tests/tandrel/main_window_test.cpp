// The converter's main window on the real widgets: its look at start, the
// mode options, Reset, the status-bar hints and leaving.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPalette>
#include <QProgressBar>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "converter_actions.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_test_env.h"
#include "converter_texts.h"
#include "event_deadline.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "window_helpers.h"

namespace {

using MainWindow = ConverterWindowTest;

void AddAvailable(const std::string& path) {
  auto* item = new QTreeWidgetItem(Gadget<QTreeWidget>(GadgetAvailableList), {QString::fromStdString(path)});
  item->setCheckState(0, Qt::Checked);
}

TEST_F(MainWindow, StartsInAllFilesModeWithEmptyLists) {
  EXPECT_EQ(window_->windowTitle(), "Vantorel Data File Conversion Utility");
  EXPECT_EQ(window_->size(), QSize(606, 370));
  EXPECT_TRUE(Gadget<QRadioButton>(GadgetAllFilesOption)->isChecked());
  EXPECT_EQ(Text(GadgetStartButton), "&Select file locations");
  EXPECT_EQ(GadgetWidget(GadgetStartButton)->toolTip().toStdString(),
            " Select the locations for the old and new (converted) files ");
  EXPECT_EQ(Text(GadgetInstructions), QString::fromStdString(AllFilesInstructions(true)).replace("\r\n", "\n").toStdString());
  EXPECT_EQ(StatusText(), "Choose the type of conversion to perform & click 'Select' button to continue...");
  EXPECT_FALSE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_FALSE(GadgetWidget(GadgetInProcessPanel)->isVisible());
  EXPECT_FALSE(GadgetWidget(GadgetConvertedList)->isEnabled());
  EXPECT_EQ(Gadget<QProgressBar>(GadgetProgressBar)->value(), 0);
  EXPECT_EQ(Gadget<QTreeWidget>(GadgetAvailableList)->headerItem()->text(0).toStdString(),
            "Available Vantorel Data Files");
  EXPECT_EQ(Gadget<QTreeWidget>(GadgetAvailableList)->columnWidth(0), 259);
  EXPECT_EQ(GadgetWidget(GadgetAvailableList)->geometry(), QRect(310, 90, 280, 117));
  EXPECT_EQ(GadgetWidget(GadgetStartButton)->geometry(), QRect(75, 274, 142, 24));
  EXPECT_EQ(Gadget<QLabel>(GadgetHeading)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(Gadget<QLabel>(GadgetInProcessText)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_TRUE(Text(GadgetHeading).starts_with("\u2022  Vantorel Data File Conversion Utility "));
  Grab(*window_, "tandrel_main_window.png");
}

TEST_F(MainWindow, TheSingleFileOptionChangesTheFirstStepButKeepsTheLists) {
  AddAvailable("/old/a.vnx");
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  EXPECT_EQ(Converter.ConverterStep, 1);
  EXPECT_EQ(Text(GadgetStartButton), "&Select a file to convert");
  EXPECT_EQ(GadgetWidget(GadgetStartButton)->toolTip().toStdString(),
            " Select an old *.VNX data file and the location for the new (converted) file ");
  EXPECT_EQ(Text(GadgetInstructions), QString::fromStdString(SingleFileInstructions()).replace("\r\n", "\n").toStdString());
  EXPECT_EQ(Available(), std::vector<std::string>{"[x] /old/a.vnx"});

  // Even from the armed step.
  Converter.ConverterStep = 2;
  ClickButton(GadgetWidget(GadgetAllFilesOption));
  EXPECT_EQ(Converter.ConverterStep, 0);
  EXPECT_EQ(Text(GadgetStartButton), "&Select file locations");
  EXPECT_EQ(Text(GadgetInstructions), QString::fromStdString(AllFilesInstructions(false)).replace("\r\n", "\n").toStdString());
  EXPECT_EQ(Available().size(), 1u);
}

TEST_F(MainWindow, AltKeysChooseTheModes) {
  QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
  WaitUntil([] { return GadgetWidget(GadgetSingleFileOption)->hasFocus(); });
  EXPECT_TRUE(Gadget<QRadioButton>(GadgetSingleFileOption)->isChecked());
  EXPECT_TRUE(GadgetWidget(GadgetSingleFileOption)->hasFocus());
  EXPECT_EQ(Converter.ConverterStep, 1);
  QTest::keyClick(window_.get(), Qt::Key_A, Qt::AltModifier);
  WaitUntil([] { return Gadget<QRadioButton>(GadgetAllFilesOption)->isChecked(); });
  EXPECT_TRUE(Gadget<QRadioButton>(GadgetAllFilesOption)->isChecked());
  EXPECT_EQ(Converter.ConverterStep, 0);
}

TEST_F(MainWindow, ResetEmptiesBothListsAndReturnsToAllFiles) {
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  AddAvailable("/old/a.vnx");
  Gadget<QListWidget>(GadgetConvertedList)->addItem("/old/b.vnx");
  GadgetWidget(GadgetConvertedList)->setEnabled(true);
  SetStatusText("Conversion complete!");
  ClickButton(GadgetWidget(GadgetResetButton));
  EXPECT_TRUE(Gadget<QRadioButton>(GadgetAllFilesOption)->isChecked());
  EXPECT_TRUE(Available().empty());
  EXPECT_TRUE(Converted().empty());
  EXPECT_FALSE(GadgetWidget(GadgetConvertedList)->isEnabled());
  EXPECT_EQ(Converter.ConverterStep, 0);
  EXPECT_EQ(StatusText(), "Choose the type of conversion to perform & click 'Select' button to continue...");
}

TEST_F(MainWindow, TheButtonsExplainThemselvesInTheStatusBar) {
  GadgetWidget(GadgetResetButton)->setFocus();
  EXPECT_EQ(StatusText(), "Click to clear all selections and reset to startup 'defaults'");
  GadgetWidget(GadgetCancelButton)->setFocus();
  EXPECT_EQ(StatusText(), "Click to discard all and exit this program");
  GadgetWidget(GadgetStartButton)->setFocus();
  EXPECT_EQ(StatusText(), "Click to select the locations for the old and new (converted) files");
  GadgetWidget(GadgetCancelButton)->setFocus();
  Converter.ConverterStep = 2;
  GadgetWidget(GadgetStartButton)->setFocus();
  EXPECT_EQ(StatusText(), "Click the 'Start file conversion' button to continue...");
}

TEST_F(MainWindow, TheConvertedListPassesTheFocusOn) {
  auto* converted = Gadget<QListWidget>(GadgetConvertedList);
  converted->addItem("/old/a.vnx");
  converted->setEnabled(true);
  converted->setCurrentRow(0);
  converted->setFocus();
  EXPECT_TRUE(GadgetWidget(GadgetCancelButton)->hasFocus());
  EXPECT_TRUE(converted->selectedItems().isEmpty());
}

// Empty, the list of available files shows no focus: Tab passes it by from
// the last option to the first button, and stops at it once it holds files.
TEST_F(MainWindow, TabStopsAtTheAvailableFilesOnlyWhenThereAreSome) {
  const auto tabFromOption = [] {
    GadgetWidget(GadgetSingleFileOption)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QWidget* empty = tabFromOption();
  EXPECT_NE(empty, GadgetWidget(GadgetAvailableList));
  AddAvailable("/old/a.vnx");
  EXPECT_EQ(tabFromOption(), GadgetWidget(GadgetAvailableList));
  Gadget<QTreeWidget>(GadgetAvailableList)->clear();
  EXPECT_EQ(tabFromOption(), empty);
}

TEST_F(MainWindow, LeavingWithoutARunShowsNoNotice) {
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetCancelButton));
  EXPECT_TRUE(Converter.ConverterQuit);
  EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(MainWindow, LeavingAfterARunPointsToTheLog) {
  Converter.LogWritten = true;
  std::ofstream(LogPath(), std::ios::binary) << "x\r\n";
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetCancelButton));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "For your information...");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  EXPECT_TRUE(boxes.Asked()[0].text.starts_with(
      "A record of the actions peformed by this file conversion has been stored in the following "
      "file:\r\n" + LogPath() + "\r\n\r\n"));
  EXPECT_NE(boxes.Asked()[0].text.find("MAY [?] NEED"), std::string::npos);
  EXPECT_TRUE(Converter.ConverterQuit);
}

TEST_F(MainWindow, TheCloseBoxPointsToAnyLogWordedApart) {
  Converter.LogWritten = true;
  std::ofstream(LogPath(), std::ios::binary).flush();
  {
    // An empty log: Cancel says nothing, the close box still points to it.
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    ShowLogNotice();
  }
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  window_->close();
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_NE(boxes.Asked()[0].text.find("following file:\r\n\t" + LogPath()), std::string::npos);
  EXPECT_NE(boxes.Asked()[0].text.find("FILE(S) MAY NEED RE-FORMATTING"), std::string::npos);
  EXPECT_TRUE(Converter.ConverterQuit);
}

TEST_F(MainWindow, LeavingByCancelOrAltCShowsTheNoticeOnce) {
  std::ofstream(LogPath(), std::ios::binary) << "x\r\n";
  for (const bool byKey : {false, true}) {
    Converter.LogWritten = true;
    Converter.ConverterQuit = false;
    ShowAndActivate(*window_);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    // Leaving ends the event loop, which closes every window on its way out.
    QTimer::singleShot(0, window_.get(), [this, byKey] {
      if (byKey) QTest::keyClick(window_.get(), Qt::Key_C, Qt::AltModifier);
      else ClickButton(GadgetWidget(GadgetCancelButton));
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] {
      ADD_FAILURE() << "the converter did not leave";
      QApplication::quit();
    });
    failsafe.start(10000);
    QApplication::exec();
    ASSERT_EQ(boxes.Asked().size(), 1u) << (byKey ? "Alt+C" : "Cancel");
    EXPECT_NE(boxes.Asked()[0].text.find("MAY [?] NEED"), std::string::npos);
    EXPECT_FALSE(window_->isVisible());
  }
}

// F1 makes the program folder the current directory again, where the help
// book is found by its bare name, also when the folder's name is not UTF-8.
TEST_F(MainWindow, F1GoesBackToAProgramFolderNamedInWindows1252) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string programFolder = (root_ / "Progr\xE4mme").string();
  std::filesystem::create_directories(programFolder);
  Converter.ProgramFolder = programFolder;
  std::filesystem::current_path(root_);
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(std::filesystem::current_path(), programFolder);
  if (QWidget* help = QApplication::activeWindow(); help && help != window_.get()) help->close();
  std::filesystem::current_path(before);
}

TEST_F(MainWindow, EnterPressesTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    AddAvailable("/old/a.vnx");
    GadgetWidget(GadgetResetButton)->setFocus();
    QTest::keyClick(GadgetWidget(GadgetResetButton), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(Gadget<QTreeWidget>(GadgetAvailableList)->topLevelItemCount(), 0) << key;

    Converter.ConverterQuit = false;
    GadgetWidget(GadgetCancelButton)->setFocus();
    QTest::keyClick(GadgetWidget(GadgetCancelButton), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_TRUE(Converter.ConverterQuit) << key;
  }
}

}  // namespace
