#pragma once
// One INI file in memory, with the rules of the Windows profile functions:
// names found without regard to letter case, values trimmed and freed of one
// pair of outer quotes, new keys at the end of their section, new sections at
// the end of the file. Every line keeps its own bytes and line end until it is
// edited, so a file written elsewhere changes only where we change it.
// Names and values are Windows-1252 bytes here; callers convert at the boundary.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The value a key's line holds so that it reads back as this very value: in a
// pair of double quotes when reading would take blanks off its ends or a pair
// of quotes from around it; as it is otherwise, as every file written before
// holds it.
std::string ValueReadBackWhole(std::string_view value);
// The value a key's line holds so that a pair of quotes around it, which
// reading takes off, reads back: in a further pair of double quotes then, as
// it is otherwise. Blanks at the ends of any other value are left to the
// reader's trim, as the files' layouts have them (a blank comment line is
// written " 0" and read "0").
std::string ValueQuotesKept(std::string_view value);

class IniDocument {
 public:
  static IniDocument Parse(std::string_view bytes);

  // The value of the first such key of the first such section, or nothing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  // The line of the file (1 = the first) that holds the key Find reads; nothing when missing.
  std::optional<std::size_t> LineNumber(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // The names of the keys of the first such section, in file order.
  std::vector<std::string> KeyNames(std::string_view section) const;
  // The keys of the first such section with their values as Find gives them,
  // in file order; a name may repeat, and Find answers with the first.
  std::vector<std::pair<std::string_view, std::string_view>> Entries(
      std::string_view section) const;

  // Replaces the key's value in its line or adds the key; CR and LF in the
  // value become blanks, so a value can never add lines of its own.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Set for each key in turn, with one look through the section however many
  // keys there are.
  void SetKeys(std::string_view section,
               const std::vector<std::pair<std::string, std::string>>& keys);
  // Each returns whether anything was removed.
  bool RemoveKey(std::string_view section, std::string_view key);
  bool RemoveSection(std::string_view section);

  std::string Bytes() const;

 private:
  enum class Kind { Other, Section, Key };
  struct Line {
    std::string text;  // without its line end
    std::string end;   // "\r\n", "\n" or "" for a last line without one
    Kind kind = Kind::Other;
    std::string name;  // trimmed section or key name
  };

  static Line MakeLine(std::string text, std::string end);
  static std::string_view ValueOf(const Line& line);
  // Where Set adds a key to the section [header, end): after its last line
  // that is not blank, before blank lines that set off the next.
  std::size_t AddedKeyLine(std::pair<std::size_t, std::size_t> range) const;
  // Gives the line before `index` a line end when it lacks one.
  void EndLineBefore(std::size_t index);
  // [header, end) lines of the first section of that name; nothing when missing.
  std::optional<std::pair<std::size_t, std::size_t>> SectionRange(std::string_view section) const;
  std::optional<std::size_t> KeyLine(std::size_t first, std::size_t last,
                                     std::string_view key) const;

  std::vector<Line> lines_;
};
