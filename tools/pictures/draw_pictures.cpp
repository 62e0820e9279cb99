// Draws the main window's pictures (toolbar and tab icons, button bitmaps, the
// report-style samples) and the report preview's toolbar strip into PNG files.
// The PNGs are kept in the source tree and compiled in as resources; run this
// again only to change a picture:
//   vuruza_draw_pictures <folder>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 190);
const QColor kLightBlue(214, 223, 247);
const QColor kGreen(20, 140, 40);
const QColor kRed(200, 30, 30);
const QColor kYellow(240, 200, 70);
const QColor kGrey(150, 150, 150);

bool Save(const QString& folder, const QString& name, int w, int h, const Draw& draw) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  draw(p);
  p.end();
  const QString path = QDir(folder).filePath(name + ".png");
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

void Page(QPainter& p, int lines) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPolygon(QPolygon({{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}}));
  p.drawLine(10, 0, 10, 3);
  p.drawLine(10, 3, 13, 3);
  p.setPen(kGrey);
  for (int i = 0; i < lines; ++i) p.drawLine(4, 6 + 2 * i, 11, 6 + 2 * i);
}

void Grid(QPainter& p, QRect r, int cols, int rows, const QColor& head) {
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  p.drawRect(r);
  const int rowH = r.height() / rows;
  p.setBrush(head);
  p.drawRect(r.x(), r.y(), r.width(), rowH);
  p.setPen(kInk);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  for (int c = 1; c < cols; ++c) {
    const int x = r.x() + c * r.width() / cols;
    p.drawLine(x, r.y(), x, r.bottom());
  }
  for (int i = 1; i < rows; ++i) p.drawLine(r.x(), r.y() + i * rowH, r.right(), r.y() + i * rowH);
}

void Plus(QPainter& p, QPoint c, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(c.x() - 1, c.y() - 4, 3, 9);
  p.drawRect(c.x() - 4, c.y() - 1, 9, 3);
}

void Cross(QPainter& p, QPoint c, const QColor& colour) {
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
  p.drawLine(c + QPoint(-3, 3), c + QPoint(3, -3));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 1.6));
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({to + d, to - 3.5 * d + 2.5 * n, to - 3.5 * d - 2.5 * n}));
}

void Calculator(QPainter& p, QRect r) {
  p.setPen(kInk);
  p.setBrush(QColor(90, 90, 100));
  p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 1.5, 1.5);
  p.setBrush(QColor(200, 230, 200));
  p.drawRect(r.x() + 2, r.y() + 2, r.width() - 5, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.drawRect(r.x() + 2 + col * (r.width() - 4) / 3, r.y() + 7 + row * 2 + row, 2, 2);
}

void Disk(QPainter& p) {
  p.setPen(QColor(20, 40, 100));
  p.setBrush(kBlue);
  p.drawRect(1, 1, 13, 13);
  p.setBrush(kPaper);
  p.drawRect(3, 1, 9, 5);
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(4, 9, 7, 5);
  p.fillRect(QRect(9, 10, 2, 3), QColor(20, 40, 100));
}

void Printer(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(4, 0, 7, 5);
  p.setBrush(QColor(170, 170, 175));
  p.drawRoundedRect(0, 5, 15, 7, 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(3, 10, 9, 5);
  p.fillRect(QRect(12, 7, 2, 1), kGreen);
}

// A printed page under a magnifying glass.
void PageUnderGlass(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(0, 0, 10, 13);
  p.setPen(kGrey);
  for (int y = 3; y <= 10; y += 2) p.drawLine(2, y, 8, y);
  p.setPen(QPen(QColor(120, 80, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11.5, 11.5), QPointF(14.5, 14.5));
  p.setPen(QPen(QColor(20, 40, 100), 1.4));
  p.setBrush(QColor(190, 215, 250, 200));
  p.drawEllipse(QPointF(8.5, 8.5), 4, 4);
}

// A window with a red cross on it.
void ClosingWindow(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(0, 1, 14, 13);
  p.fillRect(QRect(1, 2, 13, 3), kBlue);
  p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 7), QPointF(10, 12.5));
  p.drawLine(QPointF(4, 12.5), QPointF(10, 7));
}

// A capital A in strokes beside a text cursor, alike whatever fonts exist.
void LetterA(QPainter& p) {
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{1, 14.5}, {5.5, 1.5}, {10, 14.5}}));
  p.drawLine(QPointF(3, 9.5), QPointF(8, 9.5));
  p.setPen(QPen(kBlue, 1.6));
  p.drawLine(QPointF(13, 6), QPointF(13, 14.5));
  p.drawLine(QPointF(11.5, 6), QPointF(14.5, 6));
}

// The report preview's toolbar strip: seven 16 x 16 places numbered from 1;
// the toolbar shows 3 to 7, places 1 and 2 stay empty.
void PreviewButtons(QPainter& p) {
  const Draw pictures[] = {{}, {}, Disk, Printer, PageUnderGlass, ClosingWindow, LetterA};
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 7; ++i) {
    if (!pictures[i]) continue;
    p.save();
    p.setClipRect(16 * i, 0, 16, 16);
    p.translate(16 * i + 0.5, 0.5);
    pictures[i](p);
    p.restore();
  }
}

// A miniature report page: heading, optional rule and the rows of the schedule.
enum class Style { Columnar, PlainGrid, FancyGrid, Summary };

void StyleSample(QPainter& p, Style style) {
  const QRect page(0, 0, 140, 109);
  p.fillRect(page, QColor(128, 128, 128));
  const QRect sheet(8, 5, 124, 99);
  p.fillRect(sheet, kPaper);
  p.setPen(kInk);
  // Title and the heading lines of the report.
  p.fillRect(QRect(40, 10, 60, 3), kInk);
  p.fillRect(QRect(50, 16, 40, 2), kGrey);
  const int left = 14, right = 126, cols = 6;
  const int rows = style == Style::Summary ? 6 : 11;
  const int rowH = style == Style::Summary ? 9 : 6;
  const int top = 24;
  const int colW = (right - left) / cols;
  for (int r = 0; r <= rows; ++r) {
    const int y = top + r * rowH;
    const bool header = r == 0;
    if (style == Style::FancyGrid && (header || r % 2 == 0))
      p.fillRect(QRect(left, y, right - left, rowH), header ? QColor(122, 161, 230) : kLightBlue);
    if (style == Style::Summary && header)
      p.fillRect(QRect(left, y, right - left, rowH), QColor(224, 224, 224));
    for (int c = 0; c < cols; ++c) {
      const int x = left + c * colW;
      const int w = header ? colW - 8 : colW - 6 - (r * 3 + c * 5) % 7;
      p.fillRect(QRect(x + colW - 3 - w, y + rowH / 2 - 1, w, header ? 2 : 1), header ? kInk : QColor(70, 70, 70));
    }
  }
  const int bottom = top + (rows + 1) * rowH;
  if (style == Style::PlainGrid || style == Style::FancyGrid || style == Style::Summary) {
    p.setPen(style == Style::FancyGrid ? QColor(60, 90, 160) : kGrey);
    p.setBrush(Qt::NoBrush);
    p.drawRect(left, top, right - left, bottom - top);
    for (int c = 1; c < cols; ++c) p.drawLine(left + c * colW, top, left + c * colW, bottom);
    for (int r = 1; r <= rows; ++r) p.drawLine(left, top + r * rowH, right, top + r * rowH);
  } else {
    p.setPen(kInk);
    p.drawLine(left, top + rowH, right, top + rowH);
  }
  // Closing comment lines under the table.
  p.fillRect(QRect(left, bottom + 5, 80, 1), kGrey);
  p.fillRect(QRect(left, bottom + 8, 60, 1), kGrey);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  bool ok = true;
  auto save = [&](const QString& name, int w, int h, const Draw& draw) {
    ok = Save(out, name, w, h, draw) && ok;
  };
  auto icon = [&](const QString& name, const Draw& draw) {
    save(name, 16, 16, [&](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      p.translate(0.5, 0.5);
      draw(p);
    });
  };

  icon("tool_new", [](QPainter& p) {
    Page(p, 0);
    Plus(p, {11, 11}, QColor(230, 170, 0));
  });
  icon("tool_open", [](QPainter& p) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(250, 215, 110));
    p.drawPolygon(QPolygon({{0, 3}, {5, 3}, {7, 5}, {13, 5}, {13, 14}, {0, 14}}));
    p.setBrush(kYellow);
    p.drawPolygon(QPolygon({{2, 8}, {15, 8}, {13, 14}, {0, 14}}));
  });
  icon("tool_save", Disk);
  icon("tool_preferences", [](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(120, 130, 150));
    QPainterPath gear;
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8;
      const double r = (i % 2 == 0) ? 7.0 : 5.2;
      const QPointF pt(7.5 + r * std::cos(a), 7.5 + r * std::sin(a));
      i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(7.5, 7.5), 2.2, 2.2);
    p.drawPath(gear);
  });
  icon("tool_print", Printer);
  icon("tool_coupons", [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(2, 0, 13, 7);
    p.drawRect(0, 7, 13, 8);
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(4, 8, 4, 14);
    p.setPen(kGreen);
    p.drawText(QRect(5, 7, 8, 8), Qt::AlignCenter, "$");
  });
  icon("tool_insert_payment", [](QPainter& p) {
    Grid(p, {0, 1, 12, 10}, 3, 3, kLightBlue);
    Plus(p, {11, 11}, kGreen);
  });
  icon("tool_delete_payment", [](QPainter& p) {
    Grid(p, {0, 1, 12, 10}, 3, 3, kLightBlue);
    Cross(p, {11, 11}, kRed);
  });
  icon("tool_export_grid", [](QPainter& p) {
    Grid(p, {0, 0, 11, 11}, 3, 3, kLightBlue);
    Arrow(p, {6, 12}, {14, 12}, kBlue);
  });
  icon("tool_copy_calc_values", [](QPainter& p) {
    Calculator(p, {0, 0, 9, 15});
    Arrow(p, {9, 8}, {14.5, 8}, kGreen);
  });
  icon("tool_help", [](QPainter& p) {
    p.setPen(QColor(20, 50, 130));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(0, 0, 14.5, 14.5));
    QFont f("Liberation Sans");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kPaper);
    p.drawText(QRectF(0, 0, 14.5, 14.5), Qt::AlignCenter, "?");
  });

  icon("tab_schedule", [](QPainter& p) { Grid(p, {0, 1, 15, 13}, 3, 4, QColor(122, 161, 230)); });
  icon("tab_report", [](QPainter& p) { Page(p, 5); });
  icon("tab_calculators", [](QPainter& p) { Calculator(p, {3, 0, 10, 15}); });
  icon("tab_borrower", [](QPainter& p) {
    p.setPen(QColor(30, 60, 120));
    p.setBrush(QColor(90, 130, 200));
    p.drawEllipse(QRectF(4.5, 0.5, 6, 6));
    p.drawChord(QRectF(1, 7, 13, 14), 0, 180 * 16);
  });

  icon("breakeven_report", [](QPainter& p) {
    Page(p, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(4, 10, 2, 4);
    p.drawRect(7, 8, 2, 6);
    p.setBrush(kGreen);
    p.drawRect(10, 5, 2, 9);
  });
  save("button_calendar", 11, 9, [](QPainter& p) {
    p.fillRect(0, 0, 11, 9, kPaper);
    p.fillRect(0, 0, 11, 2, kRed);
    p.setPen(kInk);
    p.drawRect(0, 0, 10, 8);
    for (int y = 3; y <= 7; y += 2)
      for (int x = 2; x <= 8; x += 2) p.drawPoint(x, y);
  });
  save("button_odd_days", 9, 10, [](QPainter& p) {
    // A calculator key pad: the program works the odd days out.
    p.fillRect(0, 0, 9, 10, QColor(90, 90, 100));
    p.fillRect(1, 1, 7, 2, QColor(200, 230, 200));
    for (int y = 4; y <= 8; y += 2)
      for (int x = 1; x <= 7; x += 3) p.fillRect(x, y, 1, 1, kPaper);
  });

  save("preview_buttons", 112, 16, PreviewButtons);
  save("style_columnar", 140, 109, [](QPainter& p) { StyleSample(p, Style::Columnar); });
  save("style_plain_grid", 140, 109, [](QPainter& p) { StyleSample(p, Style::PlainGrid); });
  save("style_fancy_grid", 140, 109, [](QPainter& p) { StyleSample(p, Style::FancyGrid); });
  save("style_summary", 140, 109, [](QPainter& p) { StyleSample(p, Style::Summary); });
  return ok ? 0 : 1;
}
