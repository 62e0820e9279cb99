#pragma once
// A report printed through our own pagination keeps every word inside the
// page's width. The view keeps each cell of a table of columns on one line,
// and a table whose cells together were wider than the paper ran past the
// page's right edge (clipped away there, though the file still held the
// text). On paper such a table's cells of words wrap between words, as a
// browser wraps them, while its figures and its column labels stay whole; a
// row or a table still wider than the page, and a word wider than the page,
// have their text set smaller, in whole points. No word is ever broken
// inside. A column label keeps a gap to the next label at every width.
class QSizeF;
class QTextDocument;

// Lays `document` out for pages of `page` (device units of its layout's paint
// device, which is set already), fitted to the page's width.
void LayOutForPageWidth(QTextDocument& document, const QSizeF& page);
