// The backup utility's state, put back after each test.
#include "program_globals_guard.h"
#include "utility_state.h"

namespace {

const bool kPelmoraStateKept = ProgramGlobalsGuard::Keep(Utility);

}  // namespace
