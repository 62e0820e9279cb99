// The converted files the tests hold as expected (and the engine's own save of
// the same loan) open in the main program's engine and come back from its Save
// as they were; the files the conversion runs write are held to the same in
// ConversionTest's tear-down.
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine_round_trip.h"
#include "test_locales.h"

namespace {

// Every version-10 file among the fixtures.
std::vector<std::string> VersionTenFixtures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TEST_FIXTURES)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".expected.vnx") || name.ends_with(".reference.vnx")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ConvertedFixture : public testing::TestWithParam<std::string> {};

TEST_P(ConvertedFixture, ComesBackFromTheEnginesSaveAsItWas) {
  LocaleSetup(DotLocale());
  ExpectSameFileFromTheEngine(std::string(TEST_FIXTURES) + "/" + GetParam(),
                              std::filesystem::path(testing::TempDir()) /
                                  ("engine-round-trip-" + std::to_string(::getpid())));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ConvertedFixture, testing::ValuesIn(VersionTenFixtures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           const std::string name = info.param.substr(0, info.param.find('.'));
                           return name + (info.param.find(".reference.") != std::string::npos ? "_reference" : "");
                         });

}  // namespace
