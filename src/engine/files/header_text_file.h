#pragma once
// The header texts a report prints under its title block: four blocks, each a
// line "hN=" text ~ font ~ size ~ bold ~ italic ~ underline ~ alignment of a small
// file in the program folder's Data folder (Windows-1252, every line ended by
// CR LF). The lender's default header and the loan's own custom header share the
// format; every reader and writer of either file goes through this module.
#include <array>
#include <string>
#include <string_view>

#include "atomic_file_write.h"

constexpr int HeaderBlockCount = 4;

// Field numbers of a block, 0-based: the file's fields 1 to 7.
enum HeaderField {
  HeaderText = 0,       // trimmed; never holds "~" or a line break once written
  HeaderFont = 1,       // "Arial", "Courier New" or "Times New Roman"
  HeaderSize = 2,       // "8" to "12", points
  HeaderBold = 3,       // "1" on, "0" off, as are italic and underline
  HeaderItalic = 4,
  HeaderUnderline = 5,
  HeaderAlignment = 6,  // "0" left, "1" centre, "2" right
  HeaderFieldCount = 7
};

using HeaderBlock = std::array<std::string, HeaderFieldCount>;
using HeaderBlocks = std::array<HeaderBlock, HeaderBlockCount>;
using HeaderLines = std::array<std::string, HeaderBlockCount>;

// Data/Hdrdefault.hdr and Data/~tmpHdr.hdr of the program folder (of the current
// folder when none is set).
std::string DefaultHeaderPath(const std::string& programFolder);
std::string TempHeaderPath(const std::string& programFolder);
// The custom header belongs to the loan on the form: when a loan without one
// comes onto it, and when a run begins after one that ended without its
// clean-up, the file of the loan before goes. A file held open elsewhere stays
// without a word.
void RemoveTempHeader(const std::string& programFolder);

// A block never set: empty text, Arial 11, no style, centred.
HeaderBlock DefaultHeaderBlock();

// A block's font and size as a report may use them: only "Arial", "Courier New"
// or "Times New Roman" and 8 to 12 points are taken; anything else a file may
// hold (a received loan file is anyone's text) gives the default block's.
std::string HeaderFontName(const HeaderBlock& block);
int HeaderFontSize(const HeaderBlock& block);

enum class HeaderFileStatus { Read, Missing, Unreadable };

// The file's first four lines in UTF-8 without their line ends (CR LF, LF or a
// lone CR); a line the file does not have is empty. `lines` is left alone unless
// the result is Read.
HeaderFileStatus ReadHeaderLines(const std::string& path, HeaderLines& lines);

// A line's seven fields: the key's three characters are cut from the first
// whatever they are, a field the line lacks is empty, and what follows a seventh
// "~" is ignored. Never fails on content.
HeaderBlock HeaderBlockOfLine(std::string_view line);

// ReadHeaderLines, then every line split into its block.
HeaderFileStatus ReadHeaderFile(const std::string& path, HeaderBlocks& blocks);

// "h" + (index + 1) + "=" and the seven fields joined by "~", as given.
std::string HeaderLine(int index, const HeaderBlock& block);
// The file's line for block `index` from the value a loan data file stores
// for it (h1 to h4), as given but for a line break in it (a lone CR, which a
// damaged or hand-edited file may hold): read as a blank, as a comment line
// reads one, the line stays one and the blocks after it keep their places.
std::string HeaderLineOfStored(int index, std::string_view value);

// A block text as the file can carry it: one line (line breaks become blanks),
// "~" replaced by "-", blanks and tabs off both ends.
std::string StorableHeaderText(std::string_view text);

// True when some block's text, trimmed, is not empty.
bool HeaderHasText(const HeaderBlocks& blocks);

// The four lines, each ended by CR LF, written temp-then-rename in Windows-1252.
// Not ok, with any old file kept and the reason in the outcome, when it cannot
// be written.
AtomicWriteOutcome WriteHeaderLines(const std::string& path, const HeaderLines& lines);
// The four blocks' lines, each text made storable first.
AtomicWriteOutcome WriteHeaderFile(const std::string& path, const HeaderBlocks& blocks);
