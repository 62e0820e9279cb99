// The window size on screens of other resolutions, the locale settings the
// converter takes, and the texts built from them.
#include <gtest/gtest.h>

#include <QRect>

#include <string>

#include "locale_source.h"
#include "qt_test_env.h"
#include "converter_geometry.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "locale_settings.h"

namespace {

TEST(ConverterGeometry, At96DotsPerInchTheDesignSizeHoldsWithoutAQuestion) {
  const ConverterWindowSize size = ChooseConverterWindowSize(15, 800, 300);
  EXPECT_EQ(size.width, 606);
  EXPECT_EQ(size.height, 370);
  EXPECT_FALSE(size.askUser);
}

TEST(ConverterGeometry, At120DotsPerInchTheWindowGrowsAndASmallDesktopAsks) {
  const ConverterWindowSize size = ChooseConverterWindowSize(12, 1024, 400);
  EXPECT_EQ(size.width, 757);
  EXPECT_EQ(size.height, 462);
  EXPECT_TRUE(size.askUser);
  EXPECT_EQ(DisplayProblemText(12, size, 1024, 400),
            "Your system is currently set for a DPI setting of 120 which will require a minimum "
            "window size of 765x502 for the program's labels, data fields, etc. to display "
            "properly.\r\n\r\nUnfortunately, your current desktop size is set for 1024x400, which "
            "prevents the 'minimum window size' from being fully shown.\r\n\r\nYou can: [1] Click "
            "OK to continue with a smaller program window size (which may result in some "
            "'clipping' of displayed text, etc.)  -OR- [2] Click Cancel to terminate the program "
            "(and reset your screen display setting to a higher resolution).");
  EXPECT_FALSE(ChooseConverterWindowSize(12, 1024, 768).askUser);

  SetConverterScale(size.width, size.height);
  EXPECT_NEAR(Converter.ScaleX, 1.2492, 0.0001);
  EXPECT_NEAR(Converter.ScaleY, 1.2486, 0.0001);
  // OK: a window as large as the desktop.
  SetConverterScale(1024, 400);
  EXPECT_NEAR(Converter.ScaleX, 1.69, 0.005);
  EXPECT_NEAR(Converter.ScaleY, 1.08, 0.005);
  EXPECT_EQ(DesignRect(10, 90, 280, 174), QRect(17, 97, 473, 188));
  SetConverterScale(500, 300);
  EXPECT_EQ(Converter.ScaleX, 1.0);
  EXPECT_EQ(Converter.ScaleY, 1.0);
}

TEST(ConverterGeometry, TheHeadingCarriesTheShortVersion) {
  EXPECT_EQ(HeadingText("10.7.0.0"),
            "\u2022  Vantorel Data File Conversion Utility v10.7 - Vantorel Software  \u2022");
  EXPECT_EQ(HeadingText("-"),
            "\u2022  Vantorel Data File Conversion Utility  - Vantorel Software  \u2022");
}

TEST(ConverterLocale, ATextMonthAndATwoDigitYearBecomeNumbers) {
  LocaleSource source;
  source.decimalSeparator = ".";
  source.thousandsSeparator = ",";
  source.dateSeparator = source.localeDateSeparator = "-";
  source.shortDatePicture = " dd-MMM-yy ";
  LocaleSetup(source);
  EXPECT_EQ(ShortDateFormat, "dd-MM-yyyy");
  EXPECT_EQ(UserDateMask, "%dd-%mm-%yyyy");
}

TEST(ConverterTexts, TheArmedInstructionsNameTheFilesAndTheFolder) {
  EXPECT_EQ(ArmedInstructions(1, "/home/x/Data/", false),
            "The 'available' *.VNX data file shown in the list box on the right will be converted "
            "to the new format and structure used by version 10 of Vantorel.  (If you have not "
            "already backed up these files you should do so BEFORE proceeding with this "
            "conversion.)\r\n\r\nConverted files will be placed in the following folder: "
            "'/home/x/Data'");
  const std::string two = ArmedInstructions(2, "/d/", true);
  EXPECT_NE(two.find("data files shown"), std::string::npos);
  EXPECT_TRUE(two.ends_with("folder: '/d'\r\n\r\n*** UNCHECK any file(s) you DO NOT want to "
                            "convert at this time."));
}

TEST(ConverterTexts, OnlyTheStartUpInstructionsHaveTwoBlanksBeforeTheDefault) {
  EXPECT_NE(AllFilesInstructions(true).find("placed  (default"), std::string::npos);
  EXPECT_NE(AllFilesInstructions(false).find("placed (default"), std::string::npos);
}

}  // namespace
