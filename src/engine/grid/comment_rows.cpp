#include "comment_rows.h"

#include <cstddef>

#include "text_scan.h"

std::string PackCommentRows(const CommentRows& rows) {
  std::string packed;
  for (const auto& [text, flag] : rows) packed += textkit::ReplaceAll(text, "~", "-") + flag + "~";
  return packed;
}

CommentRows UnpackCommentRows(std::string_view packed) {
  CommentRows rows;
  if (textkit::Trim(packed).empty()) {
    rows.fill({" ", "0"});
    return rows;
  }
  const auto fields = textkit::SplitAt(packed, "~");
  for (size_t i = 0; i < rows.size() && i < fields.size(); ++i) {
    const std::string_view field = fields[i];
    if (field.empty()) continue;
    rows[i] = {std::string(field.substr(0, field.size() - 1)), std::string(field.substr(field.size() - 1))};
  }
  return rows;
}
