#pragma once
// The text forms of the loan data file's values (its sections and keys are
// the table of data_file_keys.h, its numbers those of data_file_numbers.h as
// stored_field_text.h shows them).
// The program's writer and reader share these, so a value saved here reads
// back the same wherever it is read.
#include <cstdint>
#include <string>
#include <string_view>

#include "data_file_keys.h"
#include "date64.h"
#include "schedule_grid.h"

// The version key: the program version's first two fields, and its third when
// that reads above 0 ("10.9.0.0" gives "10.9", "10.9.2.0" gives "10.9.2").
std::string VersionKeyText(std::string_view programVersion);

// --- Writing -------------------------------------------------------------
// A date field in the user's mask as "%yyyy-%mm-%dd"; "" when it holds no valid date.
std::string StorageDateValue(std::string_view fieldText);
// A comment line: its trimmed text (one blank when empty) followed by its bold flag.
std::string CommentValue(std::string_view text, std::string_view boldFlag);
// A schedule row as ten fields joined by "|".
std::string GridRowRecord(const AmortizationGrid::Row& row);

// --- Reading -------------------------------------------------------------
// A stored date (StoredDate, saved_rows_rules.h) as a date field shows it;
// "" when it is none.
std::string StoredDateShown(std::string_view value);

struct CommentLine {
  std::string text;
  std::string boldFlag;
};
CommentLine DecodeComment(std::string_view value);

// Fills `row` from a row record. False when it cannot be read: not ten
// fields, without a usable due date, with a rate or an amount that is not a
// number, or one that does not fit its column (cutting digits from it would
// show another schedule than the one saved).
bool DecodeGridRow(std::string_view record, AmortizationGrid::Row& row);

