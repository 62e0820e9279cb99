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
    {"input", "noint", {"0", "999999", "-0"}, {"1000000", "-1", "-5"}},
    {"input", "intonly", {"0", "999999"}, {"1000000", "-1"}},
    {"input", "vrt0", {"0", "9999"}, {"10000", "-1"}},
    {"input", "vrt1", {"0", "9999"}, {"10000", "-1"}},
    {"input", "vrt2", {"0", "9999"}, {"10000", "-1"}},
    {"input", "vrt3", {"0", "9999"}, {"10000", "-1"}},
    {"input", "vrt6", {"0", "1", "-1"}, {"2"}},
    {"input", "oddy", {"0", "999", "-999"}, {"1000", "-1000", "1.5"}},
    {"input", "term", {"0", "360", "119999"}, {"-1", "-12", "120000"}},
    {"input", "term", {"9999"}, {"-1", "10000"}, {"freq", "9"}},
    // The dates: blank or the old writers' 0001-01-01 is none; a month or day
    // of one digit is a date; anything else, or after it, is none.
    {"input", "pmt1", {"2031-04-11", " 2025-1-15 ", "0001-01-01"},
     {"2031-04-11x", "1999-012-30", "2007-02-27 00:00:00", "2006/10/21", "2024-02-30", "1600-12-31", "0"}},
    {"input", "lndt", {"2006-10-21", "1601-01-01"}, {"2006/10/21", "10/21/2006", "2006,10,21"}},
    {"grid", "calcpmt1", {"2024-02-01", "0001-01-01"}, {"2031-04-11x", "2024-13-01"}},
    {"input", "prin", {"0", "12500000", "2.0", " 100 ", "-5", "00100"}, {"2.7", ".5", "1.555", "1234567890000"}},
    {"input", "lnrt", {"0", "62500", "1.0"}, {"2.7", "10000000"}},
    {"input", "ppmt", {"0", "51577"}, {"1.5"}},
    {"input", "insesc", {"0", "-100", "100"}, {"1.5"}},
    {"input", "vrt4", {"0", "125000"}, {"0.1", "100000000"}},
    {"coupons", "lf1", {"0", "99999"}, {"100000"}},
    {"coupons", "lf2", {"0", "2500"}, {"2.5", "12.25"}},
    {"coupons", "lf3", {"0", "50000"}, {"1.5"}},
    {"grid", "gsave", {"0", "1", "+1", "01"}, {"2", "-1"}},
};

// The report and display options: their values, and those read as the default.
struct OptionValues {
  const char* section;
  const char* name;
  std::vector<std::string> taken;
  std::vector<std::string> defaulted;
  const char* byDefault;
  std::pair<std::string, std::string> beside = {};
};

const std::vector<OptionValues> kOptions = {
    {"report", "styl", {"0", "3", "+1"}, {"4", "-1"}, "0"},
    {"report", "pmt#", {"0", "1", "-1"}, {"2"}, "0"},
    {"report", "ytot", {"0", "1", "-1"}, {"2"}, "0"},
    {"report", "ytot0", {"0", "1"}, {"2", "-1"}, "0"},
    {"report", "ytot1", {"0", "12"}, {"13", "-1"}, "0", {"ytot0", "1"}},
    {"report", "ytot2", {"0", "31"}, {"32", "45"}, "0", {"ytot0", "1"}},
    {"comments", "cmt0", {"0", "1", "-1"}, {"2"}, "0"},
    {"comments", "cmt1", {"0", "1", "-1"}, {"2"}, "0"},
    {"coupons", "lf0", {"0", "1", "-1"}, {"2"}, "0"},
    {"header", "hdr", {"-99", "0", "1"}, {"5", "2", "-1", "-98"}, "-99"},
};

std::vector<DefaultedOption> Defaulted(const OptionValues& option, const std::string& value) {
  return OptionsReadAsDefaults([&](const DataFileKey& asked) {
    if (std::string(asked.section) == option.section && std::string(asked.name) == option.name) return value;
    return asked.name == option.beside.first ? option.beside.second : std::string();
  });
}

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

// A count's field takes no number below zero, which the file says as such.
TEST(DataFileRules, ACountBelowZeroIsRefusedAsNegative) {
  for (const char* name : {"term", "noint", "intonly", "vrt0", "vrt1", "vrt2", "vrt3"}) {
    const std::optional<UnfitValue> unfit = Check({"input", name, {}, {}}, "-1");
    ASSERT_TRUE(unfit.has_value()) << name;
    EXPECT_EQ(unfit->why, Unfit::Negative) << name;
    EXPECT_STREQ(UnfitReason(unfit->why), "holds a number below zero, which its field does not take");
  }
}

// No figure or row of the loan depends on a report or display option: one
// its list does not have is read as its default, named with its value, and
// refuses nothing.
TEST(DataFileRules, AReportOrDisplayOptionOutsideItsListIsReadAsItsDefault) {
  for (const OptionValues& option : kOptions) {
    SCOPED_TRACE(std::string(option.section) + " " + option.name);
    for (const std::string& value : std::vector<std::string>{"", " ", "   "})
      EXPECT_TRUE(Defaulted(option, value).empty()) << "'" << value << "'";
    for (const std::string& value : option.taken) EXPECT_TRUE(Defaulted(option, value).empty()) << value;
    std::vector<std::string> defaulted = option.defaulted;
    defaulted.insert(defaulted.end(), kNoNumbers.begin(), kNoNumbers.end());
    for (const std::string& value : defaulted) {
      const std::vector<DefaultedOption> read = Defaulted(option, value);
      ASSERT_EQ(read.size(), 1u) << value.substr(0, 20);
      EXPECT_EQ(read[0].section, option.section);
      EXPECT_EQ(read[0].key, option.name);
      EXPECT_EQ(read[0].value, value);
      EXPECT_EQ(read[0].byDefault, option.byDefault);
      EXPECT_EQ(Check({option.section, option.name, {}, {}, option.beside}, value), std::nullopt);
    }
  }
}

// The fiscal year end is read for a fiscal year only: a calendar year's lists
// show their first item whatever stands there, and are saved so. A year type
// read as its default is a calendar year.
TEST(DataFileRules, ACalendarYearTakesAnyFiscalYearEnd) {
  for (const char* name : {"ytot1", "ytot2"}) {
    for (const char* yearType : {"0", "2", "abc"}) {
      for (const char* value : {"0", "13", "45", "-1", "abc"}) {
        const std::vector<DefaultedOption> read = Defaulted({"report", name, {}, {}, "0", {"ytot0", yearType}}, value);
        EXPECT_EQ(read.size(), std::string(yearType) == "0" ? 0u : 1u) << name << "=" << value << " ytot0=" << yearType;
        for (const DefaultedOption& option : read) EXPECT_EQ(option.key, "ytot0");
      }
    }
  }
}

// The day list of a fiscal year end offers the days of its month: a day the
// month lacks is one outside the list, read as "- day -"; under "- month -",
// or a month read as it, the list holds 31 days.
TEST(DataFileRules, AFiscalYearEndDayTheMonthLacksIsReadAsItsDefault) {
  const struct {
    const char* month;
    const char* day;
    bool defaulted;
  } cases[] = {
      {"2", "28", false}, {"2", "29", true},  {"2", "30", true},   {"2", "31", true},  {"4", "30", false},
      {"4", "31", true},  {"6", "31", true},  {"9", "31", true},   {"11", "31", true}, {"1", "31", false},
      {"12", "31", false}, {"0", "31", false}, {"6", "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.day);
    const std::vector<DefaultedOption> read = OptionsReadAsDefaults([&](const DataFileKey& asked) {
      const std::string name = asked.name;
      return name == "ytot0" ? std::string("1") : name == "ytot1" ? c.month : name == "ytot2" ? c.day : "";
    });
    if (!c.defaulted) {
      EXPECT_TRUE(read.empty());
      continue;
    }
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].key, "ytot2");
    EXPECT_EQ(read[0].value, c.day);
    EXPECT_EQ(read[0].byDefault, "0");
  }
  // A month outside its list is read as "- month -", whose list holds day 31.
  const std::vector<DefaultedOption> read = OptionsReadAsDefaults([](const DataFileKey& asked) {
    const std::string name = asked.name;
    return std::string(name == "ytot0" ? "1" : name == "ytot1" ? "13" : name == "ytot2" ? "31" : "");
  });
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].key, "ytot1");
}

}  // namespace
