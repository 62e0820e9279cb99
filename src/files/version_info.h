#pragma once
// The version of our program files and a short description of the system.
#include <cstdint>
#include <string>

// "FileVersion" for 1, "FileDescription" for 2, ... "Language" for 4096; "" for
// anything that is not exactly one of those bits.
std::string VersionKeyName(std::int32_t bit);

// The file version "major.minor.build.revision" of one of our program files,
// which all carry the version they were built with; "-" for a file without one
// or a file that cannot be read.
std::string GetFileVersion(const std::string& path);

// The running program's own file, named by the kernel: its path as bytes would
// pass through text that garbles a program folder whose name is not UTF-8.
inline const std::string kOwnProgramFile = "/proc/self/exe";

// The strings of the file's version block asked for by `flags` (bits as in
// VersionKeyName), in the order of the bits, one per line, lines joined by "\n";
// with `withKeyNames` each line is key, ":\t", value. A key the block lacks gives
// no line; a file without a block gives "".
std::string GetVersionInfoText(const std::string& path, std::int32_t flags,
                               std::int32_t withKeyNames);
