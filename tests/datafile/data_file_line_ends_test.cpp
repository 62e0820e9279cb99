// A loan file's line ends as the loader and the converter judge them: the
// first line ended by a CR alone, counted as an editor shows the lines, and
// what the message says of the file.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data_file_line_ends.h"

namespace {

TEST(DataFileLineEnds, TheFirstLineEndedByACarriageReturnAloneIsNamed) {
  const struct {
    const char* name;
    std::string bytes;
    std::size_t line;  // 0: none
    std::string fault;
  } cases[] = {
      {"empty", "", 0, ""},
      {"CR LF", "[version]\r\nver=10.0\r\n", 0, ""},
      {"LF", "[version]\nver=10.0\n", 0, ""},
      {"no end on the last line", "[version]\r\nver=10.0", 0, ""},
      {"CR alone", "[version]\rver=10.0\r", 1, "lines end in a carriage return (CR) alone"},
      {"one among CR LF", "[version]\r\nver=10.0\r\n[input]\r\nname=x\rprin=1\r\n", 4,
       "line ends are mixed: line 4 ends in a carriage return (CR) alone"},
      {"one among LF", "[version]\nver=10.0\rprin=1\n", 2, "line ends are mixed: line 2 ends in a carriage return (CR) alone"},
      // Lines before it counted by every kind of end.
      {"after a lone CR line end too", "a\nb\r\nc\rd\n", 3, "line ends are mixed: line 3 ends in a carriage return (CR) alone"},
      {"before a CR LF", "a\r\nb\r\r\nc\r\n", 2, "line ends are mixed: line 2 ends in a carriage return (CR) alone"},
      {"at the very end", "a\r\nb\r", 2, "line ends are mixed: line 2 ends in a carriage return (CR) alone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstLineEndedByCrAlone(c.bytes), c.line);
    EXPECT_EQ(LineEndsFault(c.bytes), c.fault);
  }
}

TEST(DataFileLineEnds, EveryCarriageReturnAloneReadsAsALineEnd) {
  EXPECT_EQ(WithEveryCrALineEnd("[version]\rver=10.0\r\n[input]\nname=x\r"), "[version]\r\nver=10.0\r\n[input]\nname=x\r\n");
  EXPECT_EQ(WithEveryCrALineEnd("a\r\r\nb"), "a\r\n\r\nb");
}

}  // namespace
