#pragma once
// SessionState::FormParam's values with a meaning of their own: the program's
// modes, which the engine and the shell both set and test. Dialogs also carry
// their parameters and results in FormParam.
namespace FormParamValue {
inline constexpr const char* ModeStart = "START";
inline constexpr const char* ModeHold = "HOLD";
inline constexpr const char* ModeIdle = "";
inline constexpr const char* ModeOpen = "OPEN";
inline constexpr const char* ModeTipOfDay = "TOD";
inline constexpr const char* ModeAbout = "ABOUT";
inline constexpr const char* ModeNoGo = "NOGO";
inline constexpr const char* ModeInit = "init";
inline constexpr const char* ModeActive = "ACTIVE";  // a payment was inserted
inline constexpr const char* ModeAccept = "ACCEPT";  // a payment dialog was accepted
inline constexpr const char* ModeDelRow = "DELROW";  // a payment was deleted
inline constexpr const char* ModeChange = "CHANGE";  // a cell or a payment was changed
inline constexpr const char* ModeOkay = "OKAY";
inline constexpr const char* ModeCancel = "CANCEL";
inline constexpr const char* ModeError = "ERROR";
inline constexpr const char* ModeSave = "SAVE";
inline constexpr const char* ModeSaved = "SAVED";
}  // namespace FormParamValue
