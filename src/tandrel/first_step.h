#pragma once
// The first step of each mode: the start button asks for the locations (all
// files of a folder) or for the file (a single file), and the instructions say
// what comes. The mode options, the reset and the end of a run come back to it.

// The mode options: the first step of converting all files of a folder or a
// single file. Each acts only while its option is selected; the lists stay.
void PromptAllFiles();
void PromptSingleFile();

// The start button's caption and tool tip of the first step of the mode, and
// that mode's step number.
void ShowFirstStep();
