#include "data_file_keys.h"

#include <cstring>

size_t DataFileKeyOrder(const DataFileKey& key) {
  size_t order = 0;
  for (const DataFileKey& known : DataFileKeys) {
    if (std::strcmp(known.section, key.section) == 0 && std::strcmp(known.name, key.name) == 0) break;
    ++order;
  }
  return order;
}

std::string DataFileSkeleton(std::string_view notes) {
  std::string text =
      "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
      "; (unless you've received instructions from Tech Support to do so)\r\n";
  text.append(notes);
  for (const char* section : datafile::Sections) text.append(" \r\n[").append(section).append("]\r\n");
  return text;
}
