#pragma once
// The values of an old line-by-line file that are not in the U.S. form the old
// versions wrote them in (9,999.99 and mm/dd/yyyy): a file saved under other
// regional settings. Such a file is not converted, since its figures would come
// out wrong; the log names the first such value with its line.
#include <cstddef>
#include <string>
#include <string_view>

class NonUsValues {
 public:
  enum class Kind { Number, Date, Version };

  // A value of line `line` (1 = the first) that is not in the U.S. form.
  void Add(std::size_t line, std::string_view value, Kind kind);

  bool Any() const { return count_ != 0; }
  // "" when there is none; otherwise e.g. "line 3 holds '100.000,00', not a
  // number in the U.S. format (9,999.99); 41 more values not in the U.S. format".
  std::string Note() const;

 private:
  std::size_t count_ = 0;
  std::size_t firstLine_ = 0;
  std::string firstValue_;  // the file's Windows-1252 bytes
  Kind firstKind_ = Kind::Number;
};
