// Each converted file opens in the main program's engine (schedule-check) and
// gives the schedule of the same loan as the main program saves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "command_run.h"
#include "size_limited_run.h"

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConvertCheck : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("convert-check-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // `environment`: variable settings the tool runs with ("LANG=... ").
  CommandRun Convert(const std::string& old, const std::string& options = "", const std::string& environment = "") {
    return RunShellCommand(environment + std::string(CONVERT_CHECK) + " " + Quoted(old) + " " +
                           Quoted(folder_.string()) + " --now 2024-05-06@07:08:09 " + options + " 2>&1");
  }
  static CommandRun Schedule(const std::string& file) {
    return RunShellCommand(std::string(SCHEDULE_CHECK) + " " + Quoted(file) + " 2>&1");
  }

  std::filesystem::path folder_;
};

struct SameLoan {
  const char* old;
  std::string reference;
};

class ConvertedSchedule : public ConvertCheck, public testing::WithParamInterface<SameLoan> {};

TEST_P(ConvertedSchedule, IsTheScheduleOfTheSameLoanSavedByTheMainProgram) {
  const SameLoan& loan = GetParam();
  const CommandRun conversion = Convert(std::string(TEST_FIXTURES) + "/" + loan.old);
  ASSERT_EQ(conversion.exitCode, 0) << conversion.out;

  const CommandRun converted = Schedule((folder_ / loan.old).string());
  const CommandRun reference = Schedule(loan.reference);
  ASSERT_EQ(converted.exitCode, 0) << converted.out;
  ASSERT_EQ(reference.exitCode, 0) << reference.out;
  EXPECT_GT(std::count(converted.out.begin(), converted.out.end(), '\n'), 10);
  EXPECT_EQ(converted.out, reference.out);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ConvertedSchedule,
    testing::Values(
        SameLoan{"v6_monthly.vnx", std::string(ENGINE_FIXTURES) + "/E1.vnx"},
        SameLoan{"v71_odd_days.vnx", std::string(ENGINE_FIXTURES) + "/E2.vnx"},
        SameLoan{"v8_semi_monthly_saved.vnx",
                 std::string(TEST_FIXTURES) + "/v8_semi_monthly_saved.reference.vnx"},
        SameLoan{"v9_interest_only.vnx", std::string(ENGINE_FIXTURES) + "/E11.vnx"}),
    [](const testing::TestParamInfo<SameLoan>& info) {
      const std::string name = info.param.old;
      return name.substr(0, name.find('_'));
    });

// The tool takes the user's locale as the converter does: under German
// settings, whose decimal separator is a comma, every old file becomes the same
// bytes as under U.S. settings, the ones the converter must write.
struct UnderLocale {
  const char* old;
  const char* expected;
  const char* lang;
};

void PrintTo(const UnderLocale& c, std::ostream* out) { *out << c.old << " under " << c.lang; }

class ConvertedUnderLocale : public ConvertCheck, public testing::WithParamInterface<UnderLocale> {};

TEST_P(ConvertedUnderLocale, GivesTheSameBytes) {
  const UnderLocale& c = GetParam();
  const std::string lang = std::string(c.lang) + ".UTF-8";
  const CommandRun conversion =
      Convert(std::string(TEST_FIXTURES) + "/" + c.old, "", "LANG=" + lang + " LC_ALL=" + lang + " ");
  ASSERT_EQ(conversion.exitCode, 0) << conversion.out;
  EXPECT_EQ(conversion.out.find("[incomplete"), std::string::npos) << conversion.out;
  EXPECT_EQ(ReadFile((folder_ / c.old).string()), ReadFile(std::string(TEST_FIXTURES) + "/" + c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ConvertedUnderLocale,
    testing::ValuesIn([] {
      std::vector<UnderLocale> cases;
      for (const char* lang : {"de_DE", "en_US"})
        for (const auto& [old, expected] :
             {std::pair{"v6_monthly.vnx", "v6_monthly.expected.vnx"},
              std::pair{"v71_odd_days.vnx", "v71_odd_days.expected.vnx"},
              std::pair{"v8_semi_monthly_saved.vnx", "v8_semi_monthly_saved.expected.vnx"},
              std::pair{"v9_interest_only.vnx", "v9_interest_only.expected.vnx"}})
          cases.push_back({old, expected, lang});
      return cases;
    }()),
    [](const testing::TestParamInfo<UnderLocale>& info) {
      const std::string name = info.param.old;
      return name.substr(0, name.find('_')) + "_" + info.param.lang;
    });

TEST_F(ConvertCheck, PrintsTheLogBlockOfTheRun) {
  const CommandRun run = RunShellCommand(std::string(CONVERT_CHECK) + " " +
                          Quoted(std::string(TEST_FIXTURES) + "/v6_monthly.vnx") + " " +
                          Quoted(folder_.string()) + " --now 2024-05-06@07:08:09 2>/dev/null");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "*** Procedure Started 2024-05-06 @ 07:08:09 ***\r\n"
                     "Title: Vantorel v10 File Conversion Utility\r\n"
                     "Target Path for converted files: " + folder_.string() + "/\r\n"
                     "--- Converted filename: v6_monthly.vnx [from version: 6]\r\n"
                     "*** Procedure Finished 2024-05-06 @ 07:08:09 ***\r\n \r\n");
}

TEST_F(ConvertCheck, ARefusedFileExitsWithItsMessage) {
  const CommandRun run = Convert(std::string(TEST_FIXTURES) + "/v6_monthly.expected.vnx");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("File can't be converted\nThe file v6_monthly.expected.vnx is a version "
                         "10 data file..."),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "v6_monthly.expected.vnx"));

  // An existing target kept: the answer was No.
  std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/v6_monthly.vnx", folder_ / "v6_monthly.vnx");
  const CommandRun kept = Convert(std::string(TEST_FIXTURES) + "/v6_monthly.vnx", "--answer no");
  EXPECT_EQ(kept.exitCode, 1);
  EXPECT_NE(kept.out.find("--- NOT CONVERTED: v6_monthly.vnx"), std::string::npos) << kept.out;
}

// A version-10 file in which one line ends in a CR alone is not taken for a
// file to pass over: the tool says which line, as the main program would.
TEST_F(ConvertCheck, AVersion10FileWithMixedLineEndsIsNamedForThem) {
  std::string v10 = ReadFile(std::string(TEST_FIXTURES) + "/v6_monthly.expected.vnx");
  v10.erase(v10.find("\r\nprin=") + 1, 1);
  std::filesystem::create_directories(folder_ / "old");
  const std::filesystem::path old = folder_ / "old" / "mixed.vnx";
  std::ofstream(old, std::ios::binary) << v10;
  const CommandRun run = Convert(old.string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("--- CONVERSION SKIPPED for filename: mixed.vnx [this is already a version 10 file, but "
                         "its line ends are mixed: line 10 ends in a carriage return (CR) alone, not in CR LF: "
                         "Vantorel v10 cannot read it as it is]"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("File can't be converted\nThe file mixed.vnx is a version 10 data file, but its line ends "
                         "are mixed: line 10 ends in a carriage return (CR) alone, where Vantorel v10 reads lines "
                         "that end in CR LF: it cannot open the file as it is."),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "mixed.vnx"));
  EXPECT_EQ(ReadFile(old.string()), v10);
}

// Under a shell's `ulimit -f 1` the converted file outgrows the limit: the
// run fails as on a full disk, saying why, the old target whole, and nothing
// of the run left behind, its scratch folder included.
TEST_F(ConvertCheck, AFileSizeLimitFailsTheConversionAsAFullDiskDoes) {
  const std::filesystem::path scratch = folder_ / "scratch";
  std::filesystem::create_directories(scratch);
  const std::filesystem::path target = folder_ / "v8_semi_monthly_saved.vnx";
  std::ofstream(target, std::ios::binary) << "old";
  const SizeLimitedRun run = RunUnderFileSizeLimit(
      {CONVERT_CHECK, std::string(TEST_FIXTURES) + "/v8_semi_monthly_saved.vnx", folder_.string()}, 1024,
      {"TMPDIR=" + scratch.string()});
  EXPECT_EQ(run.signal, 0) << strsignal(run.signal);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("File write error\nUnable to write '" + target.string() + "' (" + std::strerror(EFBIG) +
                            ")"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFile(target.string()), "old");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
    left.push_back(entry.path().lexically_relative(folder_).string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"scratch", "v8_semi_monthly_saved.vnx"}));
}

}  // namespace
