#include "page_alias.h"

void ReplaceAlias(std::string& content, std::string_view alias, std::string_view value) {
  std::size_t matches = 0;
  for (auto at = content.find(alias); at != std::string::npos;
       at = content.find(alias, at + alias.size()))
    ++matches;
  if (matches == 0) return;
  const std::size_t oldSize = content.size();
  if (value.size() <= alias.size()) {
    std::size_t write = 0;
    for (std::size_t read = 0; read < oldSize;) {
      if (content.compare(read, alias.size(), alias) == 0) {
        content.replace(write, value.size(), value);
        write += value.size();
        read += alias.size();
      } else {
        content[write++] = content[read++];
      }
    }
    content.resize(write);
  } else {
    content.resize(oldSize + matches * (value.size() - alias.size()));
    std::size_t write = content.size();
    for (std::size_t read = oldSize; read > 0;) {
      if (read >= alias.size() && content.compare(read - alias.size(), alias.size(), alias) == 0) {
        write -= value.size();
        content.replace(write, value.size(), value);
        read -= alias.size();
      } else {
        content[--write] = content[--read];
      }
    }
  }
}
