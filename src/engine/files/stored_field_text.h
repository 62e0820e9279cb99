#pragma once
// The stored numbers of a data file as the loan's fields show them, in the
// user's separators, and a field's text as the plain number the data file's
// encoders take. A value too long for its field is reported, never cut.
#include <optional>
#include <string>
#include <string_view>

#include "data_file_keys.h"
#include "data_file_numbers.h"
#include "stored_field_shape.h"

// A field's number text in the locale's separators, as ValLocale reads it, as
// the plain number the encoders take: "1.234,56" in a "," locale gives "1234.56".
std::string PlainNumber(std::string_view fieldText);

// The stored value (a decimal number with "." as the data file's decimal read
// takes it; none reads as 0) as the field shows it, in the locale's separators:
// "124902489" as an amount gives "1,249,024.89". Nothing when the field cannot
// hold it.
std::optional<std::string> StoredValueText(std::string_view stored, const FieldShape& shape);

// As StoredValueText, for a value that must be wholly a number of `kind`, as
// a saved row's fields must: nothing for "12x", "1e2" or "abc" too. The same
// reading as the saved-row rules the converter holds its files to.
std::optional<std::string> StoredFieldText(std::string_view stored, DataFileEncoding kind, const FieldShape& shape);
