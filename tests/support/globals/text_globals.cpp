// The locale's program-wide values, put back after each test.
#include "locale_settings.h"
#include "program_globals_guard.h"

namespace {

// The source first: setting it up again recomputes the values below, which
// are then put back as they were.
const bool kTextLocaleKept = ProgramGlobalsGuard::KeepThrough(ActiveLocale, LocaleSetup) &&
                             ProgramGlobalsGuard::Keep(ThousandsSeparator, DecimalSeparator, DateSeparator,
                                                       ShortDateFormat, ShortDateFixed, DateFormatWarning,
                                                       DateFormatHint, UserDateMask, StorageDateMask);

}  // namespace
