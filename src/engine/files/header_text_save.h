#pragma once
// Saving the header-text editor's four blocks into the file of its mode, and
// what a saved default header changes in the preferences and on the forms.
#include <string>

#include "form.h"
#include "header_text_file.h"
#include "ui.h"

// Default: the lender's Data/Hdrdefault.hdr, for every loan. Custom: the loan
// on the form's Data/~tmpHdr.hdr.
enum class HeaderMode { Default, Custom };

enum class HeaderSaveOutcome {
  Written,         // the file holds the four blocks
  Removed,         // no block has text: no file is left
  NothingWritten,  // Default mode, no text and no file: nothing to do
  Declined,        // Default mode: the user kept the old file
  Failed,          // the file could not be written or removed; the user was told
};

// Default mode without text asks before it erases an existing default file;
// Custom mode without text leaves no file. A file that cannot be written or
// removed is reported (Failed), never passed off as saved.
HeaderSaveOutcome SaveHeaderFile(HeaderMode mode, const HeaderBlocks& blocks, const std::string& programFolder,
                                 Ui& ui);

// After a saved default header: HeaderTextPresent follows `hasText`; the main
// window's "include default header" box (and the preferences window's, when
// that window is given) is enabled with text, unticked and disabled without;
// dhdrtxt, and without text dinclh and PrefIncludeHeader, are stored.
void RecordDefaultHeader(bool hasText, Form& mainForm, Form* prefsForm, const std::string& prefsIniPath);

// The message Save shows when it has done its work; empty for none.
struct HeaderSavedNote {
  std::string text;
  std::string title;
};
HeaderSavedNote HeaderSavedMessage(HeaderMode mode, bool hasText);
