#pragma once
// What the coupon designer's files share while it runs: its controls, the
// design as the window shows it, its handlers and its context help.
#include <QPoint>

#include "coupon_design_keys.h"
#include "event_binding.h"
#include "ids.h"

// Information list `row` (0-3).
GadgetId DesignRowList(int row);

// Fills the lists, the three boxes and the two samples from the preferences;
// the frame and the strip show while the cut-lines box is ticked.
void FillCouponDesign();
// The boxes and the list selections as they stand now.
CouponDesignChoice ShownCouponDesign();
// The frame around the sample and the strip between stub and coupon.
void ShowCutLineMarks(bool shown);
// Ends the designer's loop, leaving `answer` (ModeSave or ModeCancel) in FormParam.
void EndCouponDesign(const char* answer);

int OnCouponFieldKey(EventRecord& event);
int ShowCouponSample(EventRecord& event);
int OnCutLinesToggled(EventRecord& event);
int OnCouponDesignButton(EventRecord& event);

// HelpIdTable holds the designer's eleven pairs (entries 1-11, then the ending zeros).
void FillCouponDesignHelpTable();
// A help request that names `control`, the pointer at `pointer` in the
// designer's coordinates. The sample picture and the controls without a topic
// stand for what lies under the pointer: the lender's-name-on-coupon box for
// its check box, the column of the lists for the first list. True when a
// pop-up is shown.
bool ShowCouponDesignContextHelp(int control, QPoint pointer);
