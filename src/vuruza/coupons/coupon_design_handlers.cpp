// The coupon designer's controls at work: the samples follow the lender
// boxes, the frame and strip follow the cut-lines box, and the four buttons
// save, help, reset and cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <string>

#include "atomic_file_write.h"
#include "coupon_design.h"
#include "coupon_design_keys.h"
#include "coupon_design_samples.h"
#include "coupon_texts.h"
#include "editor_dialog.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_popup_help.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "key_codes.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "program_modes.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "window_helpers.h"

namespace {

constexpr const char* kCouponDesignHelpTopic = "Pref_CouponEditor.htm";
constexpr GadgetId kBoxes[3] = {GadgetDesignNameOnStub, GadgetDesignNameOnCoupon, GadgetDesignCutLines};

QCheckBox* DesignCheckBox(GadgetId id) { return qobject_cast<QCheckBox*>(GadgetWidget(id)); }
QComboBox* DesignRowCombo(int row) { return qobject_cast<QComboBox*>(GadgetWidget(DesignRowList(row))); }
bool Ticked(GadgetId id) { return DesignCheckBox(id) && DesignCheckBox(id)->isChecked(); }

void SetSample(GadgetId id, const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(GadgetWidget(id)))
    label->setText(QString::fromStdString(text).replace("\r\n", "\n"));
}

void ShowStubSample() {
  SetSample(GadgetDesignStubSample, CouponStubSample(Ticked(GadgetDesignNameOnStub), ZideriInfo[0]));
}
void ShowLenderSample() {
  SetSample(GadgetDesignCouponSample,
            CouponLenderSample(Ticked(GadgetDesignNameOnCoupon), ZideriInfo[0], ZideriInfo[1]));
}

// An index outside the list leaves the list without a selection.
void Select(const std::array<int, 4>& indexes) {
  for (int row = 0; row < 4; ++row) {
    QComboBox* list = DesignRowCombo(row);
    list->setCurrentIndex(indexes[row] >= 0 && indexes[row] < list->count() ? indexes[row] : -1);
  }
}

void FocusFirstBox() {
  if (QWidget* box = GadgetWidget(GadgetDesignNameOnStub)) box->setFocus(Qt::OtherFocusReason);
}

int AskOverCouponDesign(const std::string& text, const std::string& title, int flags) {
  return AskOverWindow(WindowWidget(WindowCouponDesign), text, title, flags);
}

// The seven keys go into the file together; when it cannot be written the
// designer stays open with the design in memory and on disk as it was.
void Save() {
  SetCursorShape(WindowCouponDesign, "wait");
  const AtomicWriteOutcome saved = SaveCouponDesign(ShownCouponDesign(), PrefsIniPath);
  SetCursorShape(WindowCouponDesign, "normal");
  if (!saved.ok()) {
    // The reason goes first, as the preferences window gives it for the same file.
    AskOverCouponDesign(
        "Unable to write data to the file..." + WriteErrorInBrackets(saved.error) + "\r\n\r\n" +
        "Verify that your DEVIRU.DAZ file is present (and not 'Read Only') in the program's \\Data folder and "
        "try again. (Or click Cancel on the Coupon Layout form to keep your previous settings.)",
        "Error During Save", mb::Ok | mb::IconExclamation);
    return;
  }
  EndCouponDesign(FormParamValue::ModeSave);
}

void Reset() {
  const CouponDesignChoice factory;
  for (int k = 0; k < 3; ++k) DesignCheckBox(kBoxes[k])->setChecked(factory.options[k] == 1);
  ShowCutLineMarks(true);
  ShowStubSample();
  ShowLenderSample();
  Select(factory.rowIndex);
  FocusFirstBox();
}

void Cancel() {
  if (PopupHelpOpen == 1) {
    PopupHelpOpen = 0;
    return;
  }
  const CouponDesignChoice shown = ShownCouponDesign(), saved = SavedCouponDesign();
  if ((shown.options != saved.options || shown.rowIndex != saved.rowIndex) &&
      AskOverCouponDesign("Do you want to discard all changes made?", "Please confirm action...",
                          mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes) {
    FocusFirstBox();
    return;
  }
  EndCouponDesign(FormParamValue::ModeCancel);
}

int EnterAsTab(const EventRecord& event) {
  return event.EventCode == EventChar ? EnterMovesOn(event) : EventPassThrough;
}

}  // namespace

GadgetId DesignRowList(int row) { return static_cast<GadgetId>(GadgetDesignRow0 + row); }

void FillCouponDesign() {
  for (int row = 0; row < 4; ++row) {
    QComboBox* list = DesignRowCombo(row);
    list->clear();
    for (const CouponFieldChoice& choice : CouponFieldLabels) list->addItem(choice.item, choice.code);
  }
  std::array<int, 4> indexes{};
  for (int row = 0; row < 4; ++row) indexes[row] = CouponFields[0][row];
  Select(indexes);
  // A design the lists cannot show takes the factory rows: all four when the
  // first cannot, else only the row that cannot, so nothing unknown is saved.
  const CouponDesignChoice factory;
  if (DesignRowCombo(0)->currentIndex() < 0) Select(factory.rowIndex);
  for (int row = 1; row < 4; ++row)
    if (DesignRowCombo(row)->currentIndex() < 0) DesignRowCombo(row)->setCurrentIndex(factory.rowIndex[row]);
  for (int k = 0; k < 3; ++k) DesignCheckBox(kBoxes[k])->setChecked(CouponOptions[k] == 1);
  ShowStubSample();
  ShowLenderSample();
  ShowCutLineMarks(Ticked(GadgetDesignCutLines));
}

CouponDesignChoice ShownCouponDesign() {
  CouponDesignChoice design;
  for (int k = 0; k < 3; ++k) design.options[k] = Ticked(kBoxes[k]) ? 1 : 0;
  for (int row = 0; row < 4; ++row) design.rowIndex[row] = DesignRowCombo(row)->currentIndex();
  return design;
}

void ShowCutLineMarks(bool shown) {
  for (GadgetId mark : {GadgetDesignCutFrame, GadgetDesignStubLine})
    if (QWidget* widget = GadgetWidget(mark)) widget->setVisible(shown);
}

void EndCouponDesign(const char* answer) {
  Session.FormParam = answer;
  if (auto* window = dynamic_cast<EditorDialog*>(WindowWidget(WindowCouponDesign))) window->End();
}

int OnCouponFieldKey(EventRecord& event) { return EnterAsTab(event); }

int ShowCouponSample(EventRecord& event) {
  if (event.EventCode != EventClick) return EnterAsTab(event);
  if (GadgetIdOf(event.Window) == GadgetDesignNameOnStub) ShowStubSample();
  else ShowLenderSample();
  return EventPassThrough;
}

int OnCutLinesToggled(EventRecord& event) {
  if (event.EventCode != EventClick) return EnterAsTab(event);
  ShowCutLineMarks(Ticked(GadgetDesignCutLines));
  return EventPassThrough;
}

int OnCouponDesignButton(EventRecord& event) {
  if (event.EventCode == EventChar) {
    if (event.WParam != vk::Return) return EventPassThrough;
    ClickButton(event.Window);
    return 0;
  }
  if (event.EventCode != EventClick) return EventPassThrough;
  if (event.Data1 != 0) return 0;
  switch (GadgetIdOf(event.Window)) {
    case GadgetDesignSave: Save(); break;
    case GadgetDesignHelp: OpenHelpTopic(kCouponDesignHelpTopic); break;
    case GadgetDesignReset: Reset(); break;
    case GadgetDesignCancel: Cancel(); break;
    default: break;
  }
  return 0;
}
