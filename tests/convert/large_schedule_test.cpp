// Old files with long saved schedules: converted whole, and in one pass over
// the rows, so that 100,000 of them keep the window waiting about a second.
#include <time.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "conversion_fixture.h"
#include "convert_files.h"
#include "file_dialog_doubles.h"
#include "ini_document.h"

namespace {

// The processor time this thread has used: other programs on the machine do not count.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Row r of a long schedule: its day and amounts differ from row to row.
std::string Day(int r) { return std::to_string(1 + r % 28); }

std::string Version9File(int rows) {
  std::string text = "[version]\r\nver=9.0\r\n[input]\r\nname=Big\r\n[grid]\r\ngsave=1\r\ntotp=" +
                     std::to_string(rows - 1) + "\r\n";
  for (int r = 0; r < rows; ++r)
    text += std::to_string(r) + "=2011,1," + Day(r) + "|72500|" + std::to_string(r) + "|5|6|0|0|9|0|" +
            std::to_string(r + 1) + ",1\r\n";
  return text;
}

std::string Version8File(int rows) {
  std::string text = "8\r\nBig\r\n";
  // Lines 3 to 32: the loan, with every value read and none needed here; its
  // two dates (lines 8 and 13) in the U.S. form, as every value of such a file.
  for (int line = 3; line <= 32; ++line) text += line == 8 || line == 13 ? "01/01/2011\r\n" : "0\r\n";
  // No header lines, the year totals, equal payments, the saved flag, the last row.
  text += "x\r\n0\r\n1\r\n0\r\n1\r\n" + std::to_string(rows - 1) + "\r\n";
  for (int r = 0; r < rows; ++r)
    text += "\"01/" + (Day(r).size() == 1 ? "0" + Day(r) : Day(r)) + "/2011\",\"7.25\",\"" +
            std::to_string(r) + ".00\",\"1,000.00\",\"0\",\"0\",\"0\",\"0\",\"0\",\"" +
            std::to_string(r + 1) + ",1\"\r\n";
  return text;
}

using LargeSchedule = ConversionTest;

TEST_F(LargeSchedule, ConvertsHundredThousandRowsInOnePass) {
  struct Case {
    const char* format;
    const char* name;
    int rows;
    std::string (*make)(int rows);
    std::string (*expectedRow)(int r);
  };
  const auto v9Row = [](int r) {
    return "2011-01-" + (Day(r).size() == 1 ? "0" + Day(r) : Day(r)) + "|72500|" + std::to_string(r) + "|5|6|0|0|9|0|" + std::to_string(r + 2) + ",1";
  };
  const auto v8Row = [](int r) {
    return "2011-01-" + (Day(r).size() == 1 ? "0" + Day(r) : Day(r)) + "|72500|" + std::to_string(r * 100) +
           "|100000|0|0|0|0|0|" + std::to_string(r + 2) + ",1";
  };
  const Case cases[] = {
      {"v9", "v9_rows_10000.vnx", 10'000, &Version9File, v9Row},
      {"v9", "v9_rows_100000.vnx", 100'000, &Version9File, v9Row},
      {"v8", "v8_rows_10000.vnx", 10'000, &Version8File, v8Row},
      {"v8", "v8_rows_100000.vnx", 100'000, &Version8File, v8Row},
  };
  std::map<std::string, std::map<int, double>> secondsByFormat;
  for (const Case& c : cases) {
    WriteBytes(OldFolder() + c.name, c.make(c.rows));
    std::vector<AvailableFile> files{{OldFolder() + c.name}};
    ScriptedConverterUi ui;
    const double start = ThreadSeconds();
    const ConversionResult result = Run(files, ui);
    const double seconds = ThreadSeconds() - start;
    std::printf("%s: %d rows converted in %.3f s\n", c.name, c.rows, seconds);
    RecordProperty(c.name, std::to_string(seconds));
    secondsByFormat[c.format][c.rows] = seconds;

    ASSERT_EQ(result.converted, std::vector<size_t>{0}) << c.name;
    const IniDocument converted = IniDocument::Parse(ReadBytes(TargetFolder() + c.name));
    EXPECT_EQ(converted.Find("grid", "totp"), std::to_string(c.rows - 1)) << c.name;
    for (int r : {0, 1, 27, c.rows / 2, c.rows - 1})
      EXPECT_EQ(converted.Find("grid", std::to_string(r)), c.expectedRow(r)) << c.name << " row " << r;
    // The rows follow each other in the file as in the old one.
    std::vector<std::string> order{"gsave", "totp"};
    for (int r = 0; r < c.rows; ++r) order.push_back(std::to_string(r));
    EXPECT_TRUE(converted.KeyNames("grid") == order) << c.name;
  }
  // Ten times the rows take about ten times as long; a row looked up or
  // written by a walk through its section made it a hundred times, and
  // 100,000 rows took minutes. The bound compares the two sizes on the same
  // machine in the same run, since a shared or sanitized machine runs all of
  // it many times slower (a loaded CI machine took 10 s for what takes 0.6 s
  // here), and the margin is for a busy moment in one of the two.
  for (const auto& [format, seconds] : secondsByFormat)
    EXPECT_LT(seconds.at(100'000), 40 * seconds.at(10'000)) << format;
}

}  // namespace
