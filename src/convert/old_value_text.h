#pragma once
// The value rules of the old data files: their quoting, their numbers and their
// two date forms, and the version-10 texts they become. Texts are the files'
// Windows-1252 bytes; every rule here is plain ASCII work, so the bytes of
// names and comments pass through untouched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_file_keys.h"

// One leading and one trailing double quote removed, each where present. A
// closing quote may have blanks and tabs after it, as the last value of a
// line whose end gained blanks has: they go with the quote (the old
// programs' parse read such a value as it stands in its quotes).
std::string_view QuoteStripped(std::string_view value);

// The whole number the text begins with: blanks and tabs, one sign, digits;
// 0 when no digit stands there. Capped far below overflow.
int64_t WholeNumberValue(std::string_view text);

// The saved-schedule flag as the version-10 file holds it: the absolute value
// of the old whole number ("-1" gives "1"), blank reading as "0". Text that is
// no whole number, blanks aside ("abc", "1x"), says nothing of whether rows were
// saved: it is kept, trimmed, for the file's check to name.
std::string SavedFlagText(std::string_view text);

// A number as the old files hold it, in the U.S. form whatever the locale the
// converter runs under: blanks and tabs around, one sign, the digits either
// ungrouped or grouped in threes by "," (1,234,567), then "." and the decimals.
// Given back plain, as the data file's encoders take it: "1,234.50" gives
// "1234.50", a blank text "0". Anything else has no value: a "," after the ".",
// groups of other than three digits, letters, a second point.
std::optional<std::string> UsNumberText(std::string_view text);

// Such a number (plain) as the version-10 file stores a value of `encoding`
// (Cents or Rate), rounded to the nearest unit, halves away from zero: the old
// program wrote its values rounded. Signs are kept.
std::string StoredOldNumber(std::string_view number, DataFileEncoding encoding);
// The same for the loan's terms, which are never below 0: "0" for anything not above it.
std::string StoredTermNumber(std::string_view number, DataFileEncoding encoding);

// Splits at every separator into exactly `count` fields: missing ones empty,
// extra ones dropped.
std::vector<std::string> FieldsOf(std::string_view text, std::string_view separator,
                                  size_t count);

// Texts in quotes separated by commas, where a text may hold commas itself:
// only a comma with a double quote directly on both sides separates.
std::vector<std::string> QuotedFieldsOf(std::string_view text, size_t count);
// How many such fields the text holds: 0 for an empty text.
size_t QuotedFieldCount(std::string_view text);

// A "%mm/%dd/%yyyy" date of versions 6 to 8, blanks around it aside, as
// "%yyyy-%mm-%dd"; "" for blank text, and the trimmed text itself when it is
// no date by that mask, for the file's check to name.
std::string SlashDateToStorage(std::string_view text);
// The text, trimmed, is blank or has the U.S. date form: one or two digits of
// the month, "/", one or two of the day, "/", four of the year. Whether that
// is a date of the calendar is SlashDateToStorage's question.
bool IsUsDateForm(std::string_view text);
// A version-9 date "year,month,day" (three whole numbers, a year of up to
// four digits, a month and a day of up to two) as the data file stores a
// date, "%yyyy-%mm-%dd"; a year shorter than four characters is its value
// plus 2000. A date already in the stored form (StoredDate), as earlier
// converters wrote it with a month or day of one digit, is written with two
// of each too. Blanks around the parts aside; "" for blank text, and the
// trimmed text itself when it makes no stored date, for the file's check to name.
std::string CommaDateToStorage(std::string_view text);
