#include "data_file_line_ends.h"

bool LinesEndInCrAlone(std::string_view bytes) {
  return bytes.find('\r') != std::string_view::npos && bytes.find('\n') == std::string_view::npos;
}
