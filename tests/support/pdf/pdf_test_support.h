#pragma once
// Shared by the writer's tests: a scratch folder, the saved file's text,
// page content, and the command-line PDF tools.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_run.h"
#include "pdf.h"
#include "test_prerequisites.h"

namespace pdftest {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct CommandResult {
  int status = -1;
  std::string output;
};

// Runs a shell command on our own temporary files; stderr joins stdout.
inline CommandResult RunCommand(const std::string& command) {
  CommandRun run = RunShellCommand(command + " 2>&1");
  return {run.exitCode, std::move(run.out)};
}

// The content stream of a page (1-based) in a file the writer saved:
// page n is object 2n + 1, its content object 2n + 2.
inline std::string PageContent(const std::string& file, int page) {
  const std::string head = std::to_string(2 * page + 2) + " 0 obj\n<</Length ";
  auto at = file.find(head);
  if (at == std::string::npos) return {};
  at += head.size();
  const auto length = std::stoul(file.substr(at));
  at = file.find(">>\nstream\n", at);
  if (at == std::string::npos) return {};
  return file.substr(at + 10, length);
}

// A straight line a page strokes, in points from its bottom-left corner, and
// the line width it is stroked at.
struct Stroke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
};

// Every straight line a page's content stream strokes ("x y m x y l S"), at
// the width the last "w" before it set.
inline std::vector<Stroke> Strokes(const std::string& content) {
  static const std::regex op(R"(([0-9.]+) w\b|([0-9.]+) ([0-9.]+) m ([0-9.]+) ([0-9.]+) l S)");
  std::vector<Stroke> strokes;
  double width = 0;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), op); it != std::sregex_iterator(); ++it) {
    const std::smatch& found = *it;
    if (found[1].matched) {
      width = std::stod(found[1]);
      continue;
    }
    strokes.push_back({std::stod(found[2]), std::stod(found[3]), std::stod(found[4]), std::stod(found[5]), width});
  }
  return strokes;
}

// A text a page shows: where its line starts, in points from the page's
// bottom-left corner as the content stream places it, and the size of the
// font it is shown in.
struct ShownText {
  double x = 0, y = 0, size = 0;
  std::string text;
};

// Every text a page's content stream shows ("x y Td (text) Tj"), in order, at
// the size the last "Tf" before it set.
inline std::vector<ShownText> ShownTexts(const std::string& content) {
  static const std::regex op(R"(([0-9.]+) Tf|([-0-9.]+) ([-0-9.]+) Td \(((?:\\.|[^\\)])*)\) Tj)");
  const auto number = [](const std::ssub_match& match) {
    double value = 0;
    std::from_chars(&*match.first, &*match.first + match.length(), value);
    return value;
  };
  std::vector<ShownText> shown;
  double size = 0;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), op); it != std::sregex_iterator(); ++it) {
    const std::smatch& found = *it;
    if (found[1].matched) {
      size = number(found[1]);
      continue;
    }
    std::string text;
    for (auto c = found[4].first; c != found[4].second; ++c) {
      if (*c == '\\' && c + 1 != found[4].second) ++c;
      text += *c;
    }
    shown.push_back({number(found[2]), number(found[3]), size, text});
  }
  return shown;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

inline int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

inline constexpr double kPointsPerMm = 72 / 25.4;

// A word as pdftotext finds it: its page (from 1) and its box in points from
// the page's top-left corner.
struct PdfWord {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};

// Every word of a PDF file, page by page, from `pdftotext -bbox`.
inline std::vector<PdfWord> PdfWords(const std::string& path) {
  const CommandResult boxes = RunCommand("pdftotext -bbox '" + path + "' -");
  std::vector<PdfWord> words;
  int page = 0;
  const auto attribute = [](const std::string& line, const std::string& name) {
    const auto at = line.find(name + "=\"");
    return at == std::string::npos ? 0.0 : std::stod(line.substr(at + name.size() + 2));
  };
  for (const std::string& line : Lines(boxes.output)) {
    if (line.find("<page ") != std::string::npos) ++page;
    const auto open = line.find("<word ");
    if (open == std::string::npos) continue;
    const auto textStart = line.find('>', open) + 1;
    std::string text = line.substr(textStart, line.find("</word>") - textStart);
    for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                            {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
      for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
        text.replace(at, entity.size(), character);
    words.push_back({page, attribute(line, "xMin"), attribute(line, "yMin"), attribute(line, "xMax"),
                     attribute(line, "yMax"), text});
  }
  return words;
}

// A page as pdftoppm renders it in grey: `width` x `height` dots row by row,
// each from 0 (black) to 255 (white).
struct GreyPage {
  int width = 0, height = 0;
  std::string dots;
  unsigned char At(int x, int y) const {
    return static_cast<unsigned char>(dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)]);
  }
};

// Every page of a PDF file as `pdftoppm -gray` renders it at `dpi` dots per
// inch, in order; `scratch` is a folder of the caller's, emptied first.
inline std::vector<GreyPage> GreyPages(const std::string& path, int dpi, const std::filesystem::path& scratch) {
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  const CommandResult run = RunCommand("pdftoppm -gray -r " + std::to_string(dpi) + " '" + path + "' '" +
                                       (scratch / "page").string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch)) files.push_back(entry.path());
  // page-1 ... page-N, their numbers padded alike.
  std::sort(files.begin(), files.end());
  std::vector<GreyPage> pages;
  for (const auto& file : files) {
    // A binary grey map: "P5", the width, the height and the largest value,
    // each followed by one blank, then the dots.
    const std::string bytes = ReadFile(file);
    std::istringstream header(bytes);
    std::string magic;
    int largest = 0;
    GreyPage page;
    header >> magic >> page.width >> page.height >> largest;
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    const auto size = static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
    EXPECT_EQ(magic, "P5") << file;
    EXPECT_EQ(bytes.size(), start + size) << file;
    if (magic != "P5" || bytes.size() != start + size) continue;
    page.dots = bytes.substr(start);
    pages.push_back(std::move(page));
  }
  return pages;
}

// A fresh writer and a scratch folder for each test.
class PdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pdftest-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    PdfInit();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Saves the document and returns the file's bytes.
  std::string Save(const std::string& name = "out.pdf") {
    PdfSave(Path(name));
    return ReadFile(Path(name));
  }

  void ExpectQpdfPasses(const std::string& name) {
    REQUIRE_TOOL("qpdf");
    const CommandResult check = RunCommand("qpdf --check '" + Path(name) + "'");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
  }

  std::string PdfToText(const std::string& name) {
    return RunCommand("pdftotext -layout '" + Path(name) + "' -").output;
  }

  std::filesystem::path dir_;
};

}  // namespace pdftest
