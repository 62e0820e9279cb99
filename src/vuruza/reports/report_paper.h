#pragma once
// The paper the reports print on and which way up: what the user last chose
// in the print dialog or on the print preview's page (its page set-up and its
// portrait and landscape buttons), kept while the program runs; before any
// choice, the paper of the user's locale, upright.
#include <QLocale>
#include <QPageSize>

class QPrinter;

// Letter where the locale measures in the US system, A4 elsewhere.
QPageSize LocalePaper(const QLocale& locale);

// Puts the paper and orientation kept on `printer`.
void PutReportPaperOn(QPrinter& printer);

// Keeps the paper and orientation `printer` now holds, as the user left them.
void KeepReportPaperOf(const QPrinter& printer);

// Forgets the choice, as a new program run would (tests).
void ForgetReportPaper();
