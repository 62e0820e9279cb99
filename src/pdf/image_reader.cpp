#include "image_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "pdf_number.h"

namespace {

// Every read checks its offset against the bytes there are.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  std::size_t size() const { return data_.size(); }
  bool has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  unsigned at(std::size_t offset) const { return static_cast<unsigned char>(data_[offset]); }
  unsigned be16(std::size_t offset) const { return at(offset) << 8 | at(offset + 1); }
  std::uint32_t be32(std::size_t offset) const {
    return static_cast<std::uint32_t>(be16(offset)) << 16 | be16(offset + 2);
  }
  std::string_view slice(std::size_t offset, std::size_t count) const {
    return data_.substr(offset, count);
  }

 private:
  std::string_view data_;
};

// A JPEG is taken only when it starts with the JFIF segment and has a
// baseline frame; whatever else fails ends as "not a JPEG or PNG file".
bool ReadJpeg(const Bytes& b, std::string_view file, PdfImageEntry& entry) {
  if (!b.has(0, 6) || b.at(0) != 0xFF || b.at(1) != 0xD8 || b.at(2) != 0xFF || b.at(3) != 0xE0)
    return false;
  std::uint64_t offset = 4 + b.be16(4);
  while (offset + 9 < b.size()) {
    if (b.at(offset) != 0xFF) return false;
    if (b.at(offset + 1) == 0xC0) {
      entry.bitsPerComponent = static_cast<int>(b.at(offset + 4));
      entry.pixelHeight = b.be16(offset + 5);
      entry.pixelWidth = b.be16(offset + 7);
      if (entry.pixelWidth == 0 || entry.pixelHeight == 0) return false;
      const unsigned components = b.at(offset + 9);
      entry.colorSpace = components == 1 ? "DeviceGray"
                         : components == 3 ? "DeviceRGB"
                                           : "DeviceCMYK";
      entry.filter = "DCTDecode";
      entry.decodeParms.clear();
      entry.data.assign(file);
      return true;
    }
    offset += b.be16(offset + 2) + 2;
  }
  return false;  // no baseline frame: progressive and other JPEG kinds are refused
}

int ReadPng(const Bytes& b, PdfImageEntry& entry) {
  if (!b.has(0, 33) || b.slice(12, 4) != "IHDR") return 12;
  entry.pixelWidth = b.be32(16);
  entry.pixelHeight = b.be32(20);
  const unsigned depth = b.at(24);
  if (depth > 8) return 1;
  // Samples come in 1, 2, 4 or 8 bits; another depth would describe pixels no
  // reader can take apart.
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return 12;
  int colors = 1;
  switch (b.at(25)) {
    case 0: entry.colorSpace = "DeviceGray"; break;
    case 2: entry.colorSpace = "DeviceRGB"; colors = 3; break;
    case 3: entry.colorSpace = "Indexed"; break;
    default: return 2;
  }
  entry.bitsPerComponent = static_cast<int>(depth);
  entry.decodeParms = "/DecodeParms <</Predictor 15 /Colors ";
  PdfAppendInt(entry.decodeParms, colors);
  entry.decodeParms += " /BitsPerComponent ";
  PdfAppendInt(entry.decodeParms, depth);
  entry.decodeParms += " /Columns ";
  PdfAppendInt(entry.decodeParms, entry.pixelWidth);
  entry.decodeParms += ">>";
  if (b.at(26) != 0) return 3;
  if (b.at(27) != 0) return 4;
  if (b.at(28) != 0) return 5;

  entry.palette.clear();
  entry.data.clear();
  for (std::uint64_t offset = 33;;) {
    if (!b.has(offset, 8)) return 12;
    const std::uint32_t length = b.be32(offset);
    const std::string_view type = b.slice(offset + 4, 4);
    if (!b.has(offset + 8, std::uint64_t{length} + 4)) return 12;
    if (type == "IEND" || length == 0) break;
    if (type == "PLTE") entry.palette.append(b.slice(offset + 8, length));
    if (type == "IDAT") entry.data.append(b.slice(offset + 8, length));
    offset += 12 + std::uint64_t{length};
  }
  // A palette holds whole RGB entries; less than one is none.
  if (entry.colorSpace == "Indexed" && entry.palette.size() < 3) {
    std::string().swap(entry.palette);
    std::string().swap(entry.data);
    return 6;
  }
  if (entry.data.empty() || entry.pixelWidth == 0 || entry.pixelHeight == 0) return 12;
  entry.filter = "FlateDecode";
  return 0;
}

}  // namespace

int ReadImageBytes(std::string_view file, PdfImageEntry& entry) {
  const Bytes b(file);
  if (ReadJpeg(b, file, entry)) return kImageReadJpeg;
  static constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);
  if (file.substr(0, 8) != kPngSignature) return 13;
  return ReadPng(b, entry);
}

std::string_view ImageErrorText(int code) {
  switch (code) {
    case 1: return "16-bit depth PNG not supported.";
    case 2: return "Alpha channel PNG not supported.";
    case 3: return "Unknown compression PNG method.";
    case 4: return "Unknown filter PNG method.";
    case 5: return "Interlacing PNG not supported.";
    case 6: return "Missing palette in PNG.";
    case 12: return "Incorrect PNG file.";
    case 13: return "Not a JPEG or PNG file.";
    default: return {};
  }
}
