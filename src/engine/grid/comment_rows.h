#pragma once
// The five default comment rows as the comments editor receives them in one
// text: each row's text, its bold flag ("1" bold, "0" normal) and "~".
#include <array>
#include <string>
#include <string_view>

using CommentRows = std::array<std::array<std::string, 2>, 5>;

// A "~" inside a text would split its row when unpacked, so it travels as "-".
std::string PackCommentRows(const CommentRows& rows);

// Row i is the (i + 1)-th "~" field: its last character the flag, the rest the
// text. An empty or all-blank text stands for five rows of a single blank, not
// bold; a missing field is an empty row with an empty flag.
CommentRows UnpackCommentRows(std::string_view packed);
