#include "stored_field_shape.h"

#include "decimal_text.h"

std::optional<StoredDigits> ShownDigits(std::string_view stored, const FieldShape& shape) {
  StoredDigits value = StoredValueDigits(stored, shape.storedDecimals);
  const auto shown = static_cast<size_t>(shape.shownDecimals);
  if (shape.rounded)
    textkit::RoundDecimalDigits(value.whole, value.fraction, shown);
  else
    value.fraction.resize(shown, '0');
  if (value.whole.size() > shape.wholeDigits) return std::nullopt;
  return value;
}
