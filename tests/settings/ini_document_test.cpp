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
