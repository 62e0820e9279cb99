#pragma once
// A data file damaged the way an editor or a copying tool leaves one: its line
// ends a carriage return alone or CR LF at random, from a fixed seed.
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text_scan.h"

// The file's lines (ended in CR LF) each ended in a lone CR or CR LF at
// random, the first in CR LF and the second in a CR alone.
inline std::string MixedLineEnds(const std::string& file) {
  std::mt19937 random(105);
  const std::vector<std::string_view> lines = textkit::SplitAt(file, "\r\n");
  std::string mixed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    mixed += lines[i];
    if (i + 1 < lines.size()) mixed += i == 1 || (i != 0 && random() % 2 == 0) ? "\r" : "\r\n";
  }
  return mixed;
}
