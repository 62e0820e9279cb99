#pragma once
// Code page 437, the zip format's own encoding for names without the UTF-8
// flag, which tools on DOS and Windows write in the console's code page.
#include <string>
#include <string_view>

// Every byte becomes its character: code page 437 assigns all 256.
std::string Cp437ToUtf8(std::string_view bytes);
