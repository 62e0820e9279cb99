#pragma once
// A path kept in one of our 8-bit files (the preferences file's data folder,
// PDF viewer, backup default and last backup) names the same file after a
// restart, whatever characters it holds. The files are Windows-1252 text, and
// the Windows version wrote its paths there as such; a path with a character
// Windows-1252 cannot hold (a home folder named in Polish, Cyrillic or
// Japanese) is kept as its own bytes instead, never as "?". Only the path's
// display is decoded.
#include <string>
#include <string_view>

// The bytes a path is stored as: a UTF-8 path whose characters all fit, as its
// Windows-1252 characters; any other as its own bytes (a name of Windows-1252
// bytes, as the Windows version wrote, is those characters already).
std::string StoredPathBytes(std::string_view path);

// The path stored bytes name on this disk. Each folder or file name is taken
// as the bytes themselves or as the UTF-8 of their Windows-1252 characters,
// whichever exists, the form the bytes were most likely stored in first; from
// the first name that exists in neither form on, in that likelier form. The
// bytes are likelier the path's own when StoredPathBytes would not have written
// the path they read as: when they are UTF-8, or hold a UTF-8 character outside
// Windows-1252 among other bytes.
std::string PathFromStoredBytes(std::string_view stored);
