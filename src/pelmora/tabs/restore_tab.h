#pragma once
// The restore tab: the archive name and its listing, the original-paths box and
// the Go, Help and Exit buttons.
void BindRestoreTab();
