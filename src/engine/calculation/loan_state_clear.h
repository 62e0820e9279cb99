#pragma once
// Where one loan ends and the next begins: nothing the engine, the session or
// the schedule list holds about a loan survives into the next one.
#include <array>
#include <string>

#include "workbench.h"

inline constexpr const char* FileNameNone = "Filename:  (none)";

// Forgets the loan on screen: the engine state of a new loan (no schedule, no
// texts of a last calculation), no data file (the file-name display reads
// FileNameNone), nothing unsaved or modified, the schedule list empty under its
// plain caption. The form's fields are the caller's: New resets them, Copy
// Values fills them from the calculator, Open from the file.
void ClearLoanState(Workbench& bench);

// The variable-rate options of a loan at a fixed rate: no adjustments, and a
// cap and a largest change of zero as their fields show it.
std::array<std::string, 7> FixedRateOptions();
