#pragma once
// A file we replace is written beside itself and renamed over the old one, so a
// failed write never destroys what was there. The new content and the rename
// are on the disk before the write reports success, so a crash right after it
// leaves the old file or the new one, never an empty one.
//
// The file written beside the target has a short name of its own, whatever the
// target's, so that any name the file system takes can be written. It is
// hidden (a leading dot) and carries no extension of our files, so that no
// listing takes one a crash left behind for a file of the user's.
#include <span>
#include <string>
#include <string_view>

// Writes `bytes` as the whole content of `path`. False, with any old file left
// as it was, when the folder or the file is not writable or the write fails.
// A file without its owner's write bit counts as read-only and is refused.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// What became of a WriteFileAtomically, for callers that tell the user which
// step failed: making the new file beside the target, or writing it (a full
// disk) and putting it in place. `error` is the errno of the failed step.
struct AtomicWriteOutcome {
  enum class Step { Done, Create, Write };
  Step failed = Step::Done;
  int error = 0;
  bool ok() const { return failed == Step::Done; }
};
AtomicWriteOutcome WriteFileAtomicallyOutcome(const std::string& path, std::string_view bytes);
// The same with the content in pieces, written one after the other.
AtomicWriteOutcome WriteFileAtomicallyOutcome(const std::string& path, std::span<const std::string_view> pieces);
// The system's reason for a failed write of a file, as a message puts it
// after the file's name: " (File too large)", " (No space left on device)",
// the words strerror gives for `error`; "" for 0, when no reason is known.
std::string WriteErrorInBrackets(int error);

// The file a write of `path` replaces or creates: `path`, or when a link
// stands there, the file it names (through further links), also when that
// file does not exist yet: renaming over the link would replace the link, and
// a link says where the user keeps the file. False (errno ELOOP) when the
// links run in a loop.
bool WriteTargetOf(const std::string& path, std::string& target);

// Whether WriteFileAtomically could write `path` now: the same checks, and a
// temporary file made and removed beside it. Nothing else is changed. The
// outcome's step is Create when it could not, with the errno of the check.
bool CanWriteFileAtomically(const std::string& path);
AtomicWriteOutcome CanWriteFileAtomicallyOutcome(const std::string& path);

// A name in `target`'s folder for a file of this process to stand beside it
// for a while, different at every call (the process and a count in it); it
// may already be taken by a file a crash left behind.
std::string NextTemporaryPathBeside(const std::string& target);

// Opens a new file for writing beside `target` (named as NextTemporaryPathBeside
// names it) that no one else can be using; -1 when none can be made.
int OpenTemporaryBeside(const std::string& target, std::string& tempPath);

// Writes `bytes` into a new file beside `target` that no one else can be using
// (as OpenTemporaryBeside makes it) and names it in `scratchPath`. Not synced:
// for a scratch file the caller deletes once it has been read, which no crash
// needs to find whole. Not ok, leaving nothing behind, when it cannot be made
// (the step Create) or written (Write).
AtomicWriteOutcome WriteScratchFileBeside(const std::string& target, std::string_view bytes, std::string& scratchPath);
