#pragma once
// Nodes of the file system that hold no file's bytes: an archive is never
// written over one, nor a restored file, whatever the user answers about
// replacing it.
#include <sys/types.h>

#include <string>

// What the node of `mode` is, as a user reads it ("a character device", "a
// block device", "a pipe (FIFO)", "a socket"); "" for a regular file, a
// folder or a link.
std::string SpecialFileKind(mode_t mode);
