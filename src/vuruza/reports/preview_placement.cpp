#include "preview_placement.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <string>

#include "command_steps.h"
#include "design_geometry.h"
#include "ids.h"
#include "main_window.h"
#include "screen_fit.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "whole_number.h"
#include "window_opening.h"
#include "window_placement.h"

namespace {

constexpr int kDefaultWidth = 790;
constexpr int kDefaultHeight = 564;
// The frame around the client area the desktop test allows for.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;
// How much of the title bar must lie on a screen for the window to be reachable.
constexpr int kTitleHeight = 24;
constexpr int kTitleGrip = 100;

bool TitleBarReachable(const QRect& place, const std::vector<QRect>& workAreas) {
  const QRect title(place.left(), place.top(), place.width(), kTitleHeight);
  return std::any_of(workAreas.begin(), workAreas.end(), [&](const QRect& area) {
    const QRect shared = title & area;
    return shared.width() >= std::min(kTitleGrip, place.width()) && shared.height() >= kTitleHeight / 2;
  });
}

}  // namespace

PreviewPlacement ReadPreviewPlacement() {
  PreviewPlacement placement;
  const std::string maximized = ReadPlacementValue(settings::PreviewMaximized);
  if (textkit::Trim(maximized).empty()) WritePlacementValue(settings::PreviewMaximized, "0");
  placement.maximized = LeadingWholeNumber(maximized) != 0;
  if (placement.maximized) return placement;
  placement.left = ReadPlacementNumber(settings::PreviewLeft, 0, 0);
  placement.top = ReadPlacementNumber(settings::PreviewTop, 0, 0);
  placement.width = ReadPlacementNumber(settings::PreviewWidth, kDefaultWidth, kDefaultWidth);
  placement.height = ReadPlacementNumber(settings::PreviewHeight, kDefaultHeight, kDefaultHeight);
  return placement;
}

PreviewOpening PreviewOpeningFor(const PreviewPlacement& stored, QSize primaryDesktop,
                                 const std::vector<QRect>& workAreas) {
  PreviewOpening opening;
  opening.place = QRect(stored.left, stored.top, stored.width, stored.height);
  opening.maximized = stored.maximized || stored.width + kFrameWidth >= primaryDesktop.width() ||
                      stored.height + kFrameHeight >= primaryDesktop.height();
  opening.moved = !opening.maximized && TitleBarReachable(opening.place, workAreas);
  return opening;
}

bool PreviewPlacementKept() {
  const MainWindow* main = TheMainWindow();
  const QAction* item = main ? main->MenuItem(MenuRememberPreview) : nullptr;
  return item && item->isChecked();
}

void PlacePreviewWindow(QWidget& window, const QWidget* main) {
  PreviewOpening opening;
  opening.place.setSize(QSize(ScaledX(kDefaultWidth), ScaledY(kDefaultHeight)));
  if (PreviewPlacementKept()) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<QRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens()) workAreas.push_back(screen->availableGeometry());
    opening = PreviewOpeningFor(ReadPreviewPlacement(), primary ? primary->geometry().size() : opening.place.size(),
                                workAreas);
  }
  window.resize(opening.place.size());
  // A place kept from a larger screen is shrunk so that the window's foot stays in reach.
  if (opening.moved) OpenAt(window, opening.place.topLeft());
  else OpenCentredOver(window, main);
  if (opening.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

namespace {

// Waits for the window's first show, when its view has its size and its scroll bars.
class WidenAsShown : public QObject {
 public:
  WidenAsShown(QWidget& window, const QAbstractScrollArea& view) : QObject(&window), window_(window), view_(&view) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    window_.removeEventFilter(this);
    const int overflow = view_ ? view_->horizontalScrollBar()->maximum() : 0;
    const QScreen* screen = window_.screen();
    if (overflow > 0 && screen) {
      const QMargins frame = FrameMargins(window_);
      const int room = screen->availableGeometry().width() - frame.left() - frame.right();
      window_.resize(std::max(window_.width(), std::min(window_.width() + overflow, room)), window_.height());
    }
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
  QPointer<const QAbstractScrollArea> view_;
};

}  // namespace

void WidenPreviewForReport(QWidget& window, const QAbstractScrollArea& view) {
  if (!PreviewPlacementKept()) new WidenAsShown(window, view);
}

void SavePreviewPlacement(const QWidget& window) {
  if (window.isMinimized()) return;
  WritePlacementValue(settings::RememberPreview, "1");
  const bool maximized = window.isMaximized();
  WritePlacementValue(settings::PreviewMaximized, maximized ? "1" : "0");
  WritePlacementValue(settings::PreviewLeft, maximized ? "0" : WholeNumberText(window.x()));
  WritePlacementValue(settings::PreviewTop, maximized ? "0" : WholeNumberText(window.y()));
  WritePlacementValue(settings::PreviewWidth, WholeNumberText(maximized ? kDefaultWidth : window.width()));
  WritePlacementValue(settings::PreviewHeight, WholeNumberText(maximized ? kDefaultHeight : window.height()));
}
