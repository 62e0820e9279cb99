#include "ini_document.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// Setting many keys at once must leave the bytes setting them one by one
// leaves: where new keys go, which line an old name changes, line ends.
TEST(IniDocumentSetKeys, WritesWhatSettingOneByOneWrites) {
  struct Case {
    const char* name;
    const char* file;
    const char* section;
    Keys keys;
  };
  const Case cases[] = {
      {"new keys after the last one, before the blank line that sets off the next section",
       "[a]\r\nx=1\r\n \r\n[grid]\r\nk=0\r\n", "a", {{"y", "2"}, {"z", "3"}}},
      {"existing names changed in place, in any letter case, first of a repeated name",
       "[grid]\r\nGsave=1\r\n0=old\r\n0=second\r\n1=old\r\n", "GRID",
       {{"gsave", "0"}, {"1", "new"}, {" 0 ", "new0"}, {"2", "added"}}},
      {"a name given twice in one call: the later value wins, one line",
       "[grid]\r\n", "grid", {{"5", "a"}, {"6", "b"}, {"5", "c"}}},
      {"a missing section is added at the end with all its keys",
       "[a]\r\nx=1", "grid", {{"0", "r0"}, {"1", "r1"}, {"0", "r0 again"}}},
      {"a last line without its line end gets one before the new keys",
       "[grid]\r\n0=a", "grid", {{"1", "b"}}},
      {"line breaks inside values become blanks", "[grid]\r\n", "grid", {{"0", "a\r\nb"}}},
      {"a section that is only blank lines", "[grid]\r\n\r\n \r\n", "grid", {{"0", "x"}}},
      {"nothing to set", "[grid]\r\n0=a\r\n", "grid", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument oneByOne = IniDocument::Parse(c.file);
    for (const auto& [key, value] : c.keys) oneByOne.Set(c.section, key, value);
    IniDocument together = IniDocument::Parse(c.file);
    together.SetKeys(c.section, c.keys);
    EXPECT_EQ(together.Bytes(), oneByOne.Bytes());
  }
}

// The two rules for the value a key's line holds, and what reading gives back
// from it: ValueReadBackWhole keeps every character (a line break as the blank
// it is written as); ValueQuotesKept keeps a pair of quotes, blanks beside it
// or not, and leaves the blanks at the ends of any other value to the trim.
TEST(IniDocumentValueRules, WhatEachRuleWritesReadsBackAsItPromises) {
  const struct {
    const char* name;
    std::string value;
    std::string whole, wholeRead;  // ValueReadBackWhole's value, and Find's after Set
    std::string kept, keptRead;    // ValueQuotesKept's
  } cases[] = {
      {"plain", "Acme", "Acme", "Acme", "Acme", "Acme"},
      {"empty", "", "", "", "", ""},
      {"a lone quote", "\"", "\"", "\"", "\"", "\""},
      {"quotes of two kinds", "'Bud\"", "'Bud\"", "'Bud\"", "'Bud\"", "'Bud\""},
      {"in quotes", "\"Bud\"", "\"\"Bud\"\"", "\"Bud\"", "\"\"Bud\"\"", "\"Bud\""},
      {"in single quotes", "'Bud'", "\"'Bud'\"", "'Bud'", "\"'Bud'\"", "'Bud'"},
      {"an empty pair", "\"\"", "\"\"\"\"", "\"\"", "\"\"\"\"", "\"\""},
      {"in quotes, a blank after", "\"Bud\" ", "\"\"Bud\" \"", "\"Bud\" ", "\"\"Bud\" \"", "\"Bud\" "},
      {"in quotes, a tab before", "\t'Bud'", "\"\t'Bud'\"", "\t'Bud'", "\"\t'Bud'\"", "\t'Bud'"},
      {"in quotes, a line feed after", "\"Bud\"\n", "\"\"Bud\"\n\"", "\"Bud\" ", "\"\"Bud\"\n\"", "\"Bud\" "},
      {"blanks at the ends", " padded\t", "\" padded\t\"", " padded\t", " padded\t", "padded"},
      {"ending in a line feed", "Acme\n", "\"Acme\n\"", "Acme ", "Acme\n", "Acme"},
      {"ending in a carriage return", "Acme\r", "\"Acme\r\"", "Acme ", "Acme\r", "Acme"},
      {"starting with a line feed", "\nAcme", "\"\nAcme\"", " Acme", "\nAcme", "Acme"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValueReadBackWhole(c.value), c.whole);
    EXPECT_EQ(ValueQuotesKept(c.value), c.kept);
    IniDocument document = IniDocument::Parse("[s]\r\n");
    document.Set("s", "whole", ValueReadBackWhole(c.value));
    document.Set("s", "kept", ValueQuotesKept(c.value));
    EXPECT_EQ(document.Find("s", "whole"), std::string_view(c.wholeRead));
    EXPECT_EQ(document.Find("s", "kept"), std::string_view(c.keptRead));
    // As read back from the file's bytes.
    const IniDocument reread = IniDocument::Parse(document.Bytes());
    EXPECT_EQ(reread.Find("s", "whole"), std::string_view(c.wholeRead));
    EXPECT_EQ(reread.Find("s", "kept"), std::string_view(c.keptRead));
  }
}

TEST(IniDocumentEntries, GiveEachKeyWithTheValueFindGives) {
  const IniDocument document = IniDocument::Parse(
      "[other]\r\n0=elsewhere\r\n[Grid]\r\n; a comment\r\n 0 = \"quoted\" \r\n1='x'\r\n0=later\r\n"
      "no key here\r\n2=  blanks\t\r\n[grid]\r\n3=second section\r\n");
  using Entry = std::pair<std::string_view, std::string_view>;
  const std::vector<Entry> expected = {{"0", "quoted"}, {"1", "x"}, {"0", "later"}, {"2", "blanks"}};
  EXPECT_EQ(document.Entries("grid"), expected);
  EXPECT_EQ(document.Find("grid", "0"), std::string_view("quoted"));
  EXPECT_TRUE(document.Entries("missing").empty());
}

}  // namespace
