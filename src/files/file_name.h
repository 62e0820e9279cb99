#pragma once
// A file's name as two things that must not be mixed up: its bytes, which
// open the file, and the text it is shown as (file_name_utf8.h), which a
// label or a message takes. A dialog hands back a FileName, and a caller says
// which of the two it wants.
#include <string>
#include <utility>

class FileName {
 public:
  FileName() = default;
  explicit FileName(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }
  // The name as UTF-8 text: a byte of no UTF-8 character shown as the
  // Windows-1252 character it stands for.
  std::string Shown() const;

  bool operator==(const FileName&) const = default;

 private:
  std::string bytes_;
};
