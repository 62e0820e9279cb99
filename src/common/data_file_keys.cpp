#include "data_file_keys.h"

std::string DataFileSkeleton(std::string_view notes) {
  std::string text =
      "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
      "; (unless you've received instructions from Tech Support to do so)\r\n";
  text.append(notes);
  for (const char* section : datafile::Sections) text.append(" \r\n[").append(section).append("]\r\n");
  return text;
}
