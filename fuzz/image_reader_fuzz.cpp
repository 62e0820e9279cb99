// The picture reader: a picture it takes describes itself consistently (sizes,
// colour space, depth and palette the PDF image object can stand on), a JPEG
// is embedded byte for byte, and what it refuses has its error text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "image_reader.h"
#include "pdf_document.h"

namespace {

void CheckPng(std::string_view file, const PdfImageEntry& entry) {
  FUZZ_CHECK(entry.filter == "FlateDecode");
  FUZZ_CHECK(entry.pixelWidth > 0 && entry.pixelHeight > 0);
  const int depth = entry.bitsPerComponent;
  FUZZ_CHECK(depth == 1 || depth == 2 || depth == 4 || depth == 8);
  const bool indexed = entry.colorSpace == "Indexed";
  FUZZ_CHECK(indexed || entry.colorSpace == "DeviceGray" || entry.colorSpace == "DeviceRGB");
  const int colours = entry.colorSpace == "DeviceRGB" ? 3 : 1;
  FUZZ_CHECK(entry.decodeParms == "/DecodeParms <</Predictor 15 /Colors " + std::to_string(colours) +
                                      " /BitsPerComponent " + std::to_string(depth) +
                                      " /Columns " + std::to_string(entry.pixelWidth) + ">>");
  // The colour-space line names the highest palette index: at least one whole entry.
  if (indexed) FUZZ_CHECK(entry.palette.size() >= 3);
  FUZZ_CHECK(!entry.data.empty() && entry.data.size() + entry.palette.size() <= file.size());
}

void CheckJpeg(std::string_view file, const PdfImageEntry& entry) {
  FUZZ_CHECK(entry.filter == "DCTDecode");
  FUZZ_CHECK(entry.data == file);
  FUZZ_CHECK(entry.decodeParms.empty());
  FUZZ_CHECK(entry.pixelWidth > 0 && entry.pixelHeight > 0);
  FUZZ_CHECK(entry.colorSpace == "DeviceGray" || entry.colorSpace == "DeviceRGB" ||
             entry.colorSpace == "DeviceCMYK");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  PdfImageEntry entry;
  const int code = ReadImageBytes(file, entry);
  if (code == 0) CheckPng(file, entry);
  else if (code == kImageReadJpeg) CheckJpeg(file, entry);
  else FUZZ_CHECK(code >= 1 && code <= 13 && !ImageErrorText(code).empty());
  return 0;
}
