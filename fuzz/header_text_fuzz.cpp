// The header-text file: any bytes read as four blocks of seven one-line
// fields; the blocks written back form exactly four CR LF lines and read back
// as written (texts made storable, in what Windows-1252 can hold); the write
// leaves no other file behind.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "cp1252.h"
#include "fuzz_check.h"
#include "header_text_file.h"

namespace fs = std::filesystem;

namespace {

bool OneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFolder scratch("header-text");
  const std::string input = scratch.FreshWithInput("in.hdr", data, size);
  const fs::path folder = fs::path(input).parent_path();

  HeaderBlocks blocks;
  FUZZ_CHECK(ReadHeaderFile(input, blocks) == HeaderFileStatus::Read);
  HeaderBlocks storable = blocks;
  for (HeaderBlock& block : storable) {
    for (const std::string& field : block)
      FUZZ_CHECK(OneLine(field) && field.find('~') == std::string::npos);
    const std::string text = StorableHeaderText(block[HeaderText]);
    FUZZ_CHECK(OneLine(text) && text.find('~') == std::string::npos);
    FUZZ_CHECK(text.empty() || (text.front() != ' ' && text.front() != '\t' &&
                                text.back() != ' ' && text.back() != '\t'));
    FUZZ_CHECK(StorableHeaderText(text) == text);
    block[HeaderText] = text;
  }
  const std::string output = (folder / "out.hdr").string();
  FUZZ_CHECK(WriteHeaderFile(output, storable).ok());
  std::string expected;
  for (int i = 0; i < HeaderBlockCount; ++i) expected += HeaderLine(i, storable[i]) + "\r\n";
  FUZZ_CHECK(FileBytes(output) == Utf8ToCp1252(expected));
  HeaderBlocks reread;
  FUZZ_CHECK(ReadHeaderFile(output, reread) == HeaderFileStatus::Read);
  // The five bytes Windows-1252 leaves unassigned read as U+FFFD and are written as "?".
  HeaderBlocks written = storable;
  for (HeaderBlock& block : written)
    for (std::string& field : block) field = Cp1252ToUtf8(Utf8ToCp1252(field));
  FUZZ_CHECK(reread == written);
  FUZZ_CHECK(HeaderHasText(reread) == HeaderHasText(storable));

  for (const auto& entry : fs::directory_iterator(folder))
    FUZZ_CHECK(entry.path() == input || entry.path() == output);
  return 0;
}
