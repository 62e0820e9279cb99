#include "header_text_file.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "atomic_file_write.h"
#include "comment_line.h"
#include "cp1252.h"
#include "file_queries.h"
#include "text_scan.h"

namespace {

std::string InData(const std::string& programFolder, const char* name) {
  const std::string relative = std::string("Data/") + name;
  return programFolder.empty() ? relative : programFolder + "/" + relative;
}

// The text after its first `count` characters (UTF-8 sequences count as one).
std::string_view AfterCharacters(std::string_view text, int count) {
  size_t pos = 0;
  for (int i = 0; i < count && pos < text.size(); ++i) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  }
  return text.substr(pos);
}

}  // namespace

std::string DefaultHeaderPath(const std::string& programFolder) { return InData(programFolder, "Hdrdefault.hdr"); }
std::string TempHeaderPath(const std::string& programFolder) { return InData(programFolder, "~tmpHdr.hdr"); }

void RemoveTempHeader(const std::string& programFolder) {
  std::error_code ignored;
  std::filesystem::remove(TempHeaderPath(programFolder), ignored);
}

HeaderBlock DefaultHeaderBlock() { return {"", "Arial", "11", "0", "0", "0", "1"}; }

std::string HeaderFontName(const HeaderBlock& block) {
  const std::string_view font = textkit::Trim(block[HeaderFont]);
  for (const char* name : {"Arial", "Courier New", "Times New Roman"})
    if (font == name) return name;
  return DefaultHeaderBlock()[HeaderFont];
}

int HeaderFontSize(const HeaderBlock& block) {
  const std::string_view size = textkit::Trim(block[HeaderSize]);
  for (int points = 8; points <= 12; ++points)
    if (size == std::to_string(points)) return points;
  return std::stoi(DefaultHeaderBlock()[HeaderSize]);
}

HeaderFileStatus ReadHeaderLines(const std::string& path, HeaderLines& lines) {
  if (FileExists(path) == 0) return HeaderFileStatus::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return HeaderFileStatus::Unreadable;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return HeaderFileStatus::Unreadable;
  HeaderLines read;
  size_t pos = 0;
  for (std::string& line : read) {
    if (pos >= bytes.size()) break;
    const size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
    line = Cp1252ToUtf8(std::string_view(bytes).substr(pos, end - pos));
    pos = end;
    if (bytes.compare(pos, 2, "\r\n") == 0) pos += 2;
    else if (pos < bytes.size()) ++pos;
  }
  lines = read;
  return HeaderFileStatus::Read;
}

HeaderBlock HeaderBlockOfLine(std::string_view line) {
  const auto fields = textkit::SplitAt(line, "~");
  HeaderBlock block;
  for (size_t i = 0; i < block.size() && i < fields.size(); ++i) block[i] = std::string(fields[i]);
  block[HeaderText] = std::string(AfterCharacters(block[HeaderText], 3));
  return block;
}

HeaderFileStatus ReadHeaderFile(const std::string& path, HeaderBlocks& blocks) {
  HeaderLines lines;
  const HeaderFileStatus status = ReadHeaderLines(path, lines);
  if (status != HeaderFileStatus::Read) return status;
  for (size_t b = 0; b < blocks.size(); ++b) blocks[b] = HeaderBlockOfLine(lines[b]);
  return status;
}

std::string HeaderLine(int index, const HeaderBlock& block) {
  std::string line = "h" + std::to_string(index + 1) + "=";
  for (size_t i = 0; i < block.size(); ++i) line.append(i == 0 ? "" : "~").append(block[i]);
  return line;
}

std::string HeaderLineOfStored(int index, std::string_view value) {
  return "h" + std::to_string(index + 1) + "=" + OneLineComment(value);
}

std::string StorableHeaderText(std::string_view text) {
  return LeftCommentText(textkit::ReplaceAll(text, "~", "-"));
}

bool HeaderHasText(const HeaderBlocks& blocks) {
  for (const HeaderBlock& block : blocks)
    if (!textkit::Trim(block[HeaderText]).empty()) return true;
  return false;
}

AtomicWriteOutcome WriteHeaderLines(const std::string& path, const HeaderLines& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return WriteFileAtomicallyOutcome(path, Utf8ToCp1252(text));
}

AtomicWriteOutcome WriteHeaderFile(const std::string& path, const HeaderBlocks& blocks) {
  HeaderLines lines;
  for (size_t b = 0; b < blocks.size(); ++b) {
    HeaderBlock block = blocks[b];
    block[HeaderText] = StorableHeaderText(block[HeaderText]);
    lines[b] = HeaderLine(static_cast<int>(b), block);
  }
  return WriteHeaderLines(path, lines);
}
