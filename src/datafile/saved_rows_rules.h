#pragma once
// How a loan data file's saved schedule is read: which rows the [grid]
// section holds by its flag and count, what a row's record must hold to be
// read, the stored dates, and the keys that keep a row's recorded payment.
// The main program loads the rows by these readings and the converter checks
// every file it writes by them, so a file the converter calls converted is
// one whose rows the program takes, all of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "date64.h"

// A section's keys and values in file order, as the file's bytes hold them.
using SectionEntries = std::vector<std::pair<std::string_view, std::string_view>>;

// A stored "%yyyy-%mm-%dd" date (the month and the day of one digit too, as
// earlier converters wrote them), blanks around it aside; Date64Invalid for
// blank text, for text that is no such date or holds anything after it, and
// for a year no date field shows (before 1601).
Date64 StoredDate(std::string_view value);
// Whether a date key's value keeps to the format: blank (no date), the old
// writers' no-date 0001-01-01, or a date StoredDate reads.
bool IsStoredDateValue(std::string_view value);

// The row a key of [grid] names when it is one a save writes ("0", "1", ...
// without leading zeros); -1 for any other key.
int64_t RowOfKey(std::string_view name);

// The ten fields of a row record between its "|"s; nothing for a record of
// fewer or more.
inline constexpr size_t RowRecordFields = 10;
using RowFields = std::array<std::string_view, RowRecordFields>;
std::optional<RowFields> SplitRowRecord(std::string_view record);
// Whether a row written with a decimal point holds its amounts as they are
// rather than in hundredths.
bool HoldsPlainAmounts(const RowFields& fields);
// Whether every field reads: a due date StoredDate takes, and a rate and
// amounts that are wholly numbers fitting their columns.
bool RowFieldsRead(const RowFields& fields);

// A key keeping a row's recorded payment, or the due date its interest runs
// to where the row shows the date it was received: its kind and the row it names.
enum class RecordedKind { None, Received, InterestPaid, DueDate };
struct RecordedKey {
  RecordedKind kind = RecordedKind::None;
  std::optional<int64_t> row;
};
RecordedKey RecordedKeyOf(std::string_view name);
// A recorded amount in whole hundredths, read as every amount of the file is
// (a sign, leading zeros and blanks around it as for the loan's amounts);
// nothing when it is not one the amount column holds, 0 or above.
std::optional<int64_t> RecordedCents(std::string_view value);

// Which rows the section holds for the flag and the count: `unreadable` when
// they are in doubt (a damaged flag or count beside rows, rows past the
// count, a row missing below it), and then the key and value that put them
// in doubt; otherwise the records of rows 0 to the last, none when the flag
// saves no rows.
struct SavedRowsLayout {
  bool saved = false;
  bool unreadable = false;
  std::string key;
  std::string value;
  std::vector<std::string_view> records;
};
SavedRowsLayout LayOutSavedRows(const SectionEntries& section, std::string_view flag, std::string_view count);

// The first value of the section that the program would not take whole:
// the key that drops the saved rows and its value. Nothing when every row
// and every recorded payment reads.
struct UnreadableRows {
  std::string key;
  std::string value;
};
std::optional<UnreadableRows> FirstUnreadableRow(const SectionEntries& section, std::string_view flag,
                                                 std::string_view count);
