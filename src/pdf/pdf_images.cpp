// Placing pictures and writing each one once as an image object.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "image_reader.h"
#include "pdf.h"
#include "pdf_document.h"
#include "pdf_number.h"

namespace {

void Fail(int code, std::string text) {
  Pdf().lastErrorCode = code;
  Pdf().lastErrorText = std::move(text);
}

// Reads and validates the file into the entry; false when it cannot be used.
bool ReadImageFile(PdfImageEntry& entry) {
  std::ifstream in(entry.path, std::ios::binary);
  if (!in) {
    Fail(8, "Can't open image file : " + entry.path + ".");
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Fail(9, "Problem reading image file in memory : " + entry.path + ".");
    return false;
  }
  const int code = ReadImageBytes(bytes, entry);
  if (code == kImageReadJpeg) return true;
  if (code == 0) {
    Pdf().lastErrorCode = 0;
    return true;
  }
  Fail(code, std::string(ImageErrorText(code)));
  return false;
}

}  // namespace

void PdfImage(const std::string& path, float x, float y, float w, float h) {
  PdfDocument& d = Pdf();
  auto found = std::find_if(d.imageList.begin(), d.imageList.end(),
                            [&](const PdfImageEntry& entry) { return entry.path == path; });
  if (found == d.imageList.end()) {
    PdfImageEntry entry;
    entry.number = static_cast<int>(d.imageList.size()) + 1;
    entry.path = path;
    if (!ReadImageFile(entry)) return;
    d.imageList.push_back(std::move(entry));
    found = d.imageList.end() - 1;
  }
  const PdfImageEntry& image = *found;
  const float k = d.scale;
  const auto pixelWidth = static_cast<float>(image.pixelWidth);
  const auto pixelHeight = static_cast<float>(image.pixelHeight);
  if (w == 0 && h == 0) {
    w = pixelWidth / k;
    h = pixelHeight / k;
  }
  if (w == 0) w = h * pixelWidth / pixelHeight;
  if (h == 0) h = w * pixelHeight / pixelWidth;

  std::string line = "q ";
  PdfAppendN2(line, w * k);
  line += " 0 0 ";
  PdfAppendN2(line, h * k);
  line += ' ';
  PdfAppendN2(line, x * k);
  line += ' ';
  PdfAppendN2(line, (d.height - (y + h)) * k);
  line += " cm /I";
  PdfAppendInt(line, image.number);
  line += " Do Q";
  PdfAppendLine(line);
}

void PdfWriteImages() {
  PdfDocument& d = Pdf();
  for (PdfImageEntry& image : d.imageList) {
    PdfStartObject();
    image.objectNumber = d.objectCount;
    PdfAppendLine("<</Type /XObject");
    PdfAppendLine("/Subtype /Image");
    PdfAppendLine(PdfNumberedLine("/Width ", image.pixelWidth));
    PdfAppendLine(PdfNumberedLine("/Height ", image.pixelHeight));
    if (image.colorSpace == "Indexed") {
      PdfAppendLine(PdfNumberedLine("/ColorSpace [/Indexed /DeviceRGB ",
                                    static_cast<long long>(image.palette.size() / 3) - 1, " ") +
                    PdfNumberedLine("", d.objectCount + 1, " 0 R]"));
    } else {
      PdfAppendLine("/ColorSpace /" + image.colorSpace);
      if (image.colorSpace == "DeviceCMYK") PdfAppendLine("/Decode [1 0 1 0 1 0 1 0]");
    }
    PdfAppendLine(PdfNumberedLine("/BitsPerComponent ", image.bitsPerComponent));
    PdfAppendLine("/Filter /" + image.filter);
    if (!image.decodeParms.empty()) PdfAppendLine(image.decodeParms);
    PdfAppendLine(PdfNumberedLine("/Length ", static_cast<long long>(image.data.size()), ">>"));
    PdfWriteStream(image.data);
    PdfAppendLine("endobj");
    if (image.colorSpace == "Indexed") {
      PdfStartObject();
      PdfAppendLine(
          PdfNumberedLine("<</Length ", static_cast<long long>(image.palette.size()), ">>"));
      PdfWriteStream(image.palette);
      PdfAppendLine("endobj");
    }
    std::string().swap(image.palette);
    std::string().swap(image.data);
  }
}
