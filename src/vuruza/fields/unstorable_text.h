#pragma once
// The program's files keep their 8-bit Windows-1252 text, so a character they
// cannot hold is refused where it is entered, never stored as "?".
#include <string>
#include <string_view>

#include "field_protocol.h"
#include "ids.h"

// The message that names the characters of `text` the files cannot hold; empty
// when they hold every one.
std::string UnstorableTextMessage(std::string_view text);

// Event 5 of a free-text field whose text goes into a file: true when the text
// can be stored. Otherwise the user has been told which characters cannot, the
// text stays as typed for correction, and the field has the focus back.
bool StorableFieldText(GadgetId field, EntryWindow& window = LoanFormWindow());
