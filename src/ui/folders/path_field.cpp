#include "path_field.h"

#include <QChar>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QObject>
#include <QStyle>
#include <QVariant>

#include <algorithm>

namespace {

constexpr const char* kLead = "pathLead";
constexpr const char* kPath = "pathWhole";
constexpr const char* kShown = "pathShown";
constexpr const char* kFitterName = "pathFitter";

bool ShowsPath(const QLineEdit* field) {
  const QVariant shown = field->property(kShown);
  return shown.isValid() && shown.toString() == field->text();
}

void Fit(QLineEdit* field) {
  const QString lead = field->property(kLead).toString();
  const QString path = field->property(kPath).toString();
  const QFontMetrics metrics = field->fontMetrics();
  // The field's frame and the margins it keeps inside it.
  const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
  const int room = field->width() - 2 * frame - 8 - metrics.horizontalAdvance(lead);
  const QString shown = lead + ShortenedPath(metrics, path, std::max(room, 0));
  field->setProperty(kShown, shown);
  field->setText(shown);
  field->setCursorPosition(0);
}

// Fits the path again whenever the field's width or font changes.
class PathFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange) {
      auto* field = static_cast<QLineEdit*>(watched);
      if (ShowsPath(field)) Fit(field);
    }
    return false;
  }
};

}  // namespace

QString ShortenedPath(const QFontMetrics& metrics, const QString& path, int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  const qsizetype cut = path.lastIndexOf('/') + 1;
  const QString name = path.mid(cut);
  const int nameWidth = metrics.horizontalAdvance(name);
  // Long names often start alike (a borrower's, then a year, a branch): the
  // end of one tells it from the others.
  if (cut == 0 || nameWidth + metrics.horizontalAdvance(QString(QChar(0x2026)) + "/") > width)
    return metrics.elidedText(path, Qt::ElideLeft, width);
  // A pixel to spare where the two parts meet.
  return metrics.elidedText(path.left(cut), Qt::ElideMiddle, width - nameWidth - 1) + name;
}

void ShowPathInField(QLineEdit* field, const QString& lead, const QString& path) {
  // Found by its name: the field's own children are QObjects too, and the
  // fitter has no meta-object of its own to tell it from them.
  if (!field->findChild<QObject*>(kFitterName, Qt::FindDirectChildrenOnly)) {
    auto* fitter = new PathFitter(field);
    fitter->setObjectName(kFitterName);
    field->installEventFilter(fitter);
  }
  field->setProperty(kLead, lead);
  field->setProperty(kPath, path);
  Fit(field);
}

QString PathFieldText(const QLineEdit* field) {
  if (!ShowsPath(field)) return field->text();
  return field->property(kLead).toString() + field->property(kPath).toString();
}
