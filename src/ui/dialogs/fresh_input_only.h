#pragma once
// A question takes as its answer only what the user did to it once it was up.
// A question that opens right after another comes up under the held key that
// answered the first one: the repeats of a held Enter would answer it unseen.
// While the guard exists, the window it guards takes no key repeat. (A click
// begun before a window was up answers no window: clicks_where_begun.h.)
#include <QObject>

class QEvent;
class QWidget;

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
};
