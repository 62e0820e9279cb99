#pragma once
// Validates a JPEG or PNG file's bytes and fills the entry's image fields.
#include <string_view>

#include "pdf_document.h"

// Returns the writer's error code: 0 for a PNG read, kImageReadJpeg for a
// JPEG read (which leaves an earlier error in place), 1 to 13 for a failure.
constexpr int kImageReadJpeg = -1;
int ReadImageBytes(std::string_view file, PdfImageEntry& entry);

// The texts of the image error codes that name no path (1 to 6, 12, 13).
std::string_view ImageErrorText(int code);
