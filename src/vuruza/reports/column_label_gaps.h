#pragma once
// The column labels of a report's tables stand apart on screen. The view
// keeps each label on one line and a table wider than the view takes its
// columns no wider than their labels, so neighbouring labels stood a cell's
// padding apart: at 20 points the summary's "Principal Paid" and "Insur/ Taxes
// Pd" read as one run of words. Each label keeps a gap of two blanks of its
// own font to its neighbours, as padding on the side of its cell it is
// aligned away from (both sides when it is centred).
class QTextDocument;

// Pads the labels of the tables of `document` (as LoadReportHtml reads it).
void PadColumnLabels(QTextDocument& document);

// Takes that padding off again: the printed copy keeps its labels apart by
// blanks set in the label's own line, which go smaller with the label when a
// table too wide for the paper is set smaller (printed_width_fit.h).
void UnpadColumnLabels(QTextDocument& document);
