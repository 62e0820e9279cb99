#include "page_setup.h"

#include "report_input.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "text_scan.h"

namespace {

struct Saved {
  bool read = false;
  PageSetupValues values;
};

Saved& Kept() {
  static Saved saved;
  return saved;
}

void Write(const PageSetupValues& values) {
  for (int i = 0; i < 7; ++i) WriteStored(settings::PageSetup[i], values[i]);
}

}  // namespace

PageSetupValues ReportPageSetup(HtmlReportKind kind, const std::string& loanName, const std::string& lenderName,
                                bool nameInFooter) {
  const std::string lender(textkit::Trim(lenderName));
  const std::string line = nameInFooter && !lender.empty() ? lender : ReportProductLine();
  const std::string name(textkit::Trim(loanName));
  switch (kind) {
    case HtmlReportKind::Schedule:
    case HtmlReportKind::Summary: {
      const std::string report =
          kind == HtmlReportKind::Schedule ? "Amortization Schedule" : "Amortization Summary Report";
      const std::string title = name.empty() ? report : name + " : " + report;
      return {title + "&bPrinted &d", line + "&bPage &p of &P", "0.625", "0.625", "1.0", "0.75", "yes"};
    }
    case HtmlReportKind::Breakeven: return {"", line + "&bPrinted &d", "1.25", "1.25", "1.0", "0.75", "yes"};
    case HtmlReportKind::Other: break;
  }
  return {"", "&w &bPage &p of &P", "0.625", "0.625", "1.0", "0.75", "yes"};
}

// Read whole, not cut at the settings' usual 255 characters: a long loan name
// makes a header past that, and a value read as "" would print no header, or
// put the user's own long header back as nothing after a preview.
PageSetupValues ReadPageSetup() {
  PageSetupValues values;
  for (int i = 0; i < 7; ++i) values[i] = ReadStoredWhole(settings::PageSetup[i]);
  return values;
}

void SetBrowserPageSetup(int mode, const PageSetupValues& values) {
  Saved& saved = Kept();
  if (!saved.read) {
    saved.values = ReadPageSetup();
    saved.read = true;
  }
  Write(mode == 1 ? values : saved.values);
}

void ForgetSavedPageSetup() { Kept() = Saved{}; }
