#pragma once
// How every entry of a backup archive is compressed: deflate at level 9 as a
// raw stream (no zlib header), with zlib's default memory level and strategy.
inline constexpr int kDeflateLevel = 9;
inline constexpr int kDeflateWindowBits = -15;
inline constexpr int kDeflateMemLevel = 8;
