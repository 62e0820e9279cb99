// Whole old files of each version converted by a run, byte for byte against
// the version-10 files they must become, and not called incomplete (the
// version-9 file has no equal-payment key, as version 9 files may well not).
// The old files hold U.S. numbers and dates, read so under every locale: a
// converter running under German settings writes the same bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <tuple>
#include <vector>

#include "conversion_fixture.h"
#include "convert_files.h"
#include "file_dialog_doubles.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "test_locales.h"

namespace {

struct Golden {
  const char* old;
  const char* expected;
};

struct Settings {
  const char* name;
  LocaleSource (*locale)();
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.old; }
void PrintTo(const Settings& settings, std::ostream* out) { *out << settings.name; }

class GoldenConversion : public ConversionTest, public testing::WithParamInterface<std::tuple<Golden, Settings>> {};

TEST_P(GoldenConversion, WritesTheExpectedBytes) {
  const auto& [golden, settings] = GetParam();
  LocaleSetup(settings.locale());
  std::vector<AvailableFile> files{{OldFile(golden.old, golden.old)}};
  ScriptedConverterUi ui;
  const ConversionResult result = Run(files, ui);
  ASSERT_EQ(result.ran, 1);
  ASSERT_EQ(result.converted, std::vector<size_t>{0});
  EXPECT_EQ(result.incomplete, 0u);
  EXPECT_EQ(ReadBytes(LogPath()).find("[incomplete"), std::string::npos) << ReadBytes(LogPath());
  EXPECT_EQ(ReadBytes(TargetFolder() + golden.old), ReadBytes(Fixture(golden.expected)));
  EXPECT_TRUE(ui.asked.empty());
  // The old file is read, never written.
  EXPECT_EQ(ReadBytes(OldFolder() + golden.old), ReadBytes(Fixture(golden.old)));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, GoldenConversion,
    testing::Combine(testing::Values(Golden{"v6_monthly.vnx", "v6_monthly.expected.vnx"},
                                     Golden{"v71_odd_days.vnx", "v71_odd_days.expected.vnx"},
                                     Golden{"v8_semi_monthly_saved.vnx", "v8_semi_monthly_saved.expected.vnx"},
                                     Golden{"v9_interest_only.vnx", "v9_interest_only.expected.vnx"}),
                     testing::Values(Settings{"dot", &DotLocale}, Settings{"comma", &CommaLocale})),
    [](const testing::TestParamInfo<std::tuple<Golden, Settings>>& info) {
      const std::string name = std::get<0>(info.param).old;
      return name.substr(0, name.find('_')) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
