#include "old_line_file.h"

OldLineFile::OldLineFile(std::string_view content) : content_(content) {
  for (size_t i = 0; i < content.size(); ++i)
    if (content[i] == '\n' || (content[i] == '\r' && (i + 1 == content.size() || content[i + 1] != '\n')))
      ++lineCount_;
  // A last line without its line end.
  if (!content.empty() && content.back() != '\n' && content.back() != '\r') ++lineCount_;
  Next();
}

std::string_view OldLineFile::Next() {
  ++lineNumber_;
  unended_ = false;
  if (position_ >= content_.size()) {
    if (firstMissing_ == 0) firstMissing_ = lineNumber_;
    return {};
  }
  const std::string_view rest = content_.substr(position_);
  const size_t end = rest.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    position_ = content_.size();
    unended_ = true;
    return rest;
  }
  position_ += end + 1;
  if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ++position_;
  return rest.substr(0, end);
}

bool OldLineFile::RestIsBlank() const {
  return content_.find_first_not_of(" \t\r\n", position_) == std::string_view::npos;
}

int OldLineFile::Progress() const {
  if (content_.empty()) return 100;
  return static_cast<int>(static_cast<double>(position_) / static_cast<double>(content_.size()) * 100);
}
