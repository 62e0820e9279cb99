#pragma once
// A test run once in each test locale: "." decimals (case "Dot") and ","
// decimals (case "Comma"). Instantiate it with testing::Bool() and
// LocaleCaseName.
#include <gtest/gtest.h>

#include <string>

#include "locale_settings.h"
#include "test_locales.h"

class InBothLocales : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { LocaleSetup(GetParam() ? DotLocale() : CommaLocale()); }
};

inline std::string LocaleCaseName(const testing::TestParamInfo<bool>& info) {
  return info.param ? "Dot" : "Comma";
}
