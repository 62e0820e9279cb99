#pragma once
// How entry names are encoded in an archive. A name is stored as the bytes of
// the file's path; the entry says "UTF-8" only when those bytes are valid UTF-8,
// since standard zip readers refuse a flagged name that is not. Names without
// the flag are read back by who wrote them: entries made on Unix hold the path's
// bytes as they were, entries of the Windows version hold Windows-1252 text.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint32_t EntryFlagUtf8Name = 0x0800;

// The general-purpose flag bits a new entry of that name gets.
std::uint32_t EntryNameFlags(std::string_view name);

// The name as the program holds it.
std::string DecodeEntryName(const std::string& raw, std::uint32_t flag, std::uint32_t versionMadeBy);
