#pragma once
// The report tab's header boxes and the button that edits the loan's own header.
#include <functional>

// The header-text editor the button runs (HeaderTextWindow); tests put an
// editor of their own in its place.
extern std::function<int()> RunHeaderTextWindow;
