#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "page_alias.h"
#include "pdf.h"
#include "pdf_document.h"
#include "pdf_test_support.h"
#include "test_prerequisites.h"

using namespace pdftest;

namespace {

class DocumentTest : public PdfTest {};

// Object numbers in the order the file holds them.
std::vector<int> ObjectOrder(const std::string& file) {
  std::vector<int> order;
  static const std::regex object(R"((?:^|\n)(\d+) 0 obj\n)");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), object);
       it != std::sregex_iterator(); ++it)
    order.push_back(std::stoi((*it)[1]));
  return order;
}

TEST_F(DocumentTest, EmptyDocumentHasOnePageAndRunsHeaderAndFooterOnce) {
  int headers = 0, footers = 0;
  PdfCreate("", "", "");
  PdfSetHeaderProc([&] { ++headers; });
  PdfSetFooterProc([&] { ++footers; });
  const std::string file = Save("empty.pdf");
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(footers, 1);
  EXPECT_EQ(file.rfind("%PDF-1.5\n", 0), 0u);
  EXPECT_NE(file.find("/Count 1\n"), std::string::npos);
  EXPECT_NE(file.find("/MediaBox [0 0 595.28 841.89]"), std::string::npos);
  EXPECT_EQ(file.find('\r'), std::string::npos);
  ExpectQpdfPasses("empty.pdf");
}

TEST_F(DocumentTest, ObjectsCrossReferenceAndTrailerOfOneFontPage) {
  PdfCreate("P", "mm", "");
  PdfSetTitle("Amortization Schedule");
  PdfAddPageDefault();
  PdfSetFont("Arial", "", 10);
  PdfTextCell(40, 5, "Hello", 0, 1, "L");
  const std::string file = Save();

  EXPECT_EQ(ObjectOrder(file), (std::vector<int>{3, 4, 1, 5, 2, 6, 7}));
  const auto xref = file.find("\nxref\n") + 1;
  EXPECT_EQ(file.substr(xref, 29), "xref\n0 8\n0000000000 65535 f \n");
  // Every entry is 20 bytes and points at its object.
  for (int object = 1; object <= 7; ++object) {
    const std::string entry = file.substr(xref + 9 + 20 * object, 20);
    ASSERT_EQ(entry.substr(10), " 00000 n \n") << entry;
    const auto offset = std::stoul(entry.substr(0, 10));
    EXPECT_EQ(file.substr(offset, std::to_string(object).size() + 6),
              std::to_string(object) + " 0 obj");
  }
  EXPECT_NE(file.find("trailer\n<<\n/Size 8\n/Root 7 0 R\n/Info 6 0 R\n>>\n"), std::string::npos);
  const auto startxref = file.find("startxref\n") + 10;
  EXPECT_EQ(std::stoul(file.substr(startxref)), xref);
  EXPECT_TRUE(file.ends_with("%%EOF\n"));
  EXPECT_NE(file.find("/OpenAction [3 0 R /FitH null]\n/PageLayout /OneColumn"),
            std::string::npos);
  EXPECT_NE(file.find("/Title (Amortization Schedule)"), std::string::npos);
  EXPECT_NE(file.find("/Font <<\n/F1 5 0 R\n>>"), std::string::npos);
  ExpectQpdfPasses("out.pdf");
}

TEST_F(DocumentTest, OrientationAndFormatGiveTheMediaBox) {
  struct Case {
    const char* orientation;
    const char* format;
    const char* mediaBox;
  };
  const Case cases[] = {
      {"", "", "/MediaBox [0 0 595.28 841.89]"},
      {"L", "", "/MediaBox [0 0 841.89 595.28]"},
      {"l", "", "/MediaBox [0 0 841.89 595.28]"},
      {"Landscape", "", "/MediaBox [0 0 841.89 595.28]"},
      {"sideways", "", "/MediaBox [0 0 595.28 841.89]"},
      {"P", "612.00,792.00", "/MediaBox [0 0 612.00 792.00]"},
      {"P", "612", "/MediaBox [0 0 612.00 0.00]"},
  };
  for (const Case& c : cases) {
    PdfCreate(c.orientation, "", c.format);
    PdfAddPageDefault();
    const std::string file = Save("box.pdf");
    EXPECT_NE(file.find(c.mediaBox), std::string::npos) << c.orientation << " " << c.format;
    EXPECT_EQ(Count(file, "/MediaBox"), 1);  // pages carry no size of their own
  }
}

TEST_F(DocumentTest, LandscapePagePassesQpdf) {
  PdfCreate("L", "mm", "");
  PdfAddPageDefault();
  PdfSetFont("Times", "", 12);
  PdfTextCell(0, 10, "Landscape", 1, 1, "C");
  Save("landscape.pdf");
  ExpectQpdfPasses("landscape.pdf");
}

TEST_F(DocumentTest, UnitsScaleMarginsAndLineWidth) {
  PdfCreate("P", "pt", "");
  PdfAddPageDefault();
  EXPECT_FLOAT_EQ(PdfGetX(), 28.35f);
  EXPECT_FLOAT_EQ(PdfGetY(), 28.35f);
  EXPECT_EQ(PageContent(Save(), 1), "2 J\n0.57 w\n");

  PdfCreate("P", "", "");  // millimetres
  PdfAddPageDefault();
  EXPECT_NEAR(PdfGetX(), 10.0, 0.01);
  EXPECT_EQ(PageContent(Save(), 1), "2 J\n0.57 w\n");

  PdfCreate("P", "in", "");
  PdfAddPageDefault();
  EXPECT_NEAR(PdfGetX(), 28.35 / 72, 1e-6);
  PdfSave(Path("in.pdf"));
}

TEST_F(DocumentTest, PageCountAliasIsReplacedOnlyWhereAsked) {
  PdfCreate("P", "mm", "");
  PdfUsePageTotalAlias();
  PdfSetFooterProc([] {
    PdfSetY(-15);
    PdfSetFont("Arial", "", 8);
    PdfTextCell(0, 5, "Page " + std::to_string(PdfPageNumber()) + " of {nb}", 0, 0, "R");
  });
  PdfAddPageDefault();
  PdfAddPageDefault();
  const std::string file = Save("alias.pdf");
  EXPECT_EQ(file.find("{nb}"), std::string::npos);
  ExpectQpdfPasses("alias.pdf");
  REQUIRE_TOOL("pdftotext");
  const std::string text = PdfToText("alias.pdf");
  EXPECT_NE(text.find("Page 1 of 2"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 2 of 2"), std::string::npos) << text;

  // The next document never asked for the alias: its text stays as written.
  PdfCreate("P", "mm", "");
  PdfAddPageDefault();
  PdfSetFont("Arial", "", 8);
  PdfTextCell(0, 5, "{nb} stays", 0, 0, "L");
  EXPECT_NE(PageContent(Save("second.pdf"), 1).find("({nb} stays) Tj"), std::string::npos);
}

TEST_F(DocumentTest, InformationEntriesSkipBlanksAndEscape) {
  PdfCreate("", "", "");
  PdfSetTitle("Loan (2024) \\ draft");
  PdfSetSubject("   ");
  PdfSetAuthor("Caf\u00e9 Lender");
  PdfSetCreator("");
  const std::string file = Save();
  EXPECT_NE(file.find("/Title (Loan \\(2024\\) \\\\ draft)\n"), std::string::npos);
  EXPECT_EQ(file.find("/Subject"), std::string::npos);
  EXPECT_EQ(file.find("/Creator"), std::string::npos);
  EXPECT_NE(file.find("/Author (Caf\xe9 Lender)\n"), std::string::npos);
  EXPECT_TRUE(std::regex_search(file, std::regex(R"(/CreationDate \(D:\d{14}\)\n)")));
  EXPECT_NE(file.find("/Producer ("), std::string::npos);
}

// A file that cannot be written keeps the system's reason for the message
// that tells the user; a name refused is never tried.
TEST_F(DocumentTest, SaveRefusesBadNamesAndReportsUnwritableFolders) {
  struct Case {
    std::string path;
    int code;
    int error;  // PdfLastSaveError
    rlim_t limit = RLIM_INFINITY;
  };
  std::filesystem::create_directory(Path("folder.pdf"));
  WriteFile(Path("old.pdf"), "old contents");
  const Case cases[] = {
      {Path("") + "/", 14, 0},
      {Path("what?.pdf"), 14, 0},
      {Path("a\\"), 14, 0},
      {Path("tab\t.pdf"), 14, 0},
      {Path("missing/out.pdf"), 15, ENOENT},
      {Path("folder.pdf"), 15, EISDIR},
      {Path("old.pdf"), 15, EFBIG, 64},
      {Path("fine.pdf"), 0, 0},
      {Path(std::string(251, 'p') + ".pdf"), 0, 0},  // the longest name a folder takes
  };
  for (const Case& c : cases) {
    PdfCreate("", "", "");
    {
      const FileSizeLimit full(c.limit);
      PdfSave(c.path);
    }
    EXPECT_EQ(PdfLastErrorCode(), c.code) << c.path;
    EXPECT_EQ(PdfLastSaveError(), c.error) << c.path << ": " << std::strerror(PdfLastSaveError());
    EXPECT_EQ(std::filesystem::is_regular_file(c.path), c.code == 0 || c.error == EFBIG) << c.path;
  }
  EXPECT_EQ(ReadFile(Path("old.pdf")), "old contents");
  PdfCreate("", "", "");
  PdfSave(Path("x?"));
  EXPECT_EQ(PdfLastErrorText(), "Filename is not correct.");
  PdfCreate("", "", "");
  PdfSave(Path("missing/x"));
  EXPECT_EQ(PdfLastErrorText(), "Can't create the file.");
}

TEST_F(DocumentTest, SavingReplacesAnExistingFileAndLeavesNoTemporary) {
  WriteFile(Path("old.pdf"), "old contents");
  PdfCreate("", "", "");
  PdfSave(Path("old.pdf"));
  EXPECT_EQ(ReadFile(Path("old.pdf")).rfind("%PDF-1.5", 0), 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(DocumentTest, AbandonedDocumentLeavesNothingToTheNext) {
  PdfCreate("", "", "");
  PdfAddPageDefault();
  PdfSetFont("Courier", "", 10);
  PdfAddPageDefault();  // never saved
  PdfCreate("", "", "");
  PdfAddPageDefault();
  const std::string file = Save("next.pdf");
  EXPECT_NE(file.find("/Count 1\n"), std::string::npos);
  EXPECT_EQ(file.find("Courier"), std::string::npos);
  ExpectQpdfPasses("next.pdf");
}

TEST_F(DocumentTest, TheFooterRunsAtEveryPageEnd) {
  std::string calls;
  PdfCreate("", "", "");
  PdfSetFooterProc([&] { calls += 'F'; });
  PdfAddPageDefault();
  PdfAddPageDefault();
  PdfAddPageDefault();
  PdfSave(Path("hooks.pdf"));
  EXPECT_EQ(calls, "FFF");
  EXPECT_EQ(PdfPageNumber(), 3);
}

}  // namespace

namespace {

TEST(PageAlias, ReplacesEveryMatchWhateverTheLengths) {
  struct Case {
    std::string content;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"Page 1 of {nb}", "2", "Page 1 of 2"},
      {"{nb}{nb} x {nb}", "12", "1212 x 12"},
      {"{nb}", "{nb}", "{nb}"},
      {"of {nb} and {nb}.", "123456", "of 123456 and 123456."},
      {"{nb}{nb}", "10000", "1000010000"},
      {"no alias {n b}", "7", "no alias {n b}"},
      {"", "7", ""},
  };
  for (Case c : cases) {
    ReplaceAlias(c.content, "{nb}", c.value);
    EXPECT_EQ(c.content, c.expected);
  }
}

}  // namespace
