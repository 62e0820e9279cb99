// The frame and the key order of a converted file.
#include <gtest/gtest.h>

#include <string>

#include "converted_file.h"
#include "data_file_keys.h"
#include "date64.h"
#include "ini_document.h"

namespace {

const std::string kLook = "~Arial~11~0~0~0~1";

TEST(ConvertedFile, StartsWithItsFrameAndTheVersionKey) {
  const ConvertedFile file("7", Date64Make(2011, 3, 5, 14, 7, 59));
  EXPECT_EQ(file.Bytes(),
            "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
            "; (unless you've received instructions from Tech Support to do so)\r\n"
            ";\r\n"
            "; This file was originally 'converted' from a v7 structure for use with the v10 "
            "edition : 2011-03-05 @ 14:07\r\n"
            " \r\n[version]\r\nver=10.0\r\n"
            " \r\n[input]\r\n \r\n[report]\r\n \r\n[comments]\r\n \r\n[coupons]\r\n"
            " \r\n[header]\r\n \r\n[grid]\r\n");
}

TEST(ConvertedFile, KeysFollowTheirSectionsLastKeyAndAReplacedKeyStaysInPlace) {
  ConvertedFile file("8", Date64Make(2011, 3, 5, 0, 0, 0));
  file.Write(datafile::RowsSaved, "1");
  file.Write(datafile::HeaderChoice, "1");
  file.Write(datafile::LastRow, "0");
  file.Write(datafile::HeaderLines[0], "x");
  file.Write(datafile::HeaderChoice, "-99");
  const std::string bytes = file.Bytes();
  EXPECT_NE(bytes.find("[header]\r\nhdr=-99\r\nh1=x\r\n \r\n[grid]\r\ngsave=1\r\ntotp=0\r\n"),
            std::string::npos)
      << bytes;
}

TEST(ConvertedFile, HeaderLinesCarryTheTextInTheFirstLineOnly) {
  ConvertedFile file("9", Date64Make(2011, 3, 5, 0, 0, 0));
  WriteHeaderLines(JoinHeaderText({"ABC", "Loan", "~x"}), file);
  const IniDocument written = IniDocument::Parse(file.Bytes());
  EXPECT_EQ(written.Find("header", "h1"), "ABCLoan-x" + kLook);
  for (const char* key : {"h2", "h3", "h4"}) EXPECT_EQ(written.Find("header", key), kLook);

  ConvertedFile blank("9", Date64Make(2011, 3, 5, 0, 0, 0));
  WriteHeaderLines(JoinHeaderText({"  ", ""}), blank);
  const IniDocument none = IniDocument::Parse(blank.Bytes());
  for (const char* key : {"h1", "h2", "h3", "h4"}) EXPECT_EQ(none.Find("header", key), kLook);
}

}  // namespace
