// The converter's state, put back after each test.
#include "converter_state.h"
#include "program_globals_guard.h"

namespace {

const bool kTandrelStateKept = ProgramGlobalsGuard::Keep(Converter);

}  // namespace
