// The five default comment rows packed into one text for their editor.
#include "comment_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(CommentRows, UnpackTable) {
  const CommentRows blanks{{{" ", "0"}, {" ", "0"}, {" ", "0"}, {" ", "0"}, {" ", "0"}}};
  const struct {
    const char* packed;
    CommentRows rows;
  } cases[] = {
      {"", blanks},
      {"   ", blanks},
      {"First0~Second1~ 0~Fourth0~Fifth1~",
       {{{"First", "0"}, {"Second", "1"}, {" ", "0"}, {"Fourth", "0"}, {"Fifth", "1"}}}},
      {"Only1~", {{{"Only", "1"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}}},
      {"a0~b0~c0~d0~e0~f1~", {{{"a", "0"}, {"b", "0"}, {"c", "0"}, {"d", "0"}, {"e", "0"}}}},
      {"0~~x", {{{"", "0"}, {"", ""}, {"", "x"}, {"", ""}, {"", ""}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(UnpackCommentRows(c.packed), c.rows) << c.packed;
}

TEST(CommentRows, ATildeInATextCannotSplitItsRow) {
  const CommentRows rows{{{"Rates ~5% apply", "1"}, {"", "0"}, {"caf\u00e9", "0"}, {" ", "0"}, {"~", "0"}}};
  const std::string packed = PackCommentRows(rows);
  EXPECT_EQ(packed, "Rates -5% apply1~0~caf\u00e90~ 0~-0~");
  const CommentRows back = UnpackCommentRows(packed);
  EXPECT_EQ(back[0][0], "Rates -5% apply");
  EXPECT_EQ(back[0][1], "1");
  EXPECT_EQ(back[2][0], "caf\u00e9");
  EXPECT_EQ(back[4][0], "-");
}

}  // namespace
