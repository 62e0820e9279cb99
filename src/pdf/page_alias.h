#pragma once
// The page-count alias is replaced in each page's content once the page
// count is known; the text behind each match moves by the difference.
#include <string>
#include <string_view>

void ReplaceAlias(std::string& content, std::string_view alias, std::string_view value);
