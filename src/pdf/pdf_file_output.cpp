// Ending the document: object order, cross-reference table, trailer, saving.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "atomic_file_write.h"
#include "page_alias.h"
#include "pdf.h"
#include "pdf_document.h"
#include "pdf_number.h"

namespace {

constexpr std::string_view kProducer = "Vantorel PDF writer";

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The value with leading zeros to the given number of digits.
void AppendPadded(std::string& out, unsigned long long value, int digits) {
  std::string number;
  PdfAppendInt(number, static_cast<long long>(value));
  if (static_cast<int>(number.size()) < digits) out.append(digits - number.size(), '0');
  out += number;
}

std::string CreationDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string text = "D:";
  AppendPadded(text, local.tm_year + 1900, 4);
  for (int part : {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec})
    AppendPadded(text, part, 2);
  return text;
}

void WritePages() {
  PdfDocument& d = Pdf();
  if (!d.pageCountAlias.empty()) {
    const std::string count = std::to_string(d.pageCount);
    for (std::string& content : d.pages) ReplaceAlias(content, d.pageCountAlias, count);
  }
  // Room for the pages' objects and what follows them, so the buffer is
  // never copied to grow; the contents themselves stay in their pages.
  std::size_t total = d.documentBuffer.size() + 64000 + d.pages.size() * 128;
  for (const PdfFontFile& file : d.fontFileList) total += file.data.size() * 5 / 4 + 128;
  for (const PdfImageEntry& image : d.imageList)
    total += image.data.size() + image.palette.size() + 512;
  d.documentBuffer.reserve(total);
  for (std::string& content : d.pages) {
    PdfStartObject();
    PdfAppendLine("<</Type /Page");
    PdfAppendLine("/Parent 1 0 R");
    PdfAppendLine("/Resources 2 0 R");
    PdfAppendLine(PdfNumberedLine("/Contents ", d.objectCount + 1, " 0 R>>"));
    PdfAppendLine("endobj");
    PdfStartObject();
    PdfAppendLine(PdfNumberedLine("<</Length ", static_cast<long long>(content.size()), ">>"));
    PdfWriteStreamSpliced(content);
    PdfAppendLine("endobj");
  }
}

void WritePageTree() {
  PdfDocument& d = Pdf();
  d.objectOffsets[0] = static_cast<std::uint32_t>(PdfFileOffset());
  PdfAppendLine("1 0 obj");
  PdfAppendLine("<</Type /Pages");
  std::string kids = "/Kids [";
  for (int i = 0; i < d.pageCount; ++i) {
    PdfAppendInt(kids, 3 + 2 * i);
    kids += " 0 R ";
  }
  kids += ']';
  PdfAppendLine(kids);
  PdfAppendLine(PdfNumberedLine("/Count ", d.pageCount));
  std::string box = "/MediaBox [0 0 ";
  PdfAppendN2(box, d.widthPt);
  box += ' ';
  PdfAppendN2(box, d.heightPt);
  box += ']';
  PdfAppendLine(box);
  PdfAppendLine(">>");
  PdfAppendLine("endobj");
}

void WriteResources() {
  PdfDocument& d = Pdf();
  d.objectOffsets[1] = static_cast<std::uint32_t>(PdfFileOffset());
  PdfAppendLine("2 0 obj");
  PdfAppendLine("<<");
  PdfAppendLine("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]");
  PdfAppendLine("/Font <<");
  for (const auto& font : d.fontList)
    PdfAppendLine(PdfNumberedLine("/F", font->number) +
                  PdfNumberedLine(" ", font->objectNumber, " 0 R"));
  PdfAppendLine(">>");
  if (!d.imageList.empty()) {
    PdfAppendLine("/XObject <<");
    for (const PdfImageEntry& image : d.imageList)
      PdfAppendLine(PdfNumberedLine("/I", image.number) +
                    PdfNumberedLine(" ", image.objectNumber, " 0 R"));
    PdfAppendLine(">>");
  }
  PdfAppendLine(">>");
  PdfAppendLine("endobj");
}

void WriteInformation() {
  PdfDocument& d = Pdf();
  PdfStartObject();
  PdfAppendLine("<<");
  PdfAppendLine("/Producer " + PdfStringLiteral(kProducer));
  const std::pair<std::string_view, const std::string*> entries[] = {{"/Title ", &d.title},
                                                                     {"/Subject ", &d.subject},
                                                                     {"/Author ", &d.author},
                                                                     {"/Creator ", &d.creator}};
  for (const auto& [key, text] : entries)
    if (!IsBlankText(*text)) PdfAppendLine(std::string(key) + PdfStringLiteral(*text));
  PdfAppendLine("/CreationDate " + PdfStringLiteral(CreationDate()));
  PdfAppendLine(">>");
  PdfAppendLine("endobj");
}

void WriteCatalog() {
  PdfStartObject();
  PdfAppendLine("<<");
  PdfAppendLine("/Type /Catalog");
  PdfAppendLine("/Pages 1 0 R");
  PdfAppendLine("/OpenAction [3 0 R /FitH null]");
  PdfAppendLine("/PageLayout /OneColumn");
  PdfAppendLine(">>");
  PdfAppendLine("endobj");
}

void WriteCrossReference() {
  PdfDocument& d = Pdf();
  const auto tableOffset = PdfFileOffset();
  PdfAppendLine("xref");
  PdfAppendLine(PdfNumberedLine("0 ", d.objectCount + 1));
  PdfAppendLine("0000000000 65535 f ");
  std::string entry;
  for (int i = 0; i < d.objectCount; ++i) {
    entry.clear();
    AppendPadded(entry, d.objectOffsets[i], 10);
    entry += " 00000 n ";
    PdfAppendLine(entry);
  }
  PdfAppendLine("trailer");
  PdfAppendLine("<<");
  PdfAppendLine(PdfNumberedLine("/Size ", d.objectCount + 1));
  PdfAppendLine(PdfNumberedLine("/Root ", d.objectCount, " 0 R"));
  PdfAppendLine(PdfNumberedLine("/Info ", d.objectCount - 1, " 0 R"));
  PdfAppendLine(">>");
  PdfAppendLine("startxref");
  PdfAppendLine(PdfNumberedLine("", static_cast<long long>(tableOffset)));
  PdfAppendLine("%%EOF");
}

// Characters that make the file name unusable.
bool IsBadFileName(std::string_view name) {
  if (name.empty()) return true;
  for (unsigned char c : name)
    if (c < 32 ||
        std::string_view("\"*/:<>?\\|").find(static_cast<char>(c)) != std::string_view::npos)
      return true;
  return false;
}

// The document buffer with the page contents spliced in, as the pieces of
// the file in their order.
std::vector<std::string_view> DocumentPieces() {
  const PdfDocument& d = Pdf();
  const std::string_view buffer = d.documentBuffer;
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (const PdfSplice& splice : d.splices) {
    pieces.push_back(buffer.substr(from, splice.at - from));
    pieces.push_back(splice.bytes);
    from = splice.at;
  }
  pieces.push_back(buffer.substr(from));
  return pieces;
}

}  // namespace

void PdfFinishDocument() {
  PdfDocument& d = Pdf();
  WritePages();
  WritePageTree();
  PdfWriteFonts();
  PdfWriteImages();
  WriteResources();
  WriteInformation();
  WriteCatalog();
  WriteCrossReference();
  d.docState = 3;
  d.objectOffsets.clear();
  d.activeFont = nullptr;
  d.fontList.clear();
  d.fontFileList.clear();
  d.imageList.clear();
}

void PdfSave(const std::string& path) {
  PdfDocument& d = Pdf();
  PdfClose();
  const std::string_view name = std::string_view(path).substr(path.find_last_of("/\\") + 1);
  if (IsBadFileName(name)) {
    d.lastErrorCode = 14;
    d.lastErrorText = "Filename is not correct.";
  } else if (const AtomicWriteOutcome written = WriteFileAtomicallyOutcome(path, DocumentPieces()); !written.ok()) {
    d.lastErrorCode = 15;
    d.lastErrorText = "Can't create the file.";
    d.lastSaveError = written.error;
  }
  // The buffers keep their memory for the next document.
  d.documentBuffer.clear();
  PdfRecyclePages();
}
