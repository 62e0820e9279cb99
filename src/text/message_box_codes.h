#pragma once
// The message-box vocabulary every caller speaks: type flags and answers keep the
// Windows values, because they travel as numbers through the program's own protocol.
namespace mb {
// Buttons.
constexpr int Ok = 0x0;
constexpr int OkCancel = 0x1;
constexpr int YesNoCancel = 0x3;
constexpr int YesNo = 0x4;
// Icons.
constexpr int IconStop = 0x10;
constexpr int IconQuestion = 0x20;
constexpr int IconExclamation = 0x30;
constexpr int IconInformation = 0x40;
// Default button.
constexpr int DefButton2 = 0x100;
constexpr int DefButton3 = 0x200;
// Answers.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;

constexpr int ButtonsOf(int flags) { return flags & 0xF; }
constexpr int IconOf(int flags) { return flags & 0xF0; }
constexpr int DefaultButtonOf(int flags) { return flags & 0xF00; }
}  // namespace mb
