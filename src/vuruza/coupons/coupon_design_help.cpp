// The coupon designer's pop-up help: its table of (control, topic) pairs and
// the help request that points at the sample coupon rather than a control.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstddef>
#include <iterator>

#include "coupon_design.h"
#include "field_popup_help.h"
#include "gadget_registry.h"
#include "ids.h"

namespace {

const HelpIdPair kCouponDesignHelpPairs[] = {
    {GadgetDesignNameOnStub, 400},   {GadgetDesignCutLines, 405},     {GadgetDesignRow0, 410},
    {GadgetDesignRow0 + 1, 410},     {GadgetDesignRow0 + 2, 410},     {GadgetDesignRow0 + 3, 410},
    {GadgetDesignNameOnCoupon, 415}, {GadgetDesignSave, 420},         {GadgetDesignHelp, 425},
    {GadgetDesignReset, 430},        {GadgetDesignCancel, 435},
};

// A control's rectangle in the designer's coordinates; empty without one.
QRect Area(int gadget) {
  QWidget* widget = GadgetWidget(gadget);
  if (!widget) return {};
  return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// What the pointer is over when the request names no control with a topic.
int UnderPointer(QPoint pointer) {
  if (Area(GadgetDesignNameOnCouponBox).contains(pointer)) return GadgetDesignNameOnCoupon;
  const QRect first = Area(GadgetDesignRow0);
  int height = 0;
  for (int row = 0; row < 4; ++row) height += Area(DesignRowList(row)).height();
  if (QRect(first.topLeft(), QSize(first.width(), height)).contains(pointer)) return GadgetDesignRow0;
  return 0;
}

}  // namespace

void FillCouponDesignHelpTable() {
  HelpIdTable.assign(13, {0, 0});
  for (size_t p = 0; p < std::size(kCouponDesignHelpPairs); ++p) HelpIdTable[p + 1] = kCouponDesignHelpPairs[p];
}

bool ShowCouponDesignContextHelp(int control, QPoint pointer) {
  if (PopupTopicOf(control) == 0) control = UnderPointer(pointer);
  if (control == 0) return false;
  return ShowFieldPopupHelp(GadgetWidget(control));
}
