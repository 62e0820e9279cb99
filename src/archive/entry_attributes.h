#pragma once
// The external attributes of a backup entry. The low byte carries the file's
// attributes as the Windows version of the program stored them (read-only when
// the owner may not write, archive always); the high 16 bits carry the file's
// type and permission bits as zip tools on Unix store them, and the entry says
// so by its "made by" system.
#include <sys/types.h>

#include <cstdint>

inline constexpr std::uint32_t AttributeReadOnly = 0x01;
inline constexpr std::uint32_t AttributeDirectory = 0x10;
inline constexpr std::uint32_t AttributeArchive = 0x20;

// The "made by" value entries get: the Unix host system with zip version 2.0.
inline constexpr std::uint32_t VersionMadeByUnix = (3u << 8) | 20u;

std::uint32_t ExternalAttributesFor(mode_t mode);

// The permission bits a restored file gets, never more than the user's `umask`
// lets a new file have: an archive may claim any mode. Entries from the Unix
// host system keep their stored read, write and execute bits (never set-id or
// sticky bits); others get read and write, without the write bits when the
// entry was stored read-only.
mode_t RestoredMode(std::uint32_t externalAttributes, std::uint32_t versionMadeBy, mode_t umask);
