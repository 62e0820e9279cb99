// A comment line stays one line, however its text arrived.
#include "comment_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommentLine, LineBreaksBecomeBlanks) {
  const struct {
    const char* text;
    const char* oneLine;
    const char* left;
  } cases[] = {
      {"Payments are due\r\non the first.", "Payments are due on the first.", "Payments are due on the first."},
      {"a\nb\rc", "a b c", "a b c"},
      {"a\r\n\r\nb", "a  b", "a  b"},
      {"ends with blank lines\r\n\r\n", "ends with blank lines  ", "ends with blank lines"},
      {"  \r\n padded \t", "    padded \t", "padded"},
      {"para\xE2\x80\xA9next\xE2\x80\xA8line", "para next line", "para next line"},
      {"caf\xC3\xA9 stays", "caf\xC3\xA9 stays", "caf\xC3\xA9 stays"},
      {"", "", ""},
      {"\r\n", " ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OneLineComment(c.text), c.oneLine) << c.text;
    EXPECT_EQ(LeftCommentText(c.text), c.left) << c.text;
  }
}

}  // namespace
