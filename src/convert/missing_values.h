#pragma once
// What an old data file lacked, gathered while it is translated, and the note
// the log gives its converted file: every key that was missing, by section
// where a whole section was, the schedule rows that were written empty or cut
// short, how many rows were read whole and which were left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MissingValues {
 public:
  // A key of `section` was read, from the old file or (`missing`) from past
  // its end or its gaps, and so read as empty.
  void Key(std::string_view section, std::string_view key, bool missing);
  // The old file holds the section, whichever of its keys it lacks: the
  // note never calls it missing as a whole.
  void SectionInFile(std::string_view section);
  // Numbered items that were missing: schedule rows ("row") or header lines
  // ("header line"), `first` to `last`; neighbouring numbers are named as one range.
  void Numbered(std::string_view section, std::string_view noun, std::int64_t first, std::int64_t last);
  // A schedule row that holds fewer fields than a row has: the rest read as empty.
  void HalfRow(std::int64_t row, std::size_t fields, std::size_t of);
  // The saved-schedule flag announced rows, but neither its count nor the
  // file held any: the file is written with no saved schedule.
  void FlagWithoutRows() { flagWithoutRows_ = true; }
  // `rows` saved schedule rows the file holds are left out, as the program
  // would show none of them, because of `why` ("the saved-schedule flag
  // [grid] gsave is empty").
  void RowsLeftOut(std::int64_t rows, std::string why);
  // The line-by-line file ran out before this line (1 = the first).
  void EndedBefore(std::size_t line) { endedBefore_ = line; }
  // The saved schedule: rows read whole (all their fields there), rows written
  // to the new file (the first ones; the rest of the rows the old last row
  // index announced are left out).
  void Rows(std::int64_t whole, std::int64_t written, std::int64_t announced);

  bool Whole() const;
  // "" for a whole file; otherwise the log's note, e.g. "incomplete file:
  // missing and read as empty: [input] name, lndt; 0 schedule rows written".
  std::string Note() const;

 private:
  struct Range {
    std::string noun;
    std::int64_t first = 0;
    std::int64_t last = 0;
  };
  struct Section {
    std::string name;
    std::vector<std::string> missing;
    std::vector<Range> ranges;
    bool anyPresent = false;  // a key of it, or the section itself, is in the file
  };
  Section& SectionNamed(std::string_view name);

  std::vector<Section> sections_;  // in the order they were first read
  std::vector<std::string> halfRows_;
  std::size_t endedBefore_ = 0;
  bool flagWithoutRows_ = false;
  std::int64_t rowsLeftOut_ = 0;
  std::string rowsLeftOutWhy_;
  std::int64_t rowsWhole_ = 0;
  std::int64_t rowsWritten_ = 0;
  std::int64_t rowsAnnounced_ = 0;
};
