#include "listed_names.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kElision = "...";
constexpr std::size_t kElisionWidth = 3;

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The first `count` characters of the text.
std::string Head(const std::string& text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at)
    if (StartsCharacter(text[at]) && characters++ == count) return text.substr(0, at);
  return text;
}

// The last `count` characters of the text.
std::string Tail(const std::string& text, std::size_t count) {
  if (count == 0) return "";
  std::size_t characters = 0;
  for (std::size_t at = text.size(); at-- > 0;)
    if (StartsCharacter(text[at]) && ++characters == count) return text.substr(at);
  return text;
}

// The folder's first and last whole folders that fit in `room` characters
// around "/...", the last ones first; "" when not one of them fits.
std::string WholeFoldersAround(const std::string& folder, std::size_t room) {
  constexpr std::size_t kGap = 1 + kElisionWidth;  // "/..."
  if (room <= kGap) return "";
  room -= kGap;
  std::size_t tailAt = folder.size();  // the tail is folder.substr(tailAt), each part with its "/"
  for (std::size_t at = folder.rfind('/'); at != std::string::npos && at > 0; at = folder.rfind('/', at - 1)) {
    if (CharacterCount(folder.substr(at)) > room - room / 2) break;
    tailAt = at;
  }
  std::size_t headEnd = 0;  // the head is folder.substr(0, headEnd), without its last "/"
  const std::size_t tailWidth = CharacterCount(folder.substr(tailAt));
  for (std::size_t at = folder.find('/', 1); at != std::string::npos && at < tailAt; at = folder.find('/', at + 1)) {
    if (CharacterCount(folder.substr(0, at)) + tailWidth > room) break;
    headEnd = at;
  }
  if (headEnd == 0 && tailAt == folder.size()) return "";
  return folder.substr(0, headEnd) + "/" + kElision + folder.substr(tailAt);
}

std::string Shortened(const std::string& name, std::size_t width) {
  if (CharacterCount(name) <= width) return name;
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos || slash == 0) return name;
  const std::string folder = name.substr(0, slash);
  const std::string file = name.substr(slash);  // with its "/"
  const std::size_t fileWidth = CharacterCount(file);
  if (fileWidth + kElisionWidth >= width) return kElision + file;
  // The folder keeps its first and last folders whole where they fit, else its
  // first and last characters, half the room each.
  const std::size_t room = width - kElisionWidth - fileWidth;
  if (std::string around = WholeFoldersAround(folder, width - fileWidth); !around.empty()) return around + file;
  return Head(folder, room - room / 2) + kElision + Tail(folder, room / 2) + file;
}

}  // namespace

std::size_t CharacterCount(const std::string& text) {
  std::size_t characters = 0;
  for (const char c : text) characters += StartsCharacter(c) ? 1 : 0;
  return characters;
}

std::vector<std::string> ListedNames(const std::vector<std::string>& names, std::size_t width) {
  std::vector<std::string> shown;
  shown.reserve(names.size());
  for (const std::string& name : names) shown.push_back(Shortened(name, width));
  // A shortened name that reads like another entry's is shown whole; a whole
  // name may in turn read like a shortened one, so this goes on until none do.
  for (bool changed = true; changed;) {
    changed = false;
    std::map<std::string, std::vector<std::size_t>> readers;
    for (std::size_t i = 0; i < names.size(); ++i) readers[shown[i]].push_back(i);
    for (const auto& [text, entries] : readers) {
      for (const std::size_t i : entries) {
        const bool alike = std::any_of(entries.begin(), entries.end(),
                                       [&](std::size_t other) { return names[other] != names[i]; });
        if (alike && shown[i] != names[i]) {
          shown[i] = names[i];
          changed = true;
        }
      }
    }
  }
  return shown;
}
