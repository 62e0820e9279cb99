// "Payment Coupon Design/Layout": the coupon designer over the preferences
// window. A picture of one sample coupon carries the controls over the places
// they change; Save writes the design to the preferences file at once.
#include "coupon_design_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QIODevice>
#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QWhatsThis>
#include <QWidget>

#include <utility>
#include <vector>

#include "colours.h"
#include "coupon_design.h"
#include "design_geometry.h"
#include "editor_dialog.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_popup_help.h"
#include "gadget_builder.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "program_fonts.h"
#include "program_state.h"
#include "splash_picture.h"
#include "window_helpers.h"

namespace {

constexpr int kCouponDesignWidth = 605, kCouponDesignHeight = 293;

// The designer is laid out in its own pixels; only the widths built with
// Wide follow the start-up scale, so longer captions still fit.
Design Fixed(int x, int y, int width, int height) { return {x, y, width, height, KeepX | KeepY | KeepSize}; }
Design Wide(int x, int y, int width, int height) { return {x, y, width, height, KeepX | KeepY | KeepHeight}; }

// The sample coupon takes no input but is drawn as it is (a disabled label
// would grey it). Clicks on it reach the designer underneath.
class SamplePicture : public QWidget {
 public:
  SamplePicture(QWidget* parent, QImage image) : QWidget(parent), image_(std::move(image)) { setEnabled(false); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

 private:
  QImage image_;
};

QImage SampleCoupon() {
  QFile file(":/vuruza/coupon_sample.jpg");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}

// A help request made by pointing (Shift+F1, or the title bar's help button
// where the desktop shows one) names the control under the pointer.
class CouponDesignDialog : public EditorDialog {
 public:
  CouponDesignDialog() : EditorDialog(GadgetDesignCancel) { setWindowFlag(Qt::WindowContextHelpButtonHint); }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::QueryWhatsThis) return true;
    if (event->type() != QEvent::WhatsThis) return EditorDialog::event(event);
    const QPoint pointer = static_cast<QHelpEvent*>(event)->pos();
    int control = 0;
    for (QWidget* w = childAt(pointer); w && w != this && control <= 0; w = w->parentWidget()) control = GadgetIdOf(w);
    ShowCouponDesignContextHelp(control, pointer);
    return true;
  }
};

void ColourBox(int id, ColorRef back) { GadgetBuilder::SetColours(id, palette::Black, back); }

QLabel* CouponDesignText(GadgetBuilder& make, int id, const char* text, Design at, const QFont& font, ColorRef back,
                         Qt::Alignment align = Qt::AlignLeft) {
  QLabel* label = make.Label(id, text, at, align);
  label->setFont(font);
  ColourBox(id, back);
  return label;
}

QCheckBox* Box(GadgetBuilder& make, int id, const char* caption, Design at) {
  QCheckBox* box = make.Check(id, caption, at, false);
  box->setFont(FontArial8);
  ColourBox(id, palette::SoftYellow);
  // Behind its caption a check box shows its button colour, not its window colour.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Button, palette.color(QPalette::Window));
  box->setPalette(palette);
  return box;
}

// A box drawn around controls that belong together; later controls go into it.
void YellowBox(GadgetBuilder& make, int id, Design at) {
  make.Container(id, at);
  ColourBox(id, palette::SoftYellow);
}

// The cut lines around the sample and between its stub and coupon.
void CutMark(QWidget& window, int id, Design at) {
  auto* mark = new QFrame(&window);
  mark->setStyleSheet("border: 1px dashed #505050; background: transparent;");
  mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  mark->setGeometry(ScaledRect(at));
  RegisterGadget(id, mark);
}

QLabel* Arrow(GadgetBuilder& make, int id, const char* glyph, Design at) {
  QFont font = QFont("DejaVu Sans", 11);
  font.setBold(true);
  return CouponDesignText(make, id, glyph, at, font, palette::SoftYellow, Qt::AlignCenter);
}

void CouponDesignButton(GadgetBuilder& make, int id, const char* caption, int x, int width, const char* tip,
                        bool tips) {
  QPushButton* button = make.Button(id, caption, Fixed(x, 248, width, 27));
  button->setFont(FontArial8Bold);
  if (tips) button->setToolTip(tip);
}

// A caption the design's width does not hold (the screen's fonts are wider
// than the design's, as at 1.5 scale) widens its yellow box, away from the
// window's edge the box stands at; a caption the width holds keeps no more
// room than it needs, so it never reaches past its box.
void FitToYellowBox(int id, int yellowId, bool growLeft) {
  QWidget* control = GadgetWidget(id);
  QWidget* yellow = GadgetWidget(yellowId);
  const int needed = control->sizeHint().width();
  control->resize(needed, control->height());
  const int short_ = control->x() + needed + 1 - yellow->width();
  if (short_ <= 0) return;
  yellow->setGeometry(growLeft ? yellow->x() - short_ : yellow->x(), yellow->y(), yellow->width() + short_,
                      yellow->height());
}

void BuildCouponDesign(QWidget& window, bool tips) {
  GadgetBuilder make(&window);
  CouponDesignText(make, GadgetDesignTitle,
                   "Please select the highlighted options below to customize your Payment Coupons",
                   Fixed(4, 3, 597, 18), FontArial9Bold, palette::LightGrey, Qt::AlignHCenter);
  const QImage sample = SampleCoupon();
  auto* picture = new SamplePicture(&window, sample);
  picture->setGeometry(5, 56, sample.width(), sample.height());
  RegisterGadget(GadgetDesignPicture, picture);
  CutMark(window, GadgetDesignCutFrame, Fixed(4, 55, 597, 177));
  CutMark(window, GadgetDesignStubLine, Fixed(148, 55, 2, 177));

  YellowBox(make, GadgetDesignStubBox, Wide(13, 22, 135, 32));
  Arrow(make, GadgetDesignStubArrow, "\u25BC", Wide(2, 14, 16, 14));
  Box(make, GadgetDesignNameOnStub, "Include lender's name", Wide(3, 2, 126, 16));
  CouponDesignText(make, GadgetDesignStubCaption, "on coupon stub", Wide(22, 15, 96, 16), FontArial8, ColorTransparent);
  make.SetParent(&window);

  YellowBox(make, GadgetDesignCutLinesBox, Wide(ScaleX > 1 ? 600 - ScaledX(135) : 465, 22, 135, 32));
  Box(make, GadgetDesignCutLines, "Print coupon 'cut lines'", Wide(2, 8, 128, 16));
  make.SetParent(&window);

  for (int row = 0; row < 4; ++row) {
    QComboBox* list = make.Combo(DesignRowList(row), Fixed(242, 104 + 22 * row, 159, 20), QStringList(), -1);
    list->setFont(FontArial8);
    ColourBox(DesignRowList(row), palette::SoftYellow);
  }

  YellowBox(make, GadgetDesignNameOnCouponBox, Fixed(465, 195, 135, 32));
  Box(make, GadgetDesignNameOnCoupon, "Include lender's", Wide(16, 3, 107, 16));
  CouponDesignText(make, GadgetDesignCouponCaption, "name on coupon", Wide(35, 16, 86, 16), FontArial8,
                   ColorTransparent);
  Arrow(make, GadgetDesignCouponArrow, "\u25C4", Fixed(2, 3, 12, 14));
  make.SetParent(&window);
  FitToYellowBox(GadgetDesignNameOnStub, GadgetDesignStubBox, false);
  FitToYellowBox(GadgetDesignStubCaption, GadgetDesignStubBox, false);
  FitToYellowBox(GadgetDesignCutLines, GadgetDesignCutLinesBox, true);
  FitToYellowBox(GadgetDesignNameOnCoupon, GadgetDesignNameOnCouponBox, true);
  FitToYellowBox(GadgetDesignCouponCaption, GadgetDesignNameOnCouponBox, true);

  const QFont sampleFont = ScaleX > 1 ? QFont("Arial", 6) : FontArial7;
  QLabel* samples[] = {
      CouponDesignText(make, GadgetDesignStubSample, "", Fixed(13, 57, 132, 26), sampleFont, palette::White,
                       Qt::AlignTop),
      CouponDesignText(make, GadgetDesignCouponSample, "", Fixed(165, 198, 299, 29), sampleFont, palette::White,
                       Qt::AlignTop)};
  // Scaled up, the samples' text would start on the edge of their white boxes.
  if (ScaleX > 1)
    for (QLabel* sample : samples) sample->setMargin(2);

  CouponDesignButton(make, GadgetDesignSave, "&Save changes and exit", 6, 167,
                     "Save your changes and close this window", tips);
  CouponDesignButton(make, GadgetDesignHelp, "&Help", 202, 83, "View help for designing your coupons", tips);
  CouponDesignButton(make, GadgetDesignReset, "&Reset", 320, 83, "Reset coupon layout to original program defaults",
                     tips);
  CouponDesignButton(make, GadgetDesignCancel, "&Cancel changes/Exit ", 432, 167,
                     "Discard all changes and close this window", tips);
}

void BindCouponDesign() {
  for (int row = 0; row < 4; ++row) SetEventHandler(GadgetWidget(DesignRowList(row)), EventChar, OnCouponFieldKey);
  for (int code : {EventClick, EventChar}) {
    for (int box : {GadgetDesignNameOnStub, GadgetDesignNameOnCoupon})
      SetEventHandler(GadgetWidget(box), code, ShowCouponSample);
    SetEventHandler(GadgetWidget(GadgetDesignCutLines), code, OnCutLinesToggled);
    for (int button : {GadgetDesignSave, GadgetDesignHelp, GadgetDesignReset, GadgetDesignCancel})
      SetEventHandler(GadgetWidget(button), code, OnCouponDesignButton);
  }
}

}  // namespace

int CouponDesignWindow() {
  QWidget* owner = WindowWidget(WindowPreferences);
  auto* window = new CouponDesignDialog;
  window->setWindowTitle("Payment Coupon Design/Layout");
  RegisterWindow(WindowCouponDesign, window);
  window->PlaceOver(owner);
  window->setFixedSize(kCouponDesignWidth, kCouponDesignHeight);
  ColorSetWindowBack(WindowCouponDesign, palette::LightGrey);
  BuildCouponDesign(*window, Shell() && Shell()->extras.MenuItemChecked(MenuShowToolTips));
  FillCouponDesign();
  // The preferences window's own pop-ups come back when the designer is done.
  const std::vector<HelpIdPair> ownersPopups = HelpIdTable;
  FillCouponDesignHelpTable();
  BindCouponDesign();
  auto* pointAtHelp = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), window);
  QObject::connect(pointAtHelp, &QShortcut::activated, window, [] { QWhatsThis::enterWhatsThisMode(); });
  window->Run(owner, [] { GadgetWidget(GadgetDesignNameOnStub)->setFocus(Qt::OtherFocusReason); });
  HelpIdTable = ownersPopups;
  return 0;
}
