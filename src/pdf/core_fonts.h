#pragma once
// The standard core fonts, which viewers carry and the writer never embeds.
#include <string_view>

#include "core_font_widths.h"

struct CoreFont {
  std::string_view lookupName;      // upper-cased family followed by the style
  std::string_view postScriptName;
  const CoreWidthTable* widths;     // none: 600 for every code (Courier)
};

const CoreFont* FindCoreFont(std::string_view familyAndStyle);
