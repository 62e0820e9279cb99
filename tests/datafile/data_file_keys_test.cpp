// The data file's table of keys: each key named once, in one of the sections;
// the order writers list a new file's keys in; the frame of a new file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data_file_keys.h"

namespace {

TEST(DataFileKeys, EachKeyIsNamedOnceInOneOfTheSections) {
  std::set<std::pair<std::string, std::string>> named;
  for (const DataFileKey& key : DataFileKeys) {
    ASSERT_NE(key.name, nullptr);
    EXPECT_NE(std::find_if(datafile::Sections.begin(), datafile::Sections.end(),
                           [&key](const char* section) { return std::string(section) == key.section; }),
              datafile::Sections.end())
        << key.section;
    // Names are found without regard to letter case; a row's key is its number.
    std::string name = key.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(named.emplace(key.section, name).second) << key.section << " " << key.name;
    EXPECT_FALSE(name.empty() || std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << key.name;
  }
}

// Keys handed over in any order are listed in the table's, section by
// section; a key the table does not hold, also a known name in another
// section, after all of them, in the order it came.
TEST(DataFileKeys, KeysGivenOutOfOrderAreListedInTheTablesOrder) {
  const DataFileKey unknown{datafile::InputSection, "custom", DataFileEncoding::Text};
  const DataFileKey elsewhere{datafile::ReportSection, "name", DataFileEncoding::Text};
  const DataFileKey lastUnknown{datafile::VersionSection, "build", DataFileEncoding::Text};
  std::vector<const DataFileKey*> keys{&unknown, &elsewhere};
  // The table backwards, the keys at even places first: no key follows the
  // one it follows in the table, and every section is split in two.
  for (size_t i = DataFileKeys.size(); i-- > 0;)
    if (i % 2 == 0) keys.push_back(&DataFileKeys[i]);
  keys.push_back(&lastUnknown);
  for (size_t i = DataFileKeys.size(); i-- > 0;)
    if (i % 2 == 1) keys.push_back(&DataFileKeys[i]);

  std::stable_sort(keys.begin(), keys.end(), [](const DataFileKey* a, const DataFileKey* b) {
    return DataFileKeyOrder(*a) < DataFileKeyOrder(*b);
  });
  std::vector<std::string> listed;
  for (const DataFileKey* key : keys) listed.push_back(std::string(key->section) + " " + key->name);
  std::vector<std::string> expected;
  for (const DataFileKey& key : DataFileKeys) expected.push_back(std::string(key.section) + " " + key.name);
  for (const DataFileKey* key : {&unknown, &elsewhere, &lastUnknown})
    expected.push_back(std::string(key->section) + " " + key->name);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(DataFileKeyOrder(elsewhere), DataFileKeys.size());
}

TEST(DataFileKeys, ANewFileStartsWithItsNotesAndTheSectionsInOrder) {
  const std::string frame =
      "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
      "; (unless you've received instructions from Tech Support to do so)\r\n";
  const std::string sections =
      " \r\n[version]\r\n \r\n[input]\r\n \r\n[report]\r\n \r\n[comments]\r\n"
      " \r\n[coupons]\r\n \r\n[header]\r\n \r\n[grid]\r\n";
  EXPECT_EQ(DataFileSkeleton(), frame + sections);
  const std::string notes = "; Converted from version 8\r\n; on 03/05/2010\r\n";
  EXPECT_EQ(DataFileSkeleton(notes), frame + notes + sections);
}

}  // namespace
