#pragma once
// A type of file a file dialog offers: the caption its list shows and the
// patterns of the names it lists ("Vantorel Data (*.vnx)", {"*.vnx"}). "*.*"
// stands for every name, also one without a dot.
#include <string>
#include <vector>

struct FileType {
  std::string caption;
  std::vector<std::string> patterns;
};
