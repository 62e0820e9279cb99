// The splash's JPEG decoder: any bytes give a picture or none; a picture it
// gives is RGB, and when the PDF writer's reader takes the same bytes as a
// baseline JPEG, both see the same size.
#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "image_reader.h"
#include "pdf_document.h"
#include "splash_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QImage image =
      DecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (image.isNull()) return 0;
  FUZZ_CHECK(image.format() == QImage::Format_RGB888 && image.width() > 0 && image.height() > 0);
  PdfImageEntry entry;
  if (ReadImageBytes(std::string_view(reinterpret_cast<const char*>(data), size), entry) == kImageReadJpeg)
    FUZZ_CHECK(entry.pixelWidth == static_cast<std::uint32_t>(image.width()) &&
               entry.pixelHeight == static_cast<std::uint32_t>(image.height()));
  return 0;
}
