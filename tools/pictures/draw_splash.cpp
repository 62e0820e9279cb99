// Draws the picture behind the splash and About window once, as the baseline
// JPEG of 473 x 361 pixels the program carries (src/vuruza/resources/splash.jpg); run it
// again only to change the picture:
//   vuruza_draw_splash <folder>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QString>

#include <cstdio>

namespace {

const QColor kGold(205, 193, 123);
const QColor kPaleGold(238, 232, 196);
const QColor kDeepGold(150, 130, 60);

// A falling balance drawn as a curve over a few bars: the loan paid down.
void DrawBalanceEmblem(QPainter& painter, const QRect& box) {
  painter.setPen(Qt::NoPen);
  const int bars = 6;
  const int gap = 4;
  const int barWidth = (box.width() - gap * (bars - 1)) / bars;
  for (int i = 0; i < bars; ++i) {
    const int height = box.height() * (bars - i) / bars;
    QLinearGradient fill(0, box.bottom() - height, 0, box.bottom());
    fill.setColorAt(0, kGold);
    fill.setColorAt(1, kDeepGold);
    painter.setBrush(fill);
    painter.drawRect(box.left() + i * (barWidth + gap), box.bottom() - height, barWidth, height);
  }
  QPainterPath curve;
  curve.moveTo(box.left(), box.top());
  curve.cubicTo(box.left() + box.width() * 0.55, box.top() + box.height() * 0.05,
                box.left() + box.width() * 0.8, box.top() + box.height() * 0.45, box.right(),
                box.bottom());
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawPath(curve);
}

QImage Splash() {
  QImage picture(473, 361, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  // The band behind the web line, which is written in navy.
  QLinearGradient band(0, 0, 0, 32);
  band.setColorAt(0, kPaleGold);
  band.setColorAt(1, kGold);
  painter.fillRect(QRect(0, 0, 473, 32), band);
  painter.fillRect(QRect(0, 32, 473, 2), kDeepGold);

  painter.setPen(QPen(kGold, 1));
  painter.drawRect(QRect(6, 40, 460, 314));

  DrawBalanceEmblem(painter, QRect(20, 292, 74, 52));

  QFont title("Times New Roman");
  title.setPixelSize(54);
  title.setBold(true);
  title.setItalic(true);
  painter.setFont(title);
  painter.setPen(kGold);
  painter.drawText(QRect(150, 56, 306, 64), Qt::AlignCenter, "Vantorel");

  QFont subtitle("Arial");
  subtitle.setPixelSize(13);
  subtitle.setBold(true);
  painter.setFont(subtitle);
  painter.setPen(Qt::white);
  painter.drawText(QRect(150, 118, 306, 22), Qt::AlignCenter, "Loan Amortization Workbench");
  painter.setPen(QPen(kGold, 1));
  painter.drawLine(190, 142, 416, 142);

  QFont lines("Arial");
  lines.setPixelSize(11);
  painter.setFont(lines);
  painter.setPen(kPaleGold);
  painter.drawText(QRect(150, 240, 306, 100), Qt::AlignHCenter | Qt::AlignTop,
                   "Schedules  \u2022  Reports  \u2022  Payment coupons\n"
                   "Loan and refinancing calculators");
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vuruza_draw_splash <folder>\n");
    return 2;
  }
  const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath("splash.jpg");
  QImageWriter writer(path, "jpeg");
  writer.setQuality(92);
  writer.setProgressiveScanWrite(false);  // a baseline JPEG
  writer.setOptimizedWrite(false);
  if (!writer.write(Splash().convertToFormat(QImage::Format_RGB888))) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return 1;
  }
  return 0;
}
