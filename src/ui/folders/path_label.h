#pragma once
// A label that shows a path on one line in its frame, such as the data folder
// the preferences name: a path too long for the label shows its end, which
// names the folder chosen, after an ellipsis ("…/Vantorel10/Data"), never only
// its middle. Its text stays the whole path.
#include <QLabel>
#include <QPaintEvent>
#include <QRect>
#include <QString>

class PathLabel : public QLabel {
 public:
  explicit PathLabel(QWidget* parent = nullptr);

  // The text as the label shows it in the room it has.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the text goes: inside the frame, the margin and the indent the
  // label keeps beside a frame.
  QRect TextRoom() const;
};
