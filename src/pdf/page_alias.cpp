#include "page_alias.h"

#include <algorithm>
#include <cstddef>

// The matches are found with find (most pages have one, in the footer) and
// the text between them moves in blocks, in place.
void ReplaceAlias(std::string& content, std::string_view alias, std::string_view value) {
  std::size_t matches = 0;
  for (auto at = content.find(alias); at != std::string::npos;
       at = content.find(alias, at + alias.size()))
    ++matches;
  if (matches == 0) return;
  const std::size_t oldSize = content.size();
  if (value.size() <= alias.size()) {
    // Front to back: what is written never passes what is still to be read.
    std::size_t read = content.find(alias);
    std::size_t write = read;
    while (read != std::string::npos) {
      std::copy(value.begin(), value.end(), content.begin() + write);
      write += value.size();
      read += alias.size();
      const std::size_t next = content.find(alias, read);
      const std::size_t end = next == std::string::npos ? oldSize : next;
      std::copy(content.begin() + read, content.begin() + end, content.begin() + write);
      write += end - read;
      read = next;
    }
    content.resize(write);
  } else {
    // Back to front into the grown string, for the same reason.
    content.resize(oldSize + matches * (value.size() - alias.size()));
    std::size_t write = content.size();
    std::size_t end = oldSize;
    for (std::size_t m = 0; m < matches; ++m) {
      const std::size_t at = content.rfind(alias, end - alias.size());
      const std::size_t tail = end - (at + alias.size());
      std::copy_backward(content.begin() + at + alias.size(), content.begin() + end,
                         content.begin() + write);
      write -= tail + value.size();
      std::copy(value.begin(), value.end(), content.begin() + write);
      end = at;
    }
  }
}
