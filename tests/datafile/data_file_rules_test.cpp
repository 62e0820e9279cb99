// Every number key of the loan file against the rules the loader and the
// converter share: a value within its key's list or width is taken, blanks
// around it, a sign and leading zeros aside, and a blank keeps its meaning;
// any other value is refused, naming the key and the very value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data_file_keys.h"
#include "data_file_rules.h"

namespace {

struct KeyValues {
  const char* section;
  const char* name;
  std::vector<std::string> taken;
  std::vector<std::string> refused;
  // Another key's value the key is read beside (name, value), if any.
  std::pair<std::string, std::string> beside = {};
};

std::optional<UnfitValue> Check(const KeyValues& key, const std::string& value) {
  return FirstUnfitValue([&](const DataFileKey& asked) {
    if (std::string(asked.section) == key.section && std::string(asked.name) == key.name) return value;
    return asked.name == key.beside.first ? key.beside.second : std::string();
  });
}

const std::string kLong(1023, '7');

// Values every number key refuses.
const std::vector<std::string> kNoNumbers = {"abc", "1e2", "--5", "2abc", kLong};

const std::vector<KeyValues> kKeys = {
    {"input", "calc", {"0", "2", " 1 ", "+1", "01"}, {"3", "-1", "1.5"}},
    {"input", "fixvar", {"0", "1", "+1"}, {"2", "-1"}},
    {"input", "freq", {"0", "9", "11", "17", "017"}, {"10", "18", "-1"}},
    {"input", "smdt", {"1", "4", "0", "-3"}, {"5"}},
    {"input", "clcpmt", {"0", "1"}, {"2", "-1"}},
    {"input", "fixd", {"0", "1"}, {"2", "-1"}},
    {"input", "bldu", {"0", "1"}, {"2"}},
    {"input", "xtnd", {"0", "1"}, {"2"}},
    {"input", "eqpmt", {"0", "1", "-1"}, {"2", "-2"}},
    {"input", "noint", {"0", "999999", "-5"}, {"1000000"}},
    {"input", "intonly", {"0", "999999"}, {"1000000"}},
    {"input", "vrt0", {"0", "9999"}, {"10000"}},
    {"input", "vrt3", {"0", "9999"}, {"10000"}},
    {"input", "vrt6", {"0", "1", "-1"}, {"2"}},
    {"input", "oddy", {"0", "999"}, {"1000", "1.5"}},
    {"input", "prin", {"0", "12500000", "2.0", " 100 ", "-5", "00100"}, {"2.7", ".5", "1.555", "1234567890000"}},
    {"input", "lnrt", {"0", "62500", "1.0"}, {"2.7", "10000000"}},
    {"input", "ppmt", {"0", "51577"}, {"1.5"}},
    {"input", "insesc", {"0", "-100", "100"}, {"1.5"}},
    {"input", "vrt4", {"0", "125000"}, {"0.1", "100000000"}},
    {"report", "styl", {"0", "3"}, {"4", "-1"}},
    {"report", "pmt#", {"0", "1", "-1"}, {"2"}},
    {"report", "ytot", {"0", "1", "-1"}, {"2"}},
    {"report", "ytot0", {"0", "1"}, {"2", "-1"}},
    {"report", "ytot1", {"0", "12"}, {"13", "-1"}, {"ytot0", "1"}},
    {"report", "ytot2", {"0", "31"}, {"32", "45"}, {"ytot0", "1"}},
    {"comments", "cmt0", {"0", "1", "-1"}, {"2"}},
    {"comments", "cmt1", {"0", "1", "-1"}, {"2"}},
    {"coupons", "lf0", {"0", "1", "-1"}, {"2"}},
    {"coupons", "lf1", {"0", "99999"}, {"100000"}},
    {"coupons", "lf2", {"0", "2500"}, {"2.5", "12.25"}},
    {"coupons", "lf3", {"0", "50000"}, {"1.5"}},
    {"header", "hdr", {"-99", "0", "1"}, {"5", "2", "-1", "-98"}},
    {"grid", "gsave", {"0", "1", "+1", "01"}, {"2", "-1"}},
};

TEST(DataFileRules, EveryNumberKeyTakesItsValuesAndRefusesOthersNamingKeyAndValue) {
  for (const KeyValues& key : kKeys) {
    SCOPED_TRACE(std::string(key.section) + " " + key.name);
    // A blank, quoted or not as the reader gives it, keeps its meaning.
    for (const std::string& value : std::vector<std::string>{"", " ", "   "})
      EXPECT_EQ(Check(key, value), std::nullopt) << "'" << value << "'";
    for (const std::string& value : key.taken) EXPECT_EQ(Check(key, value), std::nullopt) << value;
    std::vector<std::string> refused = key.refused;
    refused.insert(refused.end(), kNoNumbers.begin(), kNoNumbers.end());
    for (const std::string& value : refused) {
      const std::optional<UnfitValue> unfit = Check(key, value);
      ASSERT_TRUE(unfit.has_value()) << value.substr(0, 20);
      EXPECT_EQ(unfit->section, key.section);
      EXPECT_EQ(unfit->key, key.name);
      EXPECT_EQ(unfit->value, value);
    }
  }
}

// The fiscal year end is read for a fiscal year only: a calendar year's lists
// show their first item whatever stands there, and are saved so.
TEST(DataFileRules, ACalendarYearTakesAnyWholeFiscalYearEnd) {
  for (const char* name : {"ytot1", "ytot2"})
    for (const char* value : {"0", "13", "45", "-1"})
      EXPECT_EQ(Check({"report", name, {}, {}, {"ytot0", "0"}}, value), std::nullopt) << name << "=" << value;
  EXPECT_TRUE(Check({"report", "ytot1", {}, {}, {"ytot0", "0"}}, "abc").has_value());
}

}  // namespace
