#include "report_paper.h"

#include <QPageLayout>
#include <QPrinter>

#include <optional>

namespace {

struct Paper {
  QPageSize size;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

std::optional<Paper>& KeptPaper() {
  static std::optional<Paper> kept;
  return kept;
}

const Paper& ReportPaper() {
  if (!KeptPaper()) KeptPaper() = Paper{LocalePaper(QLocale::system()), QPageLayout::Portrait};
  return *KeptPaper();
}

}  // namespace

QPageSize LocalePaper(const QLocale& locale) {
  return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

void PutReportPaperOn(QPrinter& printer) {
  const Paper& paper = ReportPaper();
  printer.setPageSize(paper.size);
  printer.setPageOrientation(paper.orientation);
}

void KeepReportPaperOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  KeptPaper() = Paper{layout.pageSize(), layout.orientation()};
}

void ForgetReportPaper() { KeptPaper().reset(); }
