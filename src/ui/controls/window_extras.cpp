#include "window_extras.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QStyle>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <vector>

#include "event_binding.h"

namespace {

struct ToolbarRecord {
  int key = 0;
  QPointer<QToolBar> toolbar;
  QSize imageSize;
  std::vector<QPixmap> normal, hot, disabled;
};

struct Extras {
  std::vector<ToolbarRecord> toolbars;
  int current = -1;  // index into toolbars
  std::vector<QPointer<QWidget>> skins;
};

Extras& ExtrasLib() {
  static Extras lib;
  return lib;
}

ToolbarRecord* Current() {
  Extras& lib = ExtrasLib();
  if (lib.current < 0 || !lib.toolbars[lib.current].toolbar) return nullptr;
  return &lib.toolbars[lib.current];
}

constexpr const char* kImageProperty = "vantorelToolbarImage";

void Fit(QToolBar* bar) {
  QWidget* parent = bar->parentWidget();
  if (parent && !qobject_cast<QMainWindow*>(parent))
    bar->setGeometry(0, 0, parent->width(), bar->sizeHint().height());
}

QIcon IconFor(const ToolbarRecord& rec, int image) {
  QIcon icon;
  const auto index = static_cast<size_t>(image - 1);
  if (image < 1 || index >= rec.normal.size()) return icon;
  icon.addPixmap(rec.normal[index], QIcon::Normal);
  if (index < rec.hot.size()) icon.addPixmap(rec.hot[index], QIcon::Active);
  if (index < rec.disabled.size()) icon.addPixmap(rec.disabled[index], QIcon::Disabled);
  return icon;
}

// The toolkit's standard images, by their number: cut, copy, paste, undo, redo,
// delete, new, open, save, print preview, properties, help, find, replace, print.
QIcon StandardIcon(int number) {
  struct Standard {
    const char* theme;
    QStyle::StandardPixmap fallback;
  };
  static const Standard images[] = {
      {"edit-cut", QStyle::SP_TrashIcon},          {"edit-copy", QStyle::SP_FileIcon},
      {"edit-paste", QStyle::SP_FileIcon},         {"edit-undo", QStyle::SP_ArrowBack},
      {"edit-redo", QStyle::SP_ArrowForward},      {"edit-delete", QStyle::SP_TrashIcon},
      {"document-new", QStyle::SP_FileIcon},       {"document-open", QStyle::SP_DialogOpenButton},
      {"document-save", QStyle::SP_DialogSaveButton}, {"document-print-preview", QStyle::SP_FileDialogContentsView},
      {"document-properties", QStyle::SP_FileDialogInfoView}, {"help-contents", QStyle::SP_DialogHelpButton},
      {"edit-find", QStyle::SP_FileDialogContentsView}, {"edit-find-replace", QStyle::SP_FileDialogDetailedView},
      {"document-print", QStyle::SP_FileIcon},
  };
  if (number < 0 || number >= static_cast<int>(std::size(images))) return {};
  const Standard& image = images[number];
  return QIcon::fromTheme(image.theme, QApplication::style()->standardIcon(image.fallback));
}

QAction* ButtonAction(const ToolbarRecord& rec, int commandId) {
  if (commandId == 0) return nullptr;
  for (QAction* a : rec.toolbar->actions())
    if (CommandIdOf(a) == commandId) return a;
  return nullptr;
}

// Windows with a move lock snap back to where they were locked.
class MoveLock : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move) {
      auto* w = static_cast<QWidget*>(watched);
      const QVariant at = w->property("vantorelLockedAt");
      if (at.isValid() && w->pos() != at.toPoint()) w->move(at.toPoint());
    }
    return false;
  }
};

// Changing window flags hides a window; it comes back where it was.
void ChangeFlag(QWidget* window, Qt::WindowType flag, bool on) {
  const bool visible = window->isVisible();
  const QRect geometry = window->geometry();
  window->setWindowFlag(flag, on);
  if (visible) {
    window->setGeometry(geometry);
    window->show();
  }
}

}  // namespace

int WinExtInit() {
  ExtrasLib().toolbars.clear();
  ExtrasLib().current = -1;
  return 0;
}

int WinExtEnd() {
  for (ToolbarRecord& rec : ExtrasLib().toolbars) delete rec.toolbar.data();
  ExtrasLib().toolbars.clear();
  ExtrasLib().current = -1;
  return 0;
}

QToolBar* WinExtCreateToolbar(int key, QWidget* parent, int imageWidth, int imageHeight, int) {
  if (!parent) return nullptr;
  auto* bar = new QToolBar(parent);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(imageWidth, imageHeight));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  if (auto* main = qobject_cast<QMainWindow*>(parent)) main->addToolBar(Qt::TopToolBarArea, bar);
  Fit(bar);
  bar->show();

  Extras& lib = ExtrasLib();
  auto slot = std::find_if(lib.toolbars.begin(), lib.toolbars.end(), [](const auto& r) { return !r.toolbar; });
  if (slot == lib.toolbars.end()) slot = lib.toolbars.insert(lib.toolbars.end(), ToolbarRecord{});
  *slot = ToolbarRecord{key, bar, QSize(imageWidth, imageHeight), {}, {}, {}};
  lib.current = static_cast<int>(slot - lib.toolbars.begin());
  return bar;
}

int WinExtToolbarImages(const QImage& bitmap, const QImage& mask, int kind) {
  ToolbarRecord* rec = Current();
  if (!rec || bitmap.isNull() || rec->imageSize.isEmpty()) return 0;
  QImage strip = bitmap.convertToFormat(QImage::Format_ARGB32);
  if (!mask.isNull()) {
    for (int y = 0; y < strip.height() && y < mask.height(); ++y)
      for (int x = 0; x < strip.width() && x < mask.width(); ++x)
        if (qGray(mask.pixel(x, y)) > 127) strip.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  const QSize size = rec->imageSize;
  std::vector<QPixmap> images;
  for (int x = 0; x + size.width() <= strip.width(); x += size.width())
    images.push_back(QPixmap::fromImage(strip.copy(x, 0, size.width(), size.height())));
  if (images.empty()) return 0;
  if (kind == ToolbarImagesNormal) {
    rec->normal = std::move(images);
  } else if (kind == ToolbarImagesHot || kind == ToolbarImagesDisabled) {
    if (images.size() != rec->normal.size()) return 0;
    (kind == ToolbarImagesHot ? rec->hot : rec->disabled) = std::move(images);
  } else {
    return 0;
  }
  for (QAction* a : rec->toolbar->actions()) {
    const QVariant image = a->property(kImageProperty);
    if (image.isValid()) a->setIcon(IconFor(*rec, image.toInt()));
  }
  Fit(rec->toolbar);
  return 1;
}

int WinExtToolbarButton(int commandId, int imageNumber, int style) {
  ToolbarRecord* rec = Current();
  if (!rec) return 0;
  QIcon standard;
  if (imageNumber < 0 && imageNumber != -2) {
    const int width = rec->imageSize.width();
    standard = StandardIcon(imageNumber & 0x7FFFFFFF);
    if ((width != 16 && width != 24) || standard.isNull()) return 0;
  } else if (imageNumber != -2 && (imageNumber < 1 || static_cast<size_t>(imageNumber) > rec->normal.size())) {
    return 0;
  }
  auto* action = new QAction(rec->toolbar);
  SetCommandId(action, commandId);
  if (!standard.isNull()) {
    action->setIcon(standard);
  } else if (imageNumber != -2) {
    action->setProperty(kImageProperty, imageNumber);
    action->setIcon(IconFor(*rec, imageNumber));
  }
  action->setCheckable((style & ToolbarButtonCheck) != 0);
  rec->toolbar->addAction(action);
  Fit(rec->toolbar);
  return 1;
}

int WinExtToolbarSeparator() {
  ToolbarRecord* rec = Current();
  if (!rec) return 0;
  rec->toolbar->addSeparator();
  return 1;
}

int WinExtToolbarButtonText(int commandId, const std::string& text) {
  ToolbarRecord* rec = Current();
  QAction* action = rec ? ButtonAction(*rec, commandId) : nullptr;
  if (!action) return 0;
  action->setText(QString::fromStdString(text));
  Fit(rec->toolbar);
  return 1;
}

int WinExtToolbarToolTip(int commandId, const std::string& text) {
  ToolbarRecord* rec = Current();
  QAction* action = rec ? ButtonAction(*rec, commandId) : nullptr;
  if (!action) return 0;
  action->setToolTip(QString::fromStdString(text));
  return 1;
}

int WinExtToolbarButtonWidth(int commandId, int width) {
  ToolbarRecord* rec = Current();
  QAction* action = rec ? ButtonAction(*rec, commandId) : nullptr;
  QWidget* button = action ? rec->toolbar->widgetForAction(action) : nullptr;
  if (!button) return 0;
  button->setFixedWidth(width);
  Fit(rec->toolbar);
  return 1;
}

int WinExtToolbarAddControl(QWidget* control, int x, int y) {
  ToolbarRecord* rec = Current();
  if (!rec || !control) return 0;
  control->setParent(rec->toolbar);
  control->move(x, y);
  control->show();
  return 1;
}

int WinExtToolbarHeight() {
  ToolbarRecord* rec = Current();
  return rec ? rec->toolbar->height() : 0;
}

void WinExtToolbarRefresh(int key) {
  for (ToolbarRecord& rec : ExtrasLib().toolbars)
    if (rec.key == key && rec.toolbar) return Fit(rec.toolbar);
}

int WinExtSetWindowSkin(QWidget* window, const QImage& picture) {
  if (!window || picture.isNull()) return 0;
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  window->setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(image)));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  window->update();

  auto& skins = ExtrasLib().skins;
  auto it = std::find(skins.begin(), skins.end(), window);
  if (it == skins.end()) it = skins.insert(skins.end(), window);
  return static_cast<int>(it - skins.begin()) + 1;
}

void WinExtSkinEnd() { ExtrasLib().skins.clear(); }

int WinExtSetTopmost(QWidget* window, int flag) {
  if (!window) return 0;
  ChangeFlag(window, Qt::WindowStaysOnTopHint, flag != 0);
  return 1;
}

int WinExtToolWindow(QWidget* window, int flag) {
  if (!window) return 0;
  ChangeFlag(window, Qt::Tool, flag != 0);
  return 1;
}

int WinExtSizeable(QWidget* window, int flag) {
  if (!window) return 0;
  // A fixed size replaces the window's limits; they come back when it is sizeable again.
  const bool fixed = window->property("vantorelMinimumSize").isValid();
  if (flag == 0 && !fixed) {
    window->setProperty("vantorelMinimumSize", window->minimumSize());
    window->setProperty("vantorelMaximumSize", window->maximumSize());
    window->setFixedSize(window->size());
  } else if (flag != 0 && fixed) {
    window->setMinimumSize(window->property("vantorelMinimumSize").toSize());
    window->setMaximumSize(window->property("vantorelMaximumSize").toSize());
    window->setProperty("vantorelMinimumSize", QVariant());
    window->setProperty("vantorelMaximumSize", QVariant());
  }
  return 1;
}

int WinExtMovable(QWidget* window, int flag) {
  if (!window) return 0;
  static MoveLock lock;
  if (flag == 0) {
    window->setProperty("vantorelLockedAt", window->pos());
    window->removeEventFilter(&lock);
    window->installEventFilter(&lock);
  } else {
    window->setProperty("vantorelLockedAt", QVariant());
  }
  return 1;
}
