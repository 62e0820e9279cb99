// Names the programs make from others fit the 255 bytes a file name may hold,
// shortened before what is added and never inside a character; a name typed
// too long is told from one that fits.
#include "file_name_length.h"

#include <gtest/gtest.h>

#include <string>

#include "utf8_check.h"

namespace {

// A name of `bytes` bytes: "x" repeated.
std::string Xs(std::size_t bytes) { return std::string(bytes, 'x'); }

TEST(FileNameLengthTest, AMadeNameIsShortenedBeforeWhatIsAddedAndNeverInsideACharacter) {
  const std::string e = "\xC3\xA9";             // é, two bytes
  const std::string euro = "\xE2\x82\xAC";      // €, three bytes
  const std::string clef = "\xF0\x9D\x84\x9E";  // 𝄞, four bytes
  const struct {
    std::string path;
    std::string added;
    std::string fitted;
  } cases[] = {
      // Fits: as it is.
      {"/loans/Cottage", ".html", "/loans/Cottage.html"},
      {Xs(250), ".html", Xs(250) + ".html"},
      // One byte over: the name loses its last byte, the folder nothing.
      {"/loans/" + Xs(251), ".html", "/loans/" + Xs(250) + ".html"},
      {Xs(251), "240101.zip", Xs(245) + "240101.zip"},
      // A character of two, three or four bytes across the cut goes whole.
      {Xs(249) + e, ".html", Xs(249) + ".html"},
      {Xs(248) + e, ".html", Xs(248) + e + ".html"},
      {Xs(248) + euro, ".html", Xs(248) + ".html"},
      {Xs(247) + euro, ".html", Xs(247) + euro + ".html"},
      {Xs(247) + clef, ".html", Xs(247) + ".html"},
      {Xs(246) + clef, ".html", Xs(246) + clef + ".html"},
      // A name from Windows, each byte a character of its own (é, ü): cut at the byte.
      {Xs(249) + "\xE9\xFC", ".html", Xs(249) + "\xE9.html"},
  };
  for (const auto& c : cases) {
    const std::string fitted = FittedName(c.path, c.added);
    EXPECT_EQ(fitted, c.fitted) << c.path.size() << " + " << c.added;
    EXPECT_FALSE(FileNameTooLong(fitted));
    EXPECT_EQ(IsValidUtf8(fitted), IsValidUtf8(c.path + c.added)) << c.path.size();
  }
}

TEST(FileNameLengthTest, ANameTooLongIsToldByItsOwnBytesAlone) {
  EXPECT_FALSE(FileNameTooLong(Xs(255)));
  EXPECT_TRUE(FileNameTooLong(Xs(256)));
  EXPECT_FALSE(FileNameTooLong("/" + Xs(300) + "/" + Xs(255))) << "a long folder is no long name";
  EXPECT_TRUE(FileNameTooLong("/loans/" + Xs(254) + "\xC3\xA9"));
  EXPECT_EQ(FileNameTooLongMessage("/loans/" + Xs(254) + "\xE9"),
            "The file name\r\n" + Xs(254) + "\xC3\xA9\r\nis too long: it holds 255 bytes, and a file name may hold "
            "at most 255 (an accented letter takes two, some characters three or four).\r\n\r\n"
            "Please enter a shorter name.");
}

}  // namespace
