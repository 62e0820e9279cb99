#include "gadget_registry.h"
#include "input_dialog.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class InputDialogTest : public QtTest {
 protected:
  void SetUp() override {
    owner = std::make_unique<QWidget>();
    RegisterWindow(1, owner.get());
    ShowAndActivate(*owner);
  }

  // Runs the dialog while `act` works on it once it is open.
  std::string Run(std::function<void(QDialog&, QLineEdit&)> act, int height = 160, const InputCheck& check = {}) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shownSize = dialog->size();
      ownerBlocked = dialog->parentWidget() == owner.get() && dialog->windowModality() != Qt::NonModal;
      act(*dialog, *dialog->findChild<QLineEdit*>());
    });
    return InputDialog("Include a name?", "Enter the borrower's name", "Jane Roe", 1, 357, height, check);
  }

  static QPushButton* Button(QDialog& d, const char* text) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }

  std::unique_ptr<QWidget> owner;
  QSize shownSize;
  bool ownerBlocked = false;
};

TEST_F(InputDialogTest, OkOrEnterGiveTheText) {
  EXPECT_EQ(Run([](QDialog&, QLineEdit& field) {
              EXPECT_EQ(field.selectedText(), "Jane Roe");
              QTest::keyClicks(&field, "John Doe");
              QTest::keyClick(&field, Qt::Key_Return);
            }),
            "John Doe");
  EXPECT_TRUE(ownerBlocked);
  EXPECT_EQ(Run([](QDialog& d, QLineEdit&) { Button(d, "OK")->click(); }), "Jane Roe");
}

TEST_F(InputDialogTest, CancelEscapeAndCloseGiveNothing) {
  const std::function<void(QDialog&, QLineEdit&)> endings[] = {
      [](QDialog& d, QLineEdit&) { Button(d, "Cancel")->click(); },
      [](QDialog&, QLineEdit& field) { QTest::keyClick(&field, Qt::Key_Escape); },
      [](QDialog& d, QLineEdit&) { d.close(); },
  };
  for (const auto& end : endings) EXPECT_EQ(Run(end), "");
}

TEST_F(InputDialogTest, HeightHasAFloorOf120) {
  Run([](QDialog& d, QLineEdit&) { d.reject(); }, 100);
  EXPECT_EQ(shownSize, QSize(357, 120));
}

TEST_F(InputDialogTest, EnterHeldFromBeforeDoesNotEndIt) {
  bool stillOpen = false;
  EXPECT_EQ(Run([&](QDialog& d, QLineEdit& field) {
              QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
              QApplication::sendEvent(&field, &repeat);
              stillOpen = d.isVisible() && d.result() == 0;
              QTest::keyClick(&field, Qt::Key_Return);
            }),
            "Jane Roe");
  EXPECT_TRUE(stillOpen);
}

// OK and Enter with a text the check refuses show its message and keep the
// dialog, the text selected for correction; a text it lets through ends it.
TEST_F(InputDialogTest, ARefusedTextKeepsTheDialogUntilItIsCorrected) {
  const InputCheck noDigits{[](const std::string& text) {
                              return text.find_first_of("0123456789") == std::string::npos ? "" : "No digits: " + text;
                            },
                            "Illegal entry..."};
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  std::vector<std::string> keptSelected;
  EXPECT_EQ(Run(
                [&](QDialog& d, QLineEdit& field) {
                  QTest::keyClicks(&field, "Jane 2");
                  QTest::keyClick(&field, Qt::Key_Return);
                  keptSelected.push_back(d.isVisible() ? field.selectedText().toStdString() : "");
                  Button(d, "OK")->click();
                  keptSelected.push_back(d.isVisible() ? field.selectedText().toStdString() : "");
                  QTest::keyClicks(&field, "Jane Two");
                  QTest::keyClick(&field, Qt::Key_Return);
                },
                160, noDigits),
            "Jane Two");
  EXPECT_EQ(keptSelected, (std::vector<std::string>{"Jane 2", "Jane 2"}));
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
  EXPECT_EQ(boxes.Asked()[0].text, "No digits: Jane 2");
  // Cancel still ends it, whatever the text.
  EXPECT_EQ(Run([](QDialog& d, QLineEdit& field) {
              field.setText("Jane 3");
              Button(d, "Cancel")->click();
            },
            160, noDigits),
            "");
}

}  // namespace
