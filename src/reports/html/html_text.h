#pragma once
// Small pieces of the HTML reports: escaping the texts that come from the user
// or a file, point sizes, the colours.
#include <string>
#include <string_view>

#include "colours.h"

// "&", "<", ">", '"' and "'" as entities, so that a name such as
// "Smith & Sons <Trust>" prints as written and markup in a loan file is shown.
std::string HtmlEscape(std::string_view text);

// Points as a whole number, halves to the even neighbour (10.5 -> 10, 11.5 -> 12).
int HtmlPoints(double points);

// White, then the three row shades, then the grey: entry rowColour + 1 is the
// shading colour the preferences chose (rowColour 0-2), entry 4 the grey of the
// fancy grid without colour; any other entry is white.
Colour RowShade(int index);

// A table or row background: "bgcolor='#RRGGBB'".
std::string HtmlBackground(Colour colour);
