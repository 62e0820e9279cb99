#include "data_file_line_ends.h"

std::size_t FirstLineEndedByCrAlone(std::string_view bytes) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++line;
    } else if (bytes[i] == '\r') {
      if (i + 1 == bytes.size() || bytes[i + 1] != '\n') return line;
      ++i;
      ++line;
    }
  }
  return 0;
}

std::string LineEndsFault(std::string_view bytes) {
  const std::size_t line = FirstLineEndedByCrAlone(bytes);
  if (line == 0) return "";
  if (bytes.find('\n') == std::string_view::npos) return "lines end in a carriage return (CR) alone";
  return "line ends are mixed: line " + std::to_string(line) + " ends in a carriage return (CR) alone";
}

std::string WithEveryCrALineEnd(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text += bytes[i];
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) text += '\n';
  }
  return text;
}
