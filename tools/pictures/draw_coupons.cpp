// Draws the coupon pictures once: the background of a coupon page, as a
// baseline JPEG stored in the pack file data/Vuruza.vnp; the designer's sample
// coupon (coupon_sample.jpg, 595 x 175); and the two 16-colour samples of the
// coupon orders (coupon_order_*.png, 132 x 114). Run it again only to change
// a picture:
//   vuruza_draw_coupons <resources folder> <data folder>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QIODevice>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRgb>
#include <QString>

#include <cstdio>
#include <string>

#include "coupon_pack.h"

namespace {

const QColor kInk(40, 40, 40);
const QColor kRule(120, 120, 120);
const QColor kFrame(70, 95, 160);
const QColor kTint(236, 241, 252);
const QColor kLateTint(255, 250, 222);
const QColor kValueTint(246, 246, 246);

QFont Font(double size, bool bold = false, bool italic = false) {
  QFont font("Arial");
  font.setPointSizeF(size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The page background in millimetres of the page: the picture is placed 3.5 mm
// left of and 3 mm above the page's corner, so the painter is moved by as much.
constexpr double kDotsPerMm = 150 / 25.4;

// A font of `points` on the page, whose painter unit is the millimetre (an
// image's font unit is its pixel, 1/72 inch).
QFont PageFont(double points, bool italic = false) {
  QFont font = Font(points * 25.4 / 72, false, italic);
  return font;
}

void StubLine(QPainter& p, double y, const char* label) {
  p.setFont(PageFont(6));
  p.setPen(kRule);
  p.drawText(QRectF(9, y - 3.2, 20, 3.2), Qt::AlignLeft | Qt::AlignBottom, label);
  p.drawLine(QLineF(24, y, 51, y));
}

void PageSlot(QPainter& p, double y0) {
  p.setRenderHint(QPainter::Antialiasing);
  // The coupon proper.
  p.setPen(QPen(kFrame, 0.35));
  p.setBrush(kTint);
  p.drawRoundedRect(QRectF(57, y0 - 1, 153, 58), 2, 2);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(59.5, y0 + 19.3, 23, 21.4), 1.5, 1.5);
  p.setBrush(kLateTint);
  p.drawRoundedRect(QRectF(163.5, y0 + 15.3, 43, 29.4), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kValueTint);
  for (int row = 0; row < 4; ++row) p.drawRect(QRectF(135.5, y0 + 16 + 8 * row, 23, 4));
  p.setPen(QPen(kRule, 0.2));
  for (int row = 0; row < 4; ++row) p.drawLine(QLineF(135.5, y0 + 20 + 8 * row, 158.5, y0 + 20 + 8 * row));
  p.setPen(QPen(kFrame, 0.25));
  p.drawLine(QLineF(59, y0 + 46.8, 208, y0 + 46.8));

  // The stub the borrower keeps.
  p.setPen(QPen(kFrame, 0.25));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(7, y0 - 1, 45, 58), 2, 2);
  StubLine(p, y0 + 24, "Check #");
  StubLine(p, y0 + 31, "Date paid");
  StubLine(p, y0 + 38, "Amount");
  p.setFont(PageFont(6, true));
  p.setPen(kInk);
  p.drawText(QRectF(8, y0 + 46, 43, 8), Qt::AlignCenter, "Keep this stub\nfor your records");
}

QImage PageBackground() {
  const int width = static_cast<int>(215.9 * kDotsPerMm + 0.5);
  const int height = static_cast<int>(279.4 * kDotsPerMm + 0.5);
  QImage page(width, height, QImage::Format_RGB888);
  page.fill(Qt::white);
  QPainter p(&page);
  p.scale(kDotsPerMm, kDotsPerMm);
  p.translate(3.5, 3);
  for (double y0 : {3.0, 72.0, 142.0, 212.0}) PageSlot(p, y0);
  return page;
}

// One coupon at the designer's scale, laid out under the designer's controls.
QImage SampleCoupon() {
  QImage sample(595, 175, QImage::Format_RGB888);
  sample.fill(Qt::white);
  QPainter p(&sample);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kFrame, 1));
  p.setBrush(kTint);
  p.drawRect(QRect(148, 0, 446, 174));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(0, 0, 142, 174));

  p.setPen(kInk);
  p.setFont(Font(8, true));
  p.drawText(QRect(8, 32, 130, 14), Qt::AlignLeft, "Payment #1");
  p.drawText(QRect(8, 46, 130, 14), Qt::AlignLeft, "Date Due: 01/01/2027");
  p.setFont(Font(7));
  p.setPen(kRule);
  int y = 84;
  for (const char* label : {"Check #", "Date paid", "Amount"}) {
    p.drawText(QRect(8, y - 12, 50, 12), Qt::AlignLeft | Qt::AlignBottom, label);
    p.drawLine(56, y, 136, y);
    y += 20;
  }
  p.setPen(kInk);
  p.setFont(Font(7, false, true));
  p.drawText(QRect(4, 146, 134, 24), Qt::AlignCenter, "Keep this stub\nfor your records");

  p.setFont(Font(8, true));
  p.drawText(QRect(160, 4, 300, 14), Qt::AlignLeft, "Borrower: Sample Borrower");
  p.drawText(QRect(160, 18, 300, 14), Qt::AlignLeft, "Address: 12 Any Street, Anytown");
  p.drawText(QRect(160, 32, 300, 14), Qt::AlignLeft, "Account Number: 100-2500");
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRect(156, 50, 70, 80), 4, 4);
  p.setBrush(kLateTint);
  p.drawRoundedRect(QRect(462, 44, 126, 90), 4, 4);
  p.setPen(kInk);
  p.drawText(QRect(156, 56, 70, 14), Qt::AlignCenter, "Payment #");
  p.drawText(QRect(156, 70, 70, 14), Qt::AlignCenter, "1");
  p.drawText(QRect(156, 96, 70, 14), Qt::AlignCenter, "Due Date:");
  p.drawText(QRect(156, 110, 70, 14), Qt::AlignCenter, "01/01/2027");
  const char* const labels[] = {"Principal Paid:", "Interest Paid:", "Insur/Taxes/Other Paid:", "Total Payment:"};
  const char* const amounts[] = {"412.50", "587.50", "0.00", "1,000.00"};
  for (int row = 0; row < 4; ++row) {
    const int top = 48 + 22 * row;
    p.drawText(QRect(237, top + 2, 159, 16), Qt::AlignRight | Qt::AlignVCenter, labels[row]);
    p.drawText(QRect(398, top + 2, 58, 16), Qt::AlignRight | Qt::AlignVCenter, amounts[row]);
  }
  p.setFont(Font(7, true));
  p.drawText(QRect(462, 48, 126, 82), Qt::AlignCenter,
             "If payment received\non or after:\n01/11/2027\nDelinquent payment =\n(Payment + Late Fee)\n$1,076.25");
  p.setFont(Font(8, true));
  p.drawText(QRect(160, 142, 299, 14), Qt::AlignLeft, "Sample Lender");
  p.drawText(QRect(160, 156, 299, 14), Qt::AlignLeft, "100 Lender Road, Lendertown");
  return sample;
}

// Three stacked pages of four coupons, each numbered "#" and its payment,
// in the 16 colours of the classic palette.
QImage OrderSample(const int (&numbers)[12]) {
  QImage sample(132, 114, QImage::Format_RGB32);
  sample.fill(QColor(192, 192, 192));
  QPainter p(&sample);
  QFont font("Arial");
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  for (int page = 2; page >= 0; --page) {
    const QRect sheet(3 + page * 34, 3 + page * 10, 60, 90);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    for (int slot = 0; slot < 4; ++slot) {
      const int top = sheet.top() + 2 + slot * 22;
      p.setPen(Qt::blue);
      p.drawLine(sheet.left() + 12, top + 1, sheet.left() + 12, top + 19);
      if (slot < 3) {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(sheet.left() + 1, top + 21, sheet.right() - 1, top + 21);
      }
      p.setPen(Qt::darkRed);
      p.drawText(QRect(sheet.right() - 30, top, 28, 20), Qt::AlignCenter, QString("#%1").arg(numbers[page * 4 + slot]));
    }
  }
  QList<QRgb> colours;
  for (Qt::GlobalColor colour : {Qt::black, Qt::darkRed, Qt::darkGreen, Qt::darkYellow, Qt::darkBlue, Qt::darkMagenta,
                                 Qt::darkCyan, Qt::lightGray, Qt::gray, Qt::red, Qt::green, Qt::yellow, Qt::blue,
                                 Qt::magenta, Qt::cyan, Qt::white})
    colours.push_back(QColor(colour).rgb());
  return sample.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

QByteArray BaselineJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return {};
  return bytes;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: vuruza_draw_coupons <resources folder> <data folder>\n");
    return 2;
  }
  const QDir resources(QString::fromLocal8Bit(argv[1]));
  const QDir data(QString::fromLocal8Bit(argv[2]));
  const QByteArray page = BaselineJpeg(PageBackground(), 80);
  const std::string pack = StoredPackEntry(std::string(page.constData(), static_cast<size_t>(page.size())));
  const int sequential[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const int readyToCut[12] = {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
  bool ok = !page.isEmpty() &&
            WriteBytes(data.filePath("Vuruza.vnp"), QByteArray(pack.data(), static_cast<qsizetype>(pack.size())));
  ok = WriteBytes(resources.filePath("coupon_sample.jpg"), BaselineJpeg(SampleCoupon(), 90)) && ok;
  ok = OrderSample(sequential).save(resources.filePath("coupon_order_sequential.png")) && ok;
  ok = OrderSample(readyToCut).save(resources.filePath("coupon_order_ready_to_cut.png")) && ok;
  return ok ? 0 : 1;
}
