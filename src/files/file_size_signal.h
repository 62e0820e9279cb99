#pragma once
// A write past the file-size limit (a shell's `ulimit -f`) raises a signal
// whose default ends the process on the spot: no message, and the temporary
// file of a write beside its target left behind. With the signal ignored the
// write fails instead (EFBIG, "File too large"), as a write to a full disk
// fails, and every writer tells the user and cleans up as it does then.

// Ignores that signal for the whole process: each program and tool that
// writes files calls it once as it starts. The programs it starts get the
// signal's default back (program_start.h).
void IgnoreFileSizeSignal();
