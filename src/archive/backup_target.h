#pragma once
// What a backup may not write its archive over. The archive takes the place of
// whatever stands at its name once it is complete: that must be a regular file
// the user agreed to replace, never a device or a pipe (a system's null device
// would become a zip file), nor one of the files being backed up (the loan
// file would become the archive of itself).
#include <string>
#include <vector>

// Why the archive may not be written at `archive`, the files of the backup
// given, in the words of the backup's messages: "The path:\r\n\t" + archive +
// "\r\nis " + what stands there (a character device, a block device, a pipe
// (FIFO), a socket) + ", not a file.", or "The path:\r\n\t" + archive +
// "\r\nnames one of the files to back up:\r\n\t" + that file + "\r\nThe
// archive cannot take its place." (the same file on disk: by its path, through
// a link or as a hard link). A link at the name is followed. "" when nothing
// stands there or a regular file does; a folder at the name is the writer's to
// tell (unwritable_archive.h).
std::string BackupTargetRefusal(const std::string& archive, const std::vector<std::string>& files);
