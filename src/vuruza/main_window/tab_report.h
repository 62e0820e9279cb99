#pragma once
class QWidget;

// Tab 1, "Report Style/Header/Comments": the report-style samples and options,
// the print format, the annual totals, the header texts and the five comments.
void BuildReportTab(QWidget* page);
