#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>

#include <zconf.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include "image_reader.h"
#include "made_jpeg.h"
#include "pdf.h"
#include "pdf_document.h"
#include "pdf_test_support.h"
#include "test_prerequisites.h"

using namespace pdftest;

namespace {

std::string BigEndian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return BigEndian32(static_cast<std::uint32_t>(data.size())) + body +
         BigEndian32(static_cast<std::uint32_t>(crc));
}

struct PngShape {
  std::uint32_t width = 4, height = 3;
  int depth = 8;
  int colorType = 2;
  int compression = 0, filter = 0, interlace = 0;
  int paletteColours = 0;
  bool withPalette = true;
  int paletteBytes = -1;  // the palette cut to this many bytes
};

// A PNG with filter byte 0 rows, made with zlib.
std::string MakePng(const PngShape& shape) {
  std::string header = BigEndian32(shape.width) + BigEndian32(shape.height);
  header += {static_cast<char>(shape.depth), static_cast<char>(shape.colorType),
             static_cast<char>(shape.compression), static_cast<char>(shape.filter),
             static_cast<char>(shape.interlace)};
  const int channels = shape.colorType == 2   ? 3
                       : shape.colorType == 6 ? 4
                       : shape.colorType == 4 ? 2
                                             : 1;
  const std::size_t rowBytes = (shape.width * channels * shape.depth + 7) / 8;
  std::string raw;
  for (std::uint32_t y = 0; y < shape.height; ++y) {
    raw += '\0';
    for (std::size_t i = 0; i < rowBytes; ++i) raw += static_cast<char>((i * 37 + y * 91) % 256);
  }
  std::string packed(compressBound(raw.size()), '\0');
  uLongf packedSize = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
           reinterpret_cast<const Bytef*>(raw.data()), raw.size());
  packed.resize(packedSize);

  std::string png("\x89PNG\r\n\x1A\n", 8);
  png += Chunk("IHDR", header);
  png += Chunk("tEXt", std::string("Comment\0test", 12));
  if (shape.colorType == 3 && shape.withPalette) {
    std::string palette;
    for (int i = 0; i < shape.paletteColours; ++i)
      palette +=
          {static_cast<char>(i * 16), static_cast<char>(255 - i * 16), static_cast<char>(128)};
    if (shape.paletteBytes >= 0) palette.resize(static_cast<std::size_t>(shape.paletteBytes));
    png += Chunk("PLTE", palette);
  }
  // Two IDAT chunks: the data is joined.
  const auto half = packed.size() / 2;
  png += Chunk("IDAT", packed.substr(0, half));
  png += Chunk("IDAT", packed.substr(half));
  png += Chunk("IEND", "");
  return png;
}

class ImagesTest : public PdfTest {
 protected:
  std::string File(const std::string& name, const std::string& bytes) {
    WriteFile(Path(name), bytes);
    return Path(name);
  }
};

TEST_F(ImagesTest, ReadingGivesTheWritersErrorCodes) {
  struct Case {
    const char* name;
    std::string bytes;
    int code;  // -1: a JPEG read, which keeps the earlier code
  };
  std::string exif = MakeJpeg(8, 8, 3);
  exif[3] = '\xE1';
  std::string noIhdr = MakePng({});
  noIhdr.replace(12, 4, "IHDX");
  const Case cases[] = {
      {"baseline jpeg", MakeJpeg(8, 8, 3), kImageReadJpeg},
      {"grey jpeg", MakeJpeg(8, 8, 1), kImageReadJpeg},
      {"cmyk jpeg", MakeJpeg(8, 8, 4), kImageReadJpeg},
      {"no JFIF segment first", exif, 13},
      {"progressive jpeg", MakeJpeg(8, 8, 3, true), 13},
      {"rgb png", MakePng({}), 0},
      {"grey png", MakePng({.colorType = 0}), 0},
      {"indexed png", MakePng({.depth = 4, .colorType = 3, .paletteColours = 16}), 0},
      {"16-bit png", MakePng({.depth = 16}), 1},
      {"grey and alpha png", MakePng({.colorType = 4}), 2},
      {"rgba png", MakePng({.colorType = 6}), 2},
      {"compression method", MakePng({.compression = 1}), 3},
      {"filter method", MakePng({.filter = 1}), 4},
      {"interlaced png", MakePng({.interlace = 1}), 5},
      {"indexed without palette", MakePng({.colorType = 3, .withPalette = false}), 6},
      {"no IHDR", noIhdr, 12},
      {"text file", "hello, world", 13},
      {"empty file", "", 13},
  };
  for (const Case& c : cases) {
    PdfImageEntry entry;
    EXPECT_EQ(ReadImageBytes(c.bytes, entry), c.code) << c.name;
  }
}

// Only the depths a sample can have, and a palette of at least one colour:
// anything else would give the PDF an image no viewer can take apart, or an
// indexed colour space with no highest index.
TEST_F(ImagesTest, UnusableDepthsAndPalettesAreRefused) {
  const struct {
    const char* name;
    PngShape shape;
    int code;
  } cases[] = {
      {"grey depth 0", {.depth = 0, .colorType = 0}, 12},
      {"grey depth 3", {.depth = 3, .colorType = 0}, 12},
      {"grey depth 5", {.depth = 5, .colorType = 0}, 12},
      {"rgb depth 7", {.depth = 7}, 12},
      {"indexed depth 0", {.depth = 0, .colorType = 3, .paletteColours = 2}, 12},
      {"indexed depth 6", {.depth = 6, .colorType = 3, .paletteColours = 2}, 12},
      {"palette of 2 bytes", {.depth = 8, .colorType = 3, .paletteColours = 1, .paletteBytes = 2}, 6},
      {"palette of 1 byte", {.depth = 8, .colorType = 3, .paletteColours = 1, .paletteBytes = 1}, 6},
      {"palette of one colour", {.depth = 1, .colorType = 3, .paletteColours = 1}, 0},
      {"grey depth 1", {.depth = 1, .colorType = 0}, 0},
      {"grey depth 2", {.depth = 2, .colorType = 0}, 0},
  };
  for (const auto& c : cases) {
    PdfImageEntry entry;
    EXPECT_EQ(ReadImageBytes(MakePng(c.shape), entry), c.code) << c.name;
  }

  PdfCreate("P", "mm", "");
  PdfAddPageDefault();
  PdfImage(File("short.png", MakePng({.colorType = 3, .paletteColours = 1, .paletteBytes = 2})),
           0, 0, 10, 10);
  EXPECT_EQ(PdfLastErrorCode(), 6);
  const std::string file = Save("short.pdf");
  EXPECT_EQ(file.find("/Indexed"), std::string::npos);
}

// Damaged files: every prefix of a good file is refused or read, never read past.
TEST_F(ImagesTest, TruncatedFilesNeverReadPastTheirData) {
  const std::string jpeg = MakeJpeg(16, 16, 3);
  const std::string png = MakePng({.depth = 4, .colorType = 3, .paletteColours = 16});
  for (std::size_t length = 0; length < png.size(); ++length) {
    PdfImageEntry entry;
    // A cut inside the chunks is caught; only the last chunk's loss leaves all the data.
    const int code = ReadImageBytes(std::string(png, 0, length), entry);
    EXPECT_TRUE(code == 12 || code == 13) << length << " -> " << code;
  }
  for (std::size_t length = 0; length < jpeg.size(); ++length) {
    PdfImageEntry entry;
    const std::string cut(jpeg, 0, length);
    const int code = ReadImageBytes(cut, entry);
    EXPECT_TRUE(code == 13 || code == kImageReadJpeg) << length << " -> " << code;
    if (code == kImageReadJpeg) {
      EXPECT_EQ(entry.data, cut);
    }
  }
}

TEST_F(ImagesTest, FailuresLeaveTheirCodeAndDrawNothing) {
  PdfCreate("P", "mm", "");
  PdfAddPageDefault();
  const std::string missing = Path("missing.jpg");
  PdfImage(missing, 0, 0, 10, 10);
  EXPECT_EQ(PdfLastErrorCode(), 8);
  EXPECT_EQ(PdfLastErrorText(), "Can't open image file : " + missing + ".");
  PdfImage(File("alpha.png", MakePng({.colorType = 6})), 0, 0, 10, 10);
  EXPECT_EQ(PdfLastErrorCode(), 2);
  EXPECT_EQ(PdfLastErrorText(), "Alpha channel PNG not supported.");
  PdfImage(File("good.jpg", MakeJpeg(8, 8, 3)), 0, 0, 10, 10);  // keeps the earlier error
  EXPECT_EQ(PdfLastErrorCode(), 2);
  // The same path is tried again once the file is there.
  WriteFile(missing, MakeJpeg(8, 8, 1));
  PdfImage(missing, 0, 0, 10, 10);
  PdfImage(File("grey.png", MakePng({.colorType = 0})), 0, 0, 10, 10);
  EXPECT_EQ(PdfLastErrorCode(), 0);
  EXPECT_EQ(PdfLastErrorText(), "Alpha channel PNG not supported.");
  const std::string content = PageContent(Save(), 1);
  EXPECT_EQ(Count(content, " Do Q"), 3);
  EXPECT_NE(content.find("/I3 Do Q"), std::string::npos);
}

TEST_F(ImagesTest, PlacementSizesAndPositions) {
  const std::string jpeg = File("page.jpg", MakeJpeg(612, 792, 3));
  PdfCreate("P", "pt", "612,792");
  PdfAddPageDefault();
  PdfImage(jpeg, 0, 0, 0, 0);  // one pixel per point, top-left corner
  PdfImage(jpeg, 10, 20, 100, 0);
  PdfImage(jpeg, 10, 20, 0, 79.2f);
  const auto lines = Lines(PageContent(Save(), 1));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "q 612.00 0 0 792.00 0.00 0.00 cm /I1 Do Q");
  EXPECT_EQ(lines[3], "q 100.00 0 0 129.41 10.00 642.59 cm /I1 Do Q");
  EXPECT_EQ(lines[4], "q 61.20 0 0 79.20 10.00 692.80 cm /I1 Do Q");
}

TEST_F(ImagesTest, OnePictureOnSeveralPagesIsStoredOnce) {
  const std::string jpeg = File("background.jpg", MakeJpeg(40, 30, 3));
  PdfCreate("P", "mm", "");
  for (int page = 0; page < 3; ++page) {
    PdfAddPageDefault();
    PdfImage(jpeg, 10, 10, 50, 0);
  }
  const std::string file = Save("three.pdf");
  EXPECT_EQ(Count(file, "/Subtype /Image"), 1);
  EXPECT_EQ(Count(file, "/I1 Do Q"), 3);
  EXPECT_NE(file.find("/XObject <<\n/I1 9 0 R\n>>"), std::string::npos);
  ExpectQpdfPasses("three.pdf");
}

TEST_F(ImagesTest, ImageObjectsDescribeTheirColours) {
  PdfCreate("P", "mm", "");
  PdfAddPageDefault();
  PdfImage(File("photo.jpg", MakeJpeg(64, 48, 3)), 10, 10, 60, 0);
  PdfImage(
      File("indexed.png",
           MakePng({.width = 32, .height = 32, .depth = 4, .colorType = 3, .paletteColours = 16})),
      80, 10, 40, 0);
  PdfImage(File("grey.png", MakePng({.width = 32, .height = 16, .colorType = 0})), 10, 70, 60, 0);
  PdfImage(File("rgb.png", MakePng({.width = 16, .height = 16})), 80, 70, 40, 0);
  PdfImage(File("cmyk.jpg", MakeJpeg(16, 16, 4)), 10, 140, 30, 0);
  const std::string file = Save("images.pdf");

  EXPECT_NE(file.find("/ColorSpace /DeviceRGB\n/BitsPerComponent 8\n/Filter /DCTDecode\n"),
            std::string::npos);
  std::smatch indexed;
  ASSERT_TRUE(std::regex_search(
      file, indexed,
      std::regex(R"((\d+) 0 obj\n<</Type /XObject\n/Subtype /Image\n/Width 32\n)"
                 R"(/Height 32\n/ColorSpace \[/Indexed /DeviceRGB 15 (\d+) 0 R\])")));
  EXPECT_EQ(std::stoi(indexed[2]), std::stoi(indexed[1]) + 1);
  EXPECT_NE(file.find("<</Length 48>>\nstream\n"), std::string::npos);  // the palette
  EXPECT_NE(file.find("/DecodeParms <</Predictor 15 /Colors 1 /BitsPerComponent 4 /Columns 32>>"),
            std::string::npos);
  EXPECT_NE(file.find("/ColorSpace /DeviceGray\n/BitsPerComponent 8\n/Filter /FlateDecode\n"
                      "/DecodeParms <</Predictor 15 /Colors 1 /BitsPerComponent 8 /Columns 32>>"),
            std::string::npos);
  EXPECT_NE(file.find("/Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 16>>"),
            std::string::npos);
  EXPECT_NE(file.find("/ColorSpace /DeviceCMYK\n/Decode [1 0 1 0 1 0 1 0]\n"), std::string::npos);
  EXPECT_NE(file.find("/ImageB /ImageC /ImageI"), std::string::npos);
  ExpectQpdfPasses("images.pdf");
  REQUIRE_TOOL("pdftoppm");
  const CommandResult render =
      RunCommand("pdftoppm -r 20 '" + Path("images.pdf") + "' '" + Path("page") + "'");
  EXPECT_EQ(render.status, 0);
  EXPECT_EQ(render.output, "");  // the viewer decodes every picture without complaint
}

}  // namespace
