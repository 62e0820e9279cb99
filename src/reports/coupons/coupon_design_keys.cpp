#include "coupon_design_keys.h"

#include "atomic_file_write.h"
#include "coupon_texts.h"
#include "ini_cache.h"
#include "ini_document.h"
#include "preferences.h"
#include "settings_keys.h"

namespace {

int CodeOf(int index) {
  return index >= 0 && index < CouponFieldChoiceCount ? CouponFieldLabels[index].code : CouponFieldLabels[0].code;
}

}  // namespace

CouponDesignChoice SavedCouponDesign() {
  CouponDesignChoice design;
  for (int k = 0; k < 3; ++k) design.options[k] = CouponOptions[k];
  for (int i = 0; i < 4; ++i) design.rowIndex[i] = CouponFields[0][i];
  return design;
}

std::vector<std::pair<std::string, std::string>> CouponDesignKeys(const CouponDesignChoice& design) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int k = 0; k < 3; ++k) keys.emplace_back(settings::CouponOptions[k].name, std::to_string(design.options[k]));
  for (int i = 0; i < 4; ++i)
    keys.emplace_back(settings::CouponRows[i].name,
                      std::to_string(design.rowIndex[i]) + "," + std::to_string(CodeOf(design.rowIndex[i])));
  return keys;
}

AtomicWriteOutcome SaveCouponDesign(const CouponDesignChoice& design, const std::string& iniPath) {
  const AtomicWriteOutcome written = EditIniFile(iniPath, [&](IniDocument& file) {
    for (const auto& [key, value] : CouponDesignKeys(design)) file.Set(settings::PrefsSection, key, value);
    return true;
  });
  if (!written.ok()) return written;
  for (int k = 0; k < 3; ++k) CouponOptions[k] = design.options[k];
  for (int i = 0; i < 4; ++i) {
    CouponFields[0][i] = design.rowIndex[i];
    CouponFields[1][i] = CodeOf(design.rowIndex[i]);
  }
  return written;
}
