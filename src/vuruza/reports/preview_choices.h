#pragma once
// The preview's two toolbar choices that ask the user first: a new report font
// and the file the report is saved to.
#include <string>

#include "html_report.h"

class QWidget;
struct Workbench;

// Tells what fonts suit a report, then offers the font dialog at the current
// font. True when the user chose another face, size or weight: `look` then
// holds it, the size at least 8 points (italic, underline and colour are not
// used). False when cancelled or unchanged.
bool ChooseReportFont(QWidget* owner, HtmlLook& look);

// Asks for a file name, starting in the loaded data file's folder (else the
// data folder; a data folder gone is said instead) with the data file's name
// as .html, and saves `html` there with the name's checks and questions.
void SavePreviewDocument(Workbench& bench, const std::string& html);
