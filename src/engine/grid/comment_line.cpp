#include "comment_line.h"

#include <cstddef>

#include "text_scan.h"

std::string OneLineComment(std::string_view text) {
  static constexpr std::string_view kParagraph = "\xE2\x80\xA9";
  static constexpr std::string_view kLine = "\xE2\x80\xA8";
  std::string line;
  line.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("\r\n")) {
      line += ' ';
      pos += 2;
    } else if (rest.front() == '\r' || rest.front() == '\n') {
      line += ' ';
      ++pos;
    } else if (rest.starts_with(kParagraph) || rest.starts_with(kLine)) {
      line += ' ';
      pos += kParagraph.size();
    } else {
      line += rest.front();
      ++pos;
    }
  }
  return line;
}

std::string LeftCommentText(std::string_view text) { return std::string(textkit::Trim(OneLineComment(text))); }
