#include "pdf_document.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "ascii_text.h"
#include "cp1252.h"
#include "pdf_number.h"

namespace {

PdfDocument document;

float ScaleOfUnit(std::string_view unit) {
  if (unit == "pt") return 1.0f;
  if (unit == "cm") return 28.346457f;
  if (unit == "in") return 72.0f;
  return 2.8346457f;
}

// A field of the format text; what is not a number reads as 0.
float FormatField(std::string_view format, int index) {
  for (int i = 0; i < index; ++i) {
    auto comma = format.find(',');
    if (comma == std::string_view::npos) return 0;
    format.remove_prefix(comma + 1);
  }
  format = TrimBlanks(format.substr(0, format.find(',')));
  float value = 0;
  std::from_chars(format.data(), format.data() + format.size(), value);
  return value;
}

void BeginPage() {
  PdfDocument& d = document;
  ++d.pageCount;
  if (d.spareBuffers.empty()) {
    d.pages.emplace_back();
    d.pages.back().reserve(64000);
  } else {
    d.pages.push_back(std::move(d.spareBuffers.back()));
    d.spareBuffers.pop_back();
  }
  d.docState = 2;
  d.x = d.leftMargin;
  d.y = d.topMargin;
  d.activeFamily.clear();
}

void EndPage() { document.docState = 1; }

void AppendPenWidth() {
  std::string line;
  PdfAppendN2(line, document.penWidth * document.scale);
  line += " w";
  PdfAppendLine(line);
}

void RunFooter() {
  document.footerRunning = true;
  if (document.footerProc) document.footerProc();
  document.footerRunning = false;
}

}  // namespace

PdfDocument& Pdf() { return document; }

void PdfRecyclePages() {
  for (std::string& content : document.pages) {
    content.clear();
    document.spareBuffers.push_back(std::move(content));
  }
  document.pages.clear();
  document.splices.clear();
  document.splicedBytes = 0;
}

void PdfInit() { document = PdfDocument{}; }

void PdfCreate(std::string_view orientation, std::string_view unit, std::string_view format) {
  PdfDocument& d = document;
  d.docState = 0;
  d.headerProc = nullptr;
  d.footerProc = nullptr;
  // A document abandoned before saving must not leave its pages, objects,
  // fonts or images to the next one.
  PdfRecyclePages();
  d.fontList.clear();
  d.fontFileList.clear();
  d.imageList.clear();
  d.activeFont = nullptr;
  d.objectCount = 2;
  d.objectOffsets.assign(2, 0);  // page tree and resources, written last
  d.documentBuffer.clear();
  d.documentBuffer.reserve(64000);
  // The alias belongs to one document: a later one that never asks for it
  // keeps "{nb}" in its text.
  d.pageCountAlias.clear();

  if (orientation.empty()) orientation = "P";
  if (format.empty()) format = "595.28,841.89";

  d.pageCount = 0;
  d.footerRunning = false;
  d.headerDepth = 0;
  d.lastCellHeight = 0;
  d.activeFamily.clear();
  d.activeStyle.clear();
  d.sizePoints = 12;
  d.underlineOn = false;
  d.strokeColorOp = "0 G";
  d.fillColorOp = "0 g";
  d.textColorOp = "0 g";
  d.textColorWrap = false;
  d.wordSpacing = 0;
  d.lastErrorCode = 0;
  d.lastErrorText.clear();
  d.lastSaveError = 0;

  d.scale = ScaleOfUnit(unit);
  const float k = d.scale;
  d.sizeUnits = d.sizePoints / k;
  d.formatWidthPt = FormatField(format, 0);
  d.formatHeightPt = FormatField(format, 1);
  d.formatWidth = d.formatWidthPt / k;
  d.formatHeight = d.formatHeightPt / k;
  const std::string upper = Upper(orientation);
  if (upper == "L" || upper == "LANDSCAPE") {
    d.baseOrientation = 'L';
    d.widthPt = d.formatHeightPt;
    d.heightPt = d.formatWidthPt;
  } else {
    d.baseOrientation = 'P';
    d.widthPt = d.formatWidthPt;
    d.heightPt = d.formatHeightPt;
  }
  d.width = d.widthPt / k;
  d.height = d.heightPt / k;

  const float margin = 28.35f / k;
  d.leftMargin = d.topMargin = d.rightMargin = margin;
  d.cellMargin = margin / 10;
  d.penWidth = 0.567f / k;
  d.breakEnabled = 1;
  d.breakMargin = 2 * margin;
  d.breakLimit = d.height - d.breakMargin;

  d.docState = 1;
  PdfAppendLine("%PDF-1.5");
}

void PdfSetTitle(std::string_view text) { document.title = Utf8ToCp1252(text); }
void PdfSetSubject(std::string_view text) { document.subject = Utf8ToCp1252(text); }
void PdfSetAuthor(std::string_view text) { document.author = Utf8ToCp1252(text); }
void PdfSetCreator(std::string_view text) { document.creator = Utf8ToCp1252(text); }
void PdfSetHeaderProc(PdfProc proc) { document.headerProc = std::move(proc); }
void PdfSetFooterProc(PdfProc proc) { document.footerProc = std::move(proc); }
void PdfUsePageTotalAlias() { document.pageCountAlias = "{nb}"; }
int PdfPageNumber() { return document.pageCount; }
int PdfLastErrorCode() { return document.lastErrorCode; }
const std::string& PdfLastErrorText() { return document.lastErrorText; }
int PdfLastSaveError() { return document.lastSaveError; }
void PdfAddPageDefault() { PdfAddPage(); }

void PdfAddPage() {
  PdfDocument& d = document;
  if (d.docState == 0) PdfCreate("", "", "");
  // What the page change must not lose.
  const std::string family = d.activeFamily;
  const std::string style = d.activeStyle + (d.underlineOn ? "U" : "");
  const int size = d.sizePoints;
  const float penWidth = d.penWidth;
  const std::string strokeColor = d.strokeColorOp;
  const std::string fillColor = d.fillColorOp;
  const std::string textColor = d.textColorOp;
  const bool textColorWrap = d.textColorWrap;

  if (d.pageCount > 0) {
    RunFooter();
    EndPage();
  }
  BeginPage();
  PdfAppendLine("2 J");
  d.penWidth = penWidth;
  AppendPenWidth();
  const bool hadFont = !TrimBlanks(family).empty();
  if (hadFont) PdfSetFont(family, style, size);
  d.strokeColorOp = strokeColor;
  if (strokeColor != "0 G") PdfAppendLine(strokeColor);
  d.fillColorOp = fillColor;
  if (fillColor != "0 g") PdfAppendLine(fillColor);
  d.textColorOp = textColor;
  d.textColorWrap = textColorWrap;

  if (d.headerProc) {
    ++d.headerDepth;
    d.headerProc();
    --d.headerDepth;
  }

  // The header may change anything; the page goes on as it was before.
  if (d.penWidth != penWidth) {
    d.penWidth = penWidth;
    AppendPenWidth();
  }
  if (hadFont) PdfSetFont(family, style, size);
  if (d.strokeColorOp != strokeColor) {
    d.strokeColorOp = strokeColor;
    PdfAppendLine(strokeColor);
  }
  if (d.fillColorOp != fillColor) {
    d.fillColorOp = fillColor;
    PdfAppendLine(fillColor);
  }
  d.textColorOp = textColor;
  d.textColorWrap = textColorWrap;
}

// Runs the last footer and writes the document into memory.
void PdfClose() {
  PdfDocument& d = document;
  if (d.docState == 3) return;
  if (d.pageCount == 0) PdfAddPage();
  RunFooter();
  EndPage();
  PdfFinishDocument();
}

std::string& PdfContent() { return document.docState == 2 ? document.pages.back() : document.documentBuffer; }

void PdfAppendLine(std::string_view line) {
  std::string& out = PdfContent();
  out.append(line);
  out += '\n';
}

std::size_t PdfFileOffset() { return document.documentBuffer.size() + document.splicedBytes; }

void PdfStartObject() {
  PdfDocument& d = document;
  ++d.objectCount;
  d.objectOffsets.push_back(static_cast<std::uint32_t>(PdfFileOffset()));
  std::string line;
  PdfAppendInt(line, d.objectCount);
  line += " 0 obj";
  PdfAppendLine(line);
}

void PdfWriteStream(std::string_view bytes) {
  PdfAppendLine("stream");
  PdfAppendLine(bytes);
  PdfAppendLine("endstream");
}

void PdfWriteStreamSpliced(std::string_view bytes) {
  PdfDocument& d = document;
  PdfAppendLine("stream");
  d.splices.push_back({d.documentBuffer.size(), bytes});
  d.splicedBytes += bytes.size();
  PdfAppendLine("");
  PdfAppendLine("endstream");
}

void PdfEscapeText(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    out += c;
  }
}

std::string PdfStringLiteral(std::string_view text) {
  std::string out = "(";
  PdfEscapeText(out, text);
  out += ')';
  return out;
}

PdfText::PdfText(std::string_view utf8) {
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
    view_ = utf8;
  } else {
    converted_ = Utf8ToCp1252(utf8);
    view_ = converted_;
  }
}
