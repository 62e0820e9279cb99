#include "unstorable_text.h"

#include <cstddef>

#include "cp1252.h"

namespace {

// The characters one by one, a space between them.
std::string Listed(std::string_view text) {
  const std::string characters = CharactersOutsideCp1252(text);
  std::string listed;
  for (size_t i = 0; i < characters.size();) {
    const auto lead = static_cast<unsigned char>(characters[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (!listed.empty()) listed += ' ';
    listed += characters.substr(i, length);
    i += length;
  }
  return listed;
}

}  // namespace

std::string UnstorableTextMessage(std::string_view text) {
  const std::string listed = Listed(text);
  if (listed.empty()) return "";
  return "These characters cannot be saved:  " + listed + "\r\n\r\nPlease replace or remove them.";
}

bool StorableFieldText(GadgetId field, EntryWindow& window) {
  if (!window.form) return true;
  const std::string message = UnstorableTextMessage(window.form->Text(field));
  if (message.empty()) return true;
  // The control the focus went to loses it to the box: not a leave to check.
  *window.latch = true;
  ShowRefusal(field, message, window);
  ReturnFocusTo(field, window);
  return false;
}
