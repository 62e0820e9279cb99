#include "missing_values.h"

#include <utility>

namespace {

std::string RangeText(const std::string& noun, std::int64_t first, std::int64_t last) {
  if (first == last) return noun + " " + std::to_string(first);
  return noun + "s " + std::to_string(first) + " to " + std::to_string(last);
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace

MissingValues::Section& MissingValues::SectionNamed(std::string_view name) {
  for (Section& section : sections_)
    if (section.name == name) return section;
  sections_.push_back({std::string(name), {}, {}, false});
  return sections_.back();
}

void MissingValues::Key(std::string_view section, std::string_view key, bool missing) {
  Section& named = SectionNamed(section);
  if (missing) named.missing.emplace_back(key);
  else named.anyPresent = true;
}

void MissingValues::SectionInFile(std::string_view section) { SectionNamed(section).anyPresent = true; }

void MissingValues::RowsLeftOut(std::int64_t rows, std::string why) {
  rowsLeftOut_ = rows;
  rowsLeftOutWhy_ = std::move(why);
}

void MissingValues::Numbered(std::string_view section, std::string_view noun, std::int64_t first,
                             std::int64_t last) {
  if (last < first) return;
  Section& named = SectionNamed(section);
  if (!named.ranges.empty() && named.ranges.back().noun == noun && named.ranges.back().last + 1 == first) {
    named.ranges.back().last = last;
    return;
  }
  named.ranges.push_back({std::string(noun), first, last});
}

void MissingValues::HalfRow(std::int64_t row, std::size_t fields, std::size_t of) {
  halfRows_.push_back("row " + std::to_string(row) + " cut short (" + std::to_string(fields) + " of its " +
                      std::to_string(of) + " fields, the rest read as empty)");
}

void MissingValues::Rows(std::int64_t whole, std::int64_t written, std::int64_t announced) {
  rowsWhole_ = whole;
  rowsWritten_ = written;
  rowsAnnounced_ = announced;
}

bool MissingValues::Whole() const {
  if (endedBefore_ != 0 || !halfRows_.empty() || flagWithoutRows_ || rowsLeftOut_ > 0) return false;
  for (const Section& section : sections_)
    if (!section.missing.empty() || !section.ranges.empty()) return false;
  return true;
}

std::string MissingValues::Note() const {
  if (Whole()) return "";
  std::vector<std::string> clauses;
  if (endedBefore_ != 0) clauses.push_back("file ended before line " + std::to_string(endedBefore_));
  std::vector<std::string> partial;
  std::vector<std::string> whole;
  for (const Section& section : sections_) {
    if (section.missing.empty() && section.ranges.empty()) continue;
    if (!section.anyPresent && section.ranges.empty()) {
      whole.push_back("[" + section.name + "]");
      continue;
    }
    std::vector<std::string> names = section.missing;
    for (const Range& range : section.ranges) names.push_back(RangeText(range.noun, range.first, range.last));
    partial.push_back("[" + section.name + "] " + Joined(names, ", "));
  }
  if (!whole.empty())
    partial.push_back((whole.size() == 1 ? "the whole section " : "the whole sections ") + Joined(whole, ", "));
  if (!partial.empty()) clauses.push_back("missing and read as empty: " + Joined(partial, "; "));
  clauses.insert(clauses.end(), halfRows_.begin(), halfRows_.end());
  if (flagWithoutRows_) clauses.push_back("saved-schedule flag set, but no rows saved");
  if (rowsLeftOut_ > 0)
    clauses.push_back(std::to_string(rowsLeftOut_) + (rowsLeftOut_ == 1 ? " saved schedule row" : " saved schedule rows") +
                      " left out: " + rowsLeftOutWhy_ + ", which the program reads as no saved schedule");
  if (rowsWhole_ >= rowsAnnounced_) {
    clauses.push_back(std::to_string(rowsWhole_) +
                      (rowsWhole_ == 1 ? " schedule row written" : " schedule rows written"));
  } else {
    clauses.push_back(std::to_string(rowsWhole_) + " of " + std::to_string(rowsAnnounced_) +
                      " schedule rows read whole");
    if (rowsWritten_ < rowsAnnounced_)
      clauses.push_back(RangeText("row", rowsWritten_, rowsAnnounced_ - 1) + " left out");
  }
  return "incomplete file: " + Joined(clauses, "; ");
}
