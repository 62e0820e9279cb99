// The data file's table of keys: each key named once, in one of the sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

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

}  // namespace
