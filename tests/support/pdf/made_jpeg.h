#pragma once
// JPEG files made by libjpeg, for the tests that read pictures: by default a
// pattern that changes along each row and down the rows, so that a picture
// drawn scaled, cut or turned shows it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jmorecfg.h>
#include <jpeglib.h>

namespace pdftest {

// A sample's value from its place in the row (samples, not pixels) and the row's number.
using JpegFill = std::function<unsigned char(std::size_t sample, unsigned row)>;

inline unsigned char JpegPattern(std::size_t sample, unsigned row) {
  return static_cast<unsigned char>((sample * 7 + row * 3) % 256);
}

// A JPEG of 1 (grey), 3 (RGB) or 4 (CMYK) components, baseline or progressive;
// JFIF first unless the colour space forbids it.
inline std::string MakeJpeg(int width, int height, int components, bool progressive = false,
                            const JpegFill& fill = JpegPattern) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = width;
  cinfo.image_height = height;
  cinfo.input_components = components;
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  if (components == 4) cinfo.write_JFIF_header = TRUE;
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * components);
  while (cinfo.next_scanline < cinfo.image_height) {
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = fill(i, cinfo.next_scanline);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::string jpeg(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return jpeg;
}

}  // namespace pdftest
