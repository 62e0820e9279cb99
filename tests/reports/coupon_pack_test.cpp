// Reading the background picture out of the pack file: a stored entry is
// taken as it is; a compressed entry, a short header or sizes that reach past
// the end of the file are refused without reading beyond it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "coupon_pack.h"
#include "pdf_test_support.h"

using namespace pdftest;

namespace {

std::string Header(uint32_t unpacked, uint32_t packed) {
  std::string bytes;
  for (uint32_t value : {unpacked, packed})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

class CouponPackTest : public PdfTest {};

TEST_F(CouponPackTest, FirstEntryOnly) {
  struct Case {
    const char* what;
    std::string file;
    PackStatus status;
    std::string bytes;
  };
  const Case cases[] = {
      {"stored", StoredPackEntry("JPEGDATA") + StoredPackEntry("second"), PackStatus::Ok, "JPEGDATA"},
      {"no entry", "", PackStatus::Ok, ""},
      {"empty entry", Header(0, 0), PackStatus::Ok, ""},
      {"short header", std::string("\x05\x00\x00", 3), PackStatus::Damaged, ""},
      {"data past the end", Header(9, 9) + "12345678", PackStatus::Damaged, ""},
      {"size near 4 GB", Header(0xFFFFFFFF, 0xFFFFFFFF) + "1234", PackStatus::Damaged, ""},
      {"compressed", Header(100, 4) + "JC\x01\x02", PackStatus::Compressed, ""},
  };
  for (const Case& c : cases) {
    WriteFile(Path("p.vnp"), c.file);
    const PackEntry entry = ReadFirstPackEntry(Path("p.vnp"));
    EXPECT_EQ(entry.status, c.status) << c.what;
    EXPECT_EQ(entry.bytes, c.bytes) << c.what;
  }
}

TEST_F(CouponPackTest, MissingFileCannotBeOpened) {
  EXPECT_EQ(ReadFirstPackEntry(Path("none.vnp")).status, PackStatus::CannotOpen);
  EXPECT_EQ(ReadFirstPackEntry(dir_.string()).status, PackStatus::CannotOpen);
}

TEST_F(CouponPackTest, ShippedPackHoldsABaselineJpeg) {
  const PackEntry entry = ReadFirstPackEntry(std::string(TEST_DATA_DIR) + "/Vuruza.vnp");
  ASSERT_EQ(entry.status, PackStatus::Ok);
  ASSERT_GT(entry.bytes.size(), 4u);
  EXPECT_EQ(entry.bytes.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_NE(entry.bytes.find("\xFF\xC0"), std::string::npos);  // baseline frame
  EXPECT_EQ(entry.bytes.find("\xFF\xC2"), std::string::npos);  // no progressive frame
}

}  // namespace
