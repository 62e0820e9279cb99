// The locale's program-wide values and the hook the tests set on INI
// snapshot reads, put back after each test.
#include "ini_snapshot.h"
#include "locale_settings.h"
#include "program_globals_guard.h"

namespace {

// The source first: setting it up again recomputes the values below, which
// are then put back as they were.
const bool kCommonLocaleKept = ProgramGlobalsGuard::KeepThrough(ActiveLocale, LocaleSetup) &&
                               ProgramGlobalsGuard::Keep(ThousandsSeparator, DecimalSeparator, DateSeparator,
                                                         ShortDateFormat, ShortDateFixed, DateFormatWarning,
                                                         DateFormatHint, UserDateMask, StorageDateMask);
const bool kCommonHooksReset = ProgramGlobalsGuard::ResetAfterEachTest([] { SetIniSnapshotReadHook(nullptr); });

}  // namespace
