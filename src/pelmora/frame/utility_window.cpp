#include "utility_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

#include <cmath>

#include "gadget_registry.h"
#include "utility_ids.h"
#include "utility_layout.h"
#include "utility_state.h"
#include "window_opening.h"

namespace {

constexpr int kStatusHeight = 20;
constexpr double kSmallestHintPoints = 6;

QLabel* StatusField(QWidget* bar, int width, Qt::Alignment align) {
  auto* field = new QLabel(bar);
  field->setFrameShape(QFrame::StyledPanel);
  field->setFrameShadow(QFrame::Sunken);
  field->setFixedWidth(width);
  field->setAlignment(align | Qt::AlignVCenter);
  field->setTextFormat(Qt::PlainText);
  return field;
}

}  // namespace

UtilityWindow::UtilityWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle("Vantorel 10 Backup/Restore Utility");
  const int width = static_cast<int>(std::lround(Utility.WindowWidth));
  const int height = static_cast<int>(std::lround(Utility.WindowHeight));
  setFixedSize(width, height);
  OpenCentredOn(*this, nullptr);
  RegisterWindow(WindowUtility, this);

  panel_ = new QTabWidget(this);
  panel_->setGeometry(Scaled(10, 10, 552, 384));
  for (const char* caption : {"Backup Data Files", "Restore Data Files", "Backup Defaults"})
    panel_->addTab(new QWidget, caption);
  RegisterGadget(GadgetUtilityPanel, panel_);

  auto* bar = new QWidget(this);
  bar->setGeometry(0, height - kStatusHeight, width, kStatusHeight);
  auto* fields = new QHBoxLayout(bar);
  fields->setContentsMargins(0, 0, 0, 0);
  fields->setSpacing(0);
  hint_ = StatusField(bar, ScaledWidth(500), Qt::AlignLeft);
  version_ = StatusField(bar, ScaledWidth(74), Qt::AlignHCenter);
  fields->addWidget(hint_);
  fields->addWidget(version_);
  fields->addStretch();
}

QWidget* UtilityWindow::page(int tab) const { return panel_->widget(tab); }

void UtilityWindow::SetHint(const QString& text) {
  // A hint wider than its field is shown in a smaller size of the bar's face
  // rather than cut off; the label's indent takes about an "x" of the room.
  QFont font = hint_->parentWidget()->font();
  const int room = hint_->contentsRect().width() - QFontMetrics(font).horizontalAdvance('x');
  while (font.pointSizeF() > kSmallestHintPoints && QFontMetrics(font).horizontalAdvance(text) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  hint_->setFont(font);
  hint_->setText(text);
}
QString UtilityWindow::Hint() const { return hint_->text(); }
void UtilityWindow::SetVersionText(const QString& text) { version_->setText(text); }

UtilityWindow* TheUtilityWindow() { return dynamic_cast<UtilityWindow*>(WindowWidget(WindowUtility)); }

void SetStatusHint(const std::string& text) {
  if (UtilityWindow* window = TheUtilityWindow()) window->SetHint(QString::fromStdString(text));
}

int CurrentTab() {
  auto* panel = qobject_cast<QTabWidget*>(GadgetWidget(GadgetUtilityPanel));
  return panel ? panel->currentIndex() : TabBackup;
}

void ShowTab(int tab) {
  if (auto* panel = qobject_cast<QTabWidget*>(GadgetWidget(GadgetUtilityPanel))) panel->setCurrentIndex(tab);
}
