// The utility's rules for archive names.
#include "archive_names.h"

#include <gtest/gtest.h>

#include "path_parts.h"

namespace {

TEST(ArchiveNamesTest, FileAndFolderParts) {
  EXPECT_EQ(FilePart("/home/lender/Data/VNX10Bkup.zip"), "VNX10Bkup.zip");
  EXPECT_EQ(FolderPart("/home/lender/Data/VNX10Bkup.zip"), "/home/lender/Data/");
  EXPECT_EQ(FilePart("C:\\Backups\\MyLoans.zip"), "MyLoans.zip");
  EXPECT_EQ(FolderPart("C:\\Backups\\MyLoans.zip"), "C:\\Backups\\");
  EXPECT_EQ(FilePart("loans.zip"), "loans.zip");
  EXPECT_EQ(FolderPart("loans.zip"), "");
  EXPECT_EQ(FilePart("/home/lender/"), "");
}

TEST(ArchiveNamesTest, ZipExtensions) {
  for (const char* zip : {"a.zip", "A.ZIP", "/x/y.Zip", ".zip"}) EXPECT_TRUE(EndsWithZip(zip)) << zip;
  for (const char* other : {"a.zipx", "a.txt", "zip", "", "a.zip "}) EXPECT_FALSE(EndsWithZip(other)) << other;

  EXPECT_EQ(WithExtension("/b/backup."), "/b/backup.zip");
  EXPECT_EQ(WithExtension("/b/backup"), "/b/backup.zip");
  EXPECT_EQ(WithExtension("/b.d/backup"), "/b.d/backup.zip");
  EXPECT_EQ(WithExtension("/b/backup.txt"), "/b/backup.txt");
  EXPECT_EQ(ExtensionOf("/b/backup.txt"), "txt");
  EXPECT_EQ(ExtensionOf("/b.d/backup"), "");
}

TEST(ArchiveNamesTest, ATypedNameBecomesAWholePath) {
  struct Case {
    const char* field;
    const char* archive;
  };
  for (const Case& c : {Case{"loans.zip", "/home/lender/Data/loans.zip"},
                        Case{"/tmp/loans.zip", "/tmp/loans.zip"},
                        Case{"old/loans.zip", "/home/lender/Data/old/loans.zip"},
                        Case{"./loans.zip", "/home/lender/Data/./loans.zip"},
                        Case{"~/loans.zip", "/home/łukasz/loans.zip"},
                        Case{"~/b/loans.zip", "/home/łukasz/b/loans.zip"},
                        Case{"~loans.zip", "/home/lender/Data/~loans.zip"}})
    EXPECT_EQ(ArchivePathFor(c.field, "/home/lender/Data", "/home/łukasz"), c.archive) << c.field;
}

// The blanks around a typed name are no part of it, whatever kind of name it is;
// blanks inside it are.
TEST(ArchiveNamesTest, ATypedNameLosesTheBlanksAroundIt) {
  struct Case {
    const char* field;
    const char* archive;
  };
  for (const Case& c : {Case{" loans.zip\t", "/home/lender/Data/loans.zip"},
                        Case{" old/lead.zip", "/home/lender/Data/old/lead.zip"},
                        Case{"old/ lead.zip ", "/home/lender/Data/old/ lead.zip"},
                        Case{"\t/tmp/loans.zip ", "/tmp/loans.zip"},
                        Case{"  ~/loans.zip", "/home/łukasz/loans.zip"},
                        Case{" \t ", ""}})
    EXPECT_EQ(ArchivePathFor(c.field, "/home/lender/Data", "/home/łukasz"), c.archive) << c.field;
}

TEST(ArchiveNamesTest, DateSuffixComesAndGoes) {
  const Date64 day = Date64Make(2024, 1, 31, 15, 0, 0);
  EXPECT_EQ(WithDateSuffix("/home/lender/Data/VNX10Bkup.zip", day), "/home/lender/Data/VNX10Bkup240131.zip");
  EXPECT_EQ(WithoutDateSuffix("/home/lender/Data/VNX10Bkup240131.zip"), "/home/lender/Data/VNX10Bkup.zip");
  EXPECT_EQ(WithDateSuffix("loans.zip  ", day), "loans240131.zip");
  // A blank name is left alone both ways.
  EXPECT_EQ(WithDateSuffix("/home/lender/", day), "/home/lender/");
  EXPECT_EQ(WithoutDateSuffix("  "), "  ");
  // Short names lose what they have.
  EXPECT_EQ(WithoutDateSuffix("/x/a.zip"), "/x/.zip");
}

}  // namespace
