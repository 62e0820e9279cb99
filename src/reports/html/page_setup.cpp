#include "page_setup.h"

#include "settings_store.h"
#include "text_scan.h"

namespace {

constexpr const char* kNames[7] = {"header",     "footer",        "margin_left",     "margin_right",
                                   "margin_top", "margin_bottom", "Print_Background"};

const char* KeyOf(int i) { return i == 6 ? kBrowserMainKey : kPageSetupKey; }

struct Saved {
  bool read = false;
  PageSetupValues values;
};

Saved& Kept() {
  static Saved saved;
  return saved;
}

void Write(const PageSetupValues& values) {
  for (int i = 0; i < 7; ++i) RegWriteString(RegistryRoot::CurrentUser, KeyOf(i), kNames[i], values[i]);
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

PageSetupValues ReadPageSetup() {
  PageSetupValues values;
  for (int i = 0; i < 7; ++i) values[i] = RegReadString(RegistryRoot::CurrentUser, KeyOf(i), kNames[i]);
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
