#pragma once
// The PDF writer: builds one PDF 1.5 document at a time in memory and writes
// it to a file in one piece at PdfSave. Positions, sizes and margins are in
// the document's unit, measured from the top-left corner of the page.
// Texts are UTF-8; page text is written in WinAnsi (Windows-1252), so
// characters outside it print as "?".
#include <functional>
#include <string>
#include <string_view>

// Header and footer procedures; the writer calls them at page changes.
using PdfProc = std::function<void()>;

// A fresh writer, as the program starts with: for tests and tools that write
// documents one after another and must not see what an earlier one left.
void PdfInit();

// Document and pages. Empty arguments of PdfCreate mean "P", "mm" and A4
// ("595.28,841.89", width and height in points).
void PdfCreate(std::string_view orientation, std::string_view unit, std::string_view format);
void PdfSetTitle(std::string_view text);
void PdfSetSubject(std::string_view text);
void PdfSetAuthor(std::string_view text);
void PdfSetCreator(std::string_view text);
void PdfSetHeaderProc(PdfProc proc);
void PdfSetFooterProc(PdfProc proc);
void PdfUsePageTotalAlias();  // "{nb}" in page text becomes the page count
void PdfAddPageDefault();
int PdfPageNumber();
void PdfSave(const std::string& path);
// The last failure of saving (14, 15) or of reading an image (1 to 13); 0 none.
int PdfLastErrorCode();
const std::string& PdfLastErrorText();
// The errno the file's write failed with when saving failed (15): "File too
// large", "No space left on device"; 0 when the document's save wrote it.
int PdfLastSaveError();

// Fonts: "Arial"/"Helvetica", "Times", "Courier", "Symbol", "ZapfDingbats" are
// the core fonts; any other family is a TrueType font found through fontconfig
// and embedded. Style: any of "B", "I", "U"; size in points, 0 keeps the size.
void PdfSetFont(std::string_view family, std::string_view style, int size);
float PdfTextWidth(std::string_view text);

// Margins, position and the automatic page break.
void PdfSetMargins(float left, float top);
void PdfSetLeftMargin(float margin);
void PdfSetRightMargin(float margin);
void PdfSetTopMargin(float margin);
void PdfSetPageBreak(int enabled, float bottomMargin);
void PdfSetPageBreakNoMargin(int enabled);
float PdfGetX();
float PdfGetY();
void PdfSetX(float x);  // negative: from the right edge
void PdfSetY(float y);  // negative: from the bottom edge; x returns to the left margin
void PdfSetXY(float x, float y);
void PdfLineFeed(float h);
void PdfLineFeedDefault();

// Cells. border: 0 none, 1 frame, negative: sum of 1 left, 2 top, 4 right,
// 8 bottom. ln: 0 to the right, 1 next line at the left margin, 2 below.
// align: "L", "C", "R", "FJ" (forced justification); text boxes also "J".
void PdfTextCell(float w, float h, std::string_view text, int border, float ln,
                 std::string_view align);
void PdfTextCellFilled(float w, float h, std::string_view text, int border, float ln,
                       std::string_view align, float fill);
void PdfTextBox(float w, float h, std::string_view text, int border, std::string_view align);
void PdfTextBoxFilled(float w, float h, std::string_view text, int border,
                      std::string_view align, float fill);
// A figure is never wrapped and never runs out of its cell: these print as
// PdfTextCellFilled and PdfTextBoxFilled do, except that a text with a line
// wider than the cell is set in the largest smaller whole size of the current
// font at which every line fits (1 point at least); the size in force is
// selected again after the cell.
void PdfFittedTextCell(float w, float h, std::string_view text, int border, float ln,
                       std::string_view align, float fill);
void PdfFittedTextBox(float w, float h, std::string_view text, int border,
                      std::string_view align, float fill);
// A label of words is never broken inside a word: prints as PdfTextBoxFilled
// does, set where its widest word is wider than a line of the box in the
// largest smaller whole size at which that word fits (1 point at least).
void PdfFittedWordsBox(float w, float h, std::string_view text, int border, std::string_view align, float fill);
// The text cut after its last whole character that still fits one line of a
// cell `w` wide in the current font, blanks at the cut taken off; the text
// itself when it fits. For free text on a cell that does not wrap.
std::string PdfCutText(std::string_view text, float w);
// The width in points of a text in a core font at `points`, with no document:
// family and style as PdfSetFont takes them; any other family is measured as
// Helvetica.
float PdfCoreTextWidth(std::string_view family, std::string_view style, float points,
                       std::string_view text);

// Colours (levels 0 to 255), line width, lines and dash patterns.
void PdfSetDrawGray(float level);
void PdfSetFillGray(float level);
void PdfSetTextGray(float level);
void PdfSetFillRgb(float red, float green, float blue);
void PdfSetLineWidth(float width);
void PdfLine(float x1, float y1, float x2, float y2);
void PdfSetDash(int black, int white);  // either 0: solid

// Places a JPEG (baseline, JFIF) or PNG picture; w or h 0 keeps the aspect
// ratio, both 0 take one pixel per point. A picture that cannot be read is
// not drawn and leaves its error.
void PdfImage(const std::string& path, float x, float y, float w, float h);
