#pragma once
// The writer's one document record and the operations its parts share.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pdf.h"

struct PdfFont {
  int number = 0;        // pages name it "/F" + number
  int objectNumber = 0;  // set when the document is ended
  std::string key;
  std::string name;  // PostScript name
  std::array<std::int16_t, 256> widths{};  // thousandths of the font size
  bool isTrueType = false;
  // Descriptor metrics of a TrueType font, in thousandths of the font size.
  int flags = 0;
  std::array<int, 4> bbox{};
  int italicAngle = 0;
  int ascent = 0;
  int descent = 0;
  int capHeight = 0;
  int stemV = 0;
};

struct PdfFontFile {
  std::string name;
  std::string data;  // the font program
  int objectNumber = 0;
};

struct PdfImageEntry {
  int number = 0;  // pages name it "/I" + number
  int objectNumber = 0;
  std::string path;
  std::uint32_t pixelWidth = 0;
  std::uint32_t pixelHeight = 0;
  std::string colorSpace;  // "DeviceGray", "DeviceRGB", "DeviceCMYK", "Indexed"
  int bitsPerComponent = 8;
  std::string decodeParms;
  std::string palette;  // RGB triples
  std::string data;
  std::string filter;  // "DCTDecode" or "FlateDecode"
};

// Bytes that belong in the file before the document buffer's byte `at`.
struct PdfSplice {
  std::size_t at = 0;
  std::string_view bytes;
};

struct PdfDocument {
  int docState = 0;  // 0 none, 1 between pages, 2 page open, 3 written to memory
  int pageCount = 0;
  int objectCount = 0;
  std::vector<std::uint32_t> objectOffsets;
  // The file without the pages' contents: each content is saved where its
  // splice says, straight from `pages`, so it is never copied in memory.
  std::string documentBuffer;
  std::vector<PdfSplice> splices;
  std::size_t splicedBytes = 0;
  std::vector<std::string> pages;  // the content of each page
  // Content buffers of ended documents, emptied and kept for the next pages:
  // fresh memory costs more than the writing itself.
  std::vector<std::string> spareBuffers;

  float scale = 1.0f;  // k, points per user unit
  float formatWidthPt = 0, formatHeightPt = 0, formatWidth = 0, formatHeight = 0;
  float widthPt = 0, heightPt = 0, width = 0, height = 0;
  char baseOrientation = 'P';

  float leftMargin = 0, topMargin = 0, rightMargin = 0, breakMargin = 0, cellMargin = 0;
  float x = 0, y = 0;
  float lastCellHeight = 0;
  int breakEnabled = 1;
  float breakLimit = 0;
  bool footerRunning = false;
  // Header procedures running, one inside another when a header's own cell
  // started the page; the inner one's cells never start a page.
  int headerDepth = 0;

  float penWidth = 0;
  std::string strokeColorOp = "0 G", fillColorOp = "0 g", textColorOp = "0 g";
  bool textColorWrap = false;
  float wordSpacing = 0;

  std::string activeFamily, activeStyle;
  bool underlineOn = false;
  int sizePoints = 12;
  float sizeUnits = 0;
  PdfFont* activeFont = nullptr;
  std::vector<std::unique_ptr<PdfFont>> fontList;
  std::vector<PdfFontFile> fontFileList;

  std::vector<PdfImageEntry> imageList;

  PdfProc headerProc, footerProc;

  std::string title, subject, author, creator;  // Windows-1252
  std::string pageCountAlias;

  int lastErrorCode = 0;
  std::string lastErrorText;
  int lastSaveError = 0;  // errno of a save that could not write the file
};

PdfDocument& Pdf();

// Page content while a page is open, otherwise the document buffer.
std::string& PdfContent();
// `line` and its line end appended to PdfContent().
void PdfAppendLine(std::string_view line);
// Where the next byte of the document buffer lands in the file.
std::size_t PdfFileOffset();
void PdfStartObject();
void PdfWriteStream(std::string_view bytes);
// The same stream, its bytes left where they are until the file is saved.
void PdfWriteStreamSpliced(std::string_view bytes);
std::string PdfStringLiteral(std::string_view text);
void PdfEscapeText(std::string& out, std::string_view text);
void PdfAddPage();
// Empties the page list and the splices into it, keeping the content
// buffers for later pages.
void PdfRecyclePages();
void PdfClose();

// Page text as the writer encodes it; ASCII passes through without a copy.
class PdfText {
 public:
  explicit PdfText(std::string_view utf8);
  PdfText(const PdfText&) = delete;
  PdfText& operator=(const PdfText&) = delete;
  std::string_view bytes() const { return view_; }

 private:
  std::string converted_;
  std::string_view view_;
};

// Width of Windows-1252 bytes in the current font, user units.
float PdfBytesWidth(std::string_view bytes);
// The same in thousandths of the font size (0 without a font).
long PdfBytesUnits(std::string_view bytes);

// Parts of ending the document (in file order after the pages).
void PdfWriteFonts();
void PdfWriteImages();
void PdfFinishDocument();
