#include "stored_field_shape.h"

#include <string>

std::optional<StoredDigits> ShownDigits(std::string_view stored, const FieldShape& shape) {
  StoredDigits value = StoredValueDigits(stored, shape.storedDecimals);
  const auto shown = static_cast<size_t>(shape.shownDecimals);
  // A place past the field's last is cut or rounded away, and saved back so:
  // no more a value of the format than a digit too many.
  if (value.fraction.size() > shown &&
      value.fraction.find_first_not_of('0', shown) != std::string::npos)
    return std::nullopt;
  value.fraction.resize(shown, '0');
  if (value.whole.size() > shape.wholeDigits) return std::nullopt;
  return value;
}
