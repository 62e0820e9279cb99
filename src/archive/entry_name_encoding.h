#pragma once
// How entry names are encoded in an archive. A name is stored as the bytes of
// the file's path; the entry says "UTF-8" only when those bytes are valid UTF-8,
// since standard zip readers refuse a flagged name that is not.
//
// Names without the flag are read back by who wrote them: entries made on Unix
// hold the path's bytes as they were; the Windows version of this program
// stored full paths with a drive letter ("C:\Loans\a.vnx") in Windows-1252;
// other tools on DOS and Windows store names in code page 437, the zip
// convention, which is also the reading of a name holding a byte that
// Windows-1252 leaves unassigned. A backslash separates folders only in names
// made on DOS or Windows; on Unix it is a character of the name.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint32_t EntryFlagUtf8Name = 0x0800;

// The general-purpose flag bits a new entry of that name gets.
std::uint32_t EntryNameFlags(std::string_view name);

// The name or path begins with a drive letter ("C:"), as the Windows version's paths do.
bool HasDriveLetter(std::string_view name);

// The name as the program holds it: "/" separates its folders.
std::string DecodeEntryName(const std::string& raw, std::uint32_t flag, std::uint32_t versionMadeBy);
