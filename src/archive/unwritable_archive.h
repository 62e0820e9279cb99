#pragma once
// Why a new archive could not be made where its path says, in the words of the
// backup's messages: a user who typed the path learns what to mend in it. The
// folder named is that of the file the archive goes to, past a link at its
// name (ArchiveWriter::Target), which may lie on another disk.
#include <string>

// The reason for `error`, the errno of creating a file in the archive's
// folder: "The folder:\r\n\t" + folder + "\r\ndoes not exist." when it is
// missing, "The path:\r\n\t" + file + "\r\nis a file, not a folder." naming
// the file the path runs through, "The folder:\r\n\t" + folder + "\r\ncannot
// be written to (it takes no new files)." for a folder that is there and
// still says it is not (as /proc does), else "The folder:\r\n\t" + folder +
// "\r\ncannot be written to (" + the system's words + ")." (no permission, a
// read-only disk). For EISDIR, the archive's name is a folder's: "The
// path:\r\n\t" + archive + "\r\nis a folder, not a file.", or, for a name
// ending with "/", "...\r\nnames a folder, not a file: it ends with \"/\".".
// For ELOOP with a link at `archive`, links there run in a loop: "The
// link:\r\n\t" + archive + "\r\nleads round in a loop (" + the system's
// words + ")." "" for no error.
std::string UnwritableArchiveReason(const std::string& archive, int error);

// The reason for `error`, the errno of a failed write of the archive (or of
// putting it in place) once it was made: "The folder:\r\n\t" + folder +
// "\r\ncould not take the archive (" + the system's words + ")." (no space
// left on the device, a file too large for it). "" for no error.
std::string FailedArchiveWriteReason(const std::string& archive, int error);
