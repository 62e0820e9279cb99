#include "splash_picture.h"

#include <QFile>
#include <QIODevice>

#include <csetjmp>
#include <cstdint>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jmorecfg.h>
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the decoder, which gives up on the picture.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }

void Quiet(j_common_ptr) {}

// Kept free of objects with destructors, since a failure jumps out of it.
bool DecodeInto(const QByteArray& bytes, QImage& image) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpBack;
  error.manager.output_message = Quiet;
  if (setjmp(error.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // A few bytes of header can claim a picture of gigabytes: what passes Qt's own
  // readers' limit (256 MiB) is refused before anything is reserved for it. The
  // check comes before start_decompress, since a progressive picture's whole
  // coefficient buffer is reserved there; libjpeg's own budget catches what the
  // frame size does not tell (it has no disk to spill to, so it gives up).
  constexpr std::uint64_t kLargestPictureBytes = 256ull << 20;
  if (std::uint64_t{info.image_width} * info.image_height * 3 > kLargestPictureBytes) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.mem->max_memory_to_use = static_cast<long>(4 * kLargestPictureBytes);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
  if (image.isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
  QImage image;
  if (bytes.isEmpty() || !DecodeInto(bytes, image)) return QImage();
  return image;
}

QImage SplashPicture() {
  QFile file(":/vuruza/splash.jpg");
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return DecodeJpeg(file.readAll());
}
