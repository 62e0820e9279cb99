#pragma once
// A question takes as its answer only what the user did to it once it was up.
// A question that opens right after another comes up under the pointer or the
// held key that answered the first one: the second click of a double-click, or
// the repeats of a held Enter, would answer it unseen. While the guard exists,
// the window it guards takes no key repeat and no click that began before it
// was shown: not a mouse release whose press it never saw, not a double-click
// (whose second press a widget takes for a press of its own).
#include <QObject>
#include <Qt>

class QEvent;
class QWidget;
class QWindow;

class FreshInputOnly : public QObject {
 public:
  // Guards `window`, a top-level widget, from now on: create it before the
  // window shows.
  explicit FreshInputOnly(QWidget& window);
  ~FreshInputOnly() override;
  FreshInputOnly(const FreshInputOnly&) = delete;
  FreshInputOnly& operator=(const FreshInputOnly&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether `watched` is the guarded window, its window system's window or
  // one of its widgets.
  bool Guards(const QObject* watched) const;

  QWidget& window_;
  // The buttons pressed on the window since it was guarded and not yet released.
  Qt::MouseButtons pressed_;
};
