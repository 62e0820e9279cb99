// The hook the tests set on INI snapshot reads, put back after each test.
#include "ini_snapshot.h"
#include "program_globals_guard.h"

namespace {

const bool kSettingsHooksReset = ProgramGlobalsGuard::ResetAfterEachTest([] { SetIniSnapshotReadHook(nullptr); });

}  // namespace
