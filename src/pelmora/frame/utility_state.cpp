#include "utility_state.h"

UtilityState Utility;

void ResetUtilityState() { Utility = UtilityState{}; }
