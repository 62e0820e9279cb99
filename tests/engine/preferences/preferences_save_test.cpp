// Showing the preferences in the window's controls and storing them again:
// the keys Save writes, what it leaves alone, and a file it cannot write.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "file_size_signal.h"
#include "form_reset.h"
#include "header_text_save.h"
#include "ids.h"
#include "ini_file.h"
#include "load_preferences.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "preference_items.h"
#include "preferences.h"
#include "preferences_form.h"
#include "preferences_save.h"
#include "preferences_working.h"
#include "scripted_ui.h"
#include "size_limited_run.h"
#include "test_locales.h"
#include "text_scan.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVersion = "10.0.0.7";
const char* const kOwnedKeys[] = {
    "dver",   "dtips",  "dgfnt",  "dname",   "dnam2",   "ddir",    "ddrv",     "drate",    "dfreq",  "dsmdt",
    "dcalc",  "dfix",   "dfull",  "dpfmt",   "dfont",   "dsize",   "dbold",    "dpdfnt",   "dpdfsz", "dpdfbld",
    "dstyl",  "dcolr",  "drclr",  "dinclh",  "dcmt0",   "dcmt1",   "dcmt2",    "dcmt3",    "dcmt4",  "dprtc0",
    "dprtc1", "dftr",   "dnbr",   "dyrtots", "dyrtype", "dyrfisc0", "dyrfisc1", "dhidesc", "dltfee", "dlfdys",
    "dlfamt", "dlfpct", "dpdfopt", "dpdfpth"};

// What the user reads when the file cannot be written, `error` the reason.
std::string SaveErrorText(int error) {
  return "Unable to write data to the file... (" + std::string(std::strerror(error)) +
         ")\r\n\r\nVerify that your DEVIRU.DAZ file is present (and not marked 'Read Only') in the program's "
         "\\Data folder and try again. (Or click the Cancel button to keep your previous settings.)";
}

class PreferencesSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    bench_.program.ProgramFolder = folder_.Path();
    fs::create_directories(folder_.File("Data"));
    path_ = folder_.File("Data/Deviru.daz");
    fs::copy_file(Shipped(), path_);
    Load();
  }
  static std::string Shipped() { return std::string(TEST_DATA_DIR) + "/Data/Deviru.daz"; }
  void Load() { ASSERT_EQ(LoadPreferences(bench_.bench, {path_, true}), 1); }
  // A fresh window filled from the globals.
  void Fill() {
    form_ = MemoryForm();
    AddPreferenceItems(form_);
    FillPreferencesForm(form_);
  }
  int Save() { return SavePreferences(form_, ui_, path_, kVersion); }
  std::string Stored(const std::string& key) const { return ReadPref("Prefs", key, path_); }
  // The value as its line holds it, blanks included.
  std::string Line(const std::string& key) const {
    const std::string bytes = ReadBytes(path_);
    const size_t at = bytes.find("\n" + key + "=");
    if (at == std::string::npos) return "(missing)";
    const size_t from = at + key.size() + 2;
    return bytes.substr(from, bytes.find('\r', from) - from);
  }
  void Select(GadgetId option, GadgetId first, int count) {
    for (int i = 0; i < count; ++i) form_.SetState(static_cast<GadgetId>(first + i), first + i == option ? 1 : 0);
  }

  ScratchFolder folder_;
  TestBench bench_;
  std::string path_;
  MemoryForm form_;
  ScriptedUi ui_;
};

TEST_F(PreferencesSaveTest, SavingWhatWasShownKeepsTheShippedFileButItsFolderAndVersion) {
  Fill();
  ASSERT_EQ(Save(), 1);
  std::string expected = ReadBytes(Shipped());
  const std::string folder = folder_.Path() + "/Data";
  const auto replace = [&](const std::string& from, const std::string& to) {
    expected.replace(expected.find(from), from.size(), to);
  };
  replace("ddir=\r\n", "ddir=" + folder + "\r\n");
  replace("ddrv=\r\n", "ddrv=" + textkit::UpperAscii(folder.substr(0, 2)) + "\r\n");
  EXPECT_EQ(ReadBytes(path_), expected);
  EXPECT_TRUE(ui_.Asked().empty());
}

TEST_F(PreferencesSaveTest, ResetThenSaveStoresTheFactoryValuesAndNothingElse) {
  const std::string others = "[System]\r\nBakPath=/srv/backup\r\nLstBkup=2026-01-31\r\n";
  WriteBytes(path_, "; kept\r\n" + ReadBytes(Shipped()) + "mine=42\r\n" + others);
  const std::map<std::string, std::string> changed{
      {"dtips", "0"},    {"dgfnt", "3"},     {"dname", "Acme"},  {"drate", "52500"},  {"dfreq", "16"},
      {"dcalc", "2"},    {"dfix", "1"},      {"dpfmt", "1"},     {"dfont", "Tahoma"}, {"dsize", "900"},
      {"dpdfnt", "Times New Roman"},         {"dpdfsz", "9"},    {"dstyl", "2"},      {"drclr", "2"},
      {"dcolr", "0"},    {"dcmt0", "Mine1"}, {"dprtc1", "1"},    {"dftr", "1"},       {"dnbr", "1"},
      {"dyrtype", "1"},  {"dyrfisc0", "6"},  {"dyrfisc1", "30"}, {"dhidesc", "1"},    {"dltfee", "1"},
      {"dlfdys", "10"},  {"dlfamt", "2500"}, {"dpdfopt", "1"},   {"dpdfpth", "/usr/bin/viewer"},
      {"dccomp0", "1"},  {"dcdesc0", "4,1"}, {"dhdrtxt", "1"},   {"dstod", "0"},
  };
  for (const auto& [key, value] : changed) WritePref("Prefs", key, value, path_);
  Load();
  Fill();
  ResetPreferencesForm(form_, folder_.Path());
  ASSERT_EQ(Save(), 1);

  for (const char* key : kOwnedKeys) {
    if (std::string(key) == "ddir" || std::string(key) == "ddrv") continue;
    EXPECT_EQ(Stored(key), ReadPref("Prefs", key, Shipped())) << key;
  }
  EXPECT_EQ(Stored("ddir"), folder_.Path() + "/Data");
  // What Save does not own stays as it was, byte for byte.
  const std::string bytes = ReadBytes(path_);
  EXPECT_EQ(bytes.substr(0, 8), "; kept\r\n");
  EXPECT_NE(bytes.find("mine=42\r\n" + others), std::string::npos);
  for (const char* key : {"dccomp0", "dcdesc0", "dhdrtxt", "dstod"}) EXPECT_EQ(Stored(key), changed.at(key)) << key;
  EXPECT_EQ(DefaultComments[0][0], "This schedule assumes that all payments are made ON the due date shown.");
  EXPECT_EQ(PrefFrequency, 2);
  EXPECT_EQ(PrefPdfViewerPath, "");
}

TEST_F(PreferencesSaveTest, AFileThatCannotBeWrittenKeepsFileAndPreferences) {
  Fill();
  form_.SetText(GadgetPrefName, "Acme Lending");
  form_.SetState(GadgetPrefToolTips, 0);
  WorkingComments[2] = {"Changed", "1"};
  const std::string before = ReadBytes(path_);
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
  ui_.Answer(mb::IdOk);
  EXPECT_EQ(Save(), 0);
  ASSERT_EQ(ui_.Asked().size(), 1u);
  EXPECT_EQ(ui_.Asked()[0].title, kPrefsSaveErrorTitle);
  EXPECT_EQ(ui_.Asked()[0].flags, mb::Ok | mb::IconExclamation);
  EXPECT_EQ(ui_.Asked()[0].text, SaveErrorText(EACCES));
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(ZideriInfo[0], "");
  EXPECT_EQ(PrefToolTips, 1);
  EXPECT_EQ(DefaultComments[2][0], "");
  EXPECT_EQ(DataFolder, folder_.Path() + "/Data");

  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(path_);
  ui_.Answer(mb::IdOk);
  EXPECT_EQ(Save(), 0);
  EXPECT_FALSE(fs::exists(path_));  // a missing file is not made anew
  EXPECT_EQ(ui_.Asked().back().text, SaveErrorText(ENOENT));
  EXPECT_EQ(ZideriInfo[0], "");
}

// A save cut short by a full disk (a shell's `ulimit -f`, in a child process
// with the program's handling of the limit's signal in force) says why and
// leaves the file whole, with nothing beside it.
TEST_F(PreferencesSaveTest, ASaveCutShortSaysWhyAndKeepsTheFile) {
  Fill();
  form_.SetText(GadgetPrefName, "Acme Lending");
  const std::string before = ReadBytes(path_);
  ExpectInAChildProcess([&] {
    IgnoreFileSizeSignal();
    ui_.Answer(mb::IdOk);
    if (!LimitFileSizes(512)) return std::string("no limit");
    std::string wrong;
    if (Save() != 0) wrong += "saved\n";
    if (ui_.Asked().empty() || ui_.Asked()[0].text != SaveErrorText(EFBIG))
      wrong += "told: " + (ui_.Asked().empty() ? std::string("nothing") : ui_.Asked()[0].text) + "\n";
    if (ReadBytes(path_) != before) wrong += "the file changed\n";
    if (ZideriInfo[0] != "") wrong += "the preferences changed\n";
    for (const auto& entry : fs::directory_iterator(folder_.File("Data")))
      if (entry.path().filename().string().starts_with('.')) wrong += "left behind: " + entry.path().string() + "\n";
    // The child ends without the fixture's clean-up.
    fs::remove_all(folder_.Path());
    return wrong;
  });
}

// The data folder and the PDF viewer under a home folder of any name: Save
// stores each path so that the next start has the same path and finds it,
// without a message. A name Windows-1252 holds is stored as those characters,
// as the Windows version stored it; any other as the path's own bytes.
TEST_F(PreferencesSaveTest, EveryStoredPathComesBackTheSameAfterARestart) {
  struct Case {
    const char* name;
    std::string stored;  // the home folder's name as the file holds it
  };
  const Case cases[] = {
      {"\u0142ukasz-\u65E5\u672C", "\u0142ukasz-\u65E5\u672C"},
      {"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
       "\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B"},
      {"caf\xE9", "caf\xE9"},
      {"caf\u00E9", "caf\xE9"},
      {"lender", "lender"},
  };
  for (const Case& c : cases) {
    const std::string home = folder_.File(c.name);
    const std::string data = home + "/Data";
    const std::string viewer = home + "/bin/viewer";
    fs::create_directories(data);
    fs::create_directories(home + "/bin");
    WriteBytes(viewer, "#!/bin/sh\n");
    Fill();
    form_.SetText(GadgetPrefPathLabel, data);
    Select(GadgetPrefPreferredViewer, GadgetPrefDefaultViewer, 2);
    form_.SetText(GadgetPrefViewerPath, viewer);
    ASSERT_EQ(Save(), 1) << c.name;
    const std::string storedHome = folder_.Path() + "/" + c.stored;
    EXPECT_EQ(Line("ddir"), storedHome + "/Data") << c.name;
    EXPECT_EQ(Line("dpdfpth"), storedHome + "/bin/viewer") << c.name;

    DataFolder = "";
    PrefPdfViewerPath = "";
    Load();
    EXPECT_TRUE(bench_.ui.Asked().empty()) << c.name;
    EXPECT_EQ(DataFolder, data) << c.name;
    EXPECT_EQ(PrefPdfViewerPath, viewer) << c.name;
    EXPECT_EQ(PrefPdfViewerMode, 1) << c.name;
    EXPECT_EQ(Line("ddir"), storedHome + "/Data") << c.name;
    fs::remove_all(home);
  }
}

// A user who never chose a data folder, with the program folder under a home
// folder Windows-1252 cannot name: saving any preference stores the folder in
// use, and the next start uses it without a word.
TEST_F(PreferencesSaveTest, SavingAnyPreferenceKeepsTheDataFolderUnderAnyHome) {
  const std::string program = folder_.File("\u0142ukasz-\u65E5\u672C/.local/share/Vantorel10");
  fs::create_directories(program + "/Data");
  path_ = program + "/Data/Deviru.daz";
  fs::copy_file(Shipped(), path_);
  bench_.program.ProgramFolder = program;
  Load();
  ASSERT_EQ(DataFolder, program + "/Data");
  Fill();
  form_.SetText(GadgetPrefRate, "6.5");
  ASSERT_EQ(Save(), 1);
  EXPECT_EQ(Line("ddir"), program + "/Data");

  DataFolder = "";
  Load();
  EXPECT_TRUE(bench_.ui.Asked().empty());
  EXPECT_EQ(DataFolder, program + "/Data");
  EXPECT_EQ(Line("ddir"), program + "/Data");
}

struct SaveCase {
  const char* what;
  std::function<void(MemoryForm&)> change;
  std::map<std::string, std::string> keys;
};

TEST_F(PreferencesSaveTest, ControlsBecomeKeys) {
  const auto pick = [](GadgetId option, GadgetId first, int count) {
    return [=](MemoryForm& form) {
      for (int i = 0; i < count; ++i) form.SetState(static_cast<GadgetId>(first + i), first + i == option ? 1 : 0);
    };
  };
  const SaveCase cases[] = {
      {"Canadian item 5",
       [&](MemoryForm& f) {
         pick(GadgetPrefCdn, GadgetPrefNonCdn, 2)(f);
         f.SetState(GadgetPrefFrequencyCdn, 5);
       },
       {{"dfreq", "16"}, {"dsmdt", "0"}}},
      {"10th/25th", [](MemoryForm& f) { f.SetState(GadgetPrefFrequency, 7); }, {{"dfreq", "7"}, {"dsmdt", "3"}}},
      {"basis 365/360", pick(GadgetPrefBasis365x360, GadgetPrefBasis360x360, 3), {{"dcalc", "2"}}},
      {"report size 7", [](MemoryForm&) { ReportFontSize = 7; }, {{"dsize", "1100"}}},
      {"report size 10.5", [](MemoryForm&) { ReportFontSize = 10.5; }, {{"dsize", "1050"}}},
      {"empty face", [](MemoryForm&) { ReportFontName = ""; }, {{"dfont", ""}, {"dsize", "1100"}}},
      {"bold face", [](MemoryForm&) { ReportFontWeight = "Bold"; }, {{"dbold", "Bold"}}},
      {"pdf font",
       [&](MemoryForm& f) {
         pick(GadgetPrefPdfFormat, GadgetPrefHtmlFormat, 2)(f);
         f.SetState(GadgetPrefPdfFont, 2);
         f.SetState(GadgetPrefPdfSize, 1);
         f.SetState(GadgetPrefPdfWeight, 1);
       },
       {{"dpfmt", "1"}, {"dpdfnt", "Courier (not recommended)"}, {"dpdfsz", "9"}, {"dpdfbld", "Bold"}}},
      {"late fee off",
       [](MemoryForm& f) {
         f.SetText(GadgetPrefLateFeeDays, "12");
         f.SetText(GadgetPrefLateFeeAmount, "25.00");
       },
       {{"dltfee", "0"}, {"dlfdys", "0"}, {"dlfamt", "0"}, {"dlfpct", "0"}}},
      {"late fee on",
       [](MemoryForm& f) {
         f.SetState(GadgetPrefLateFee, 1);
         f.SetText(GadgetPrefLateFeeDays, "15");
         f.SetText(GadgetPrefLateFeeAmount, "1,234.50");
         f.SetText(GadgetPrefLateFeePercent, "1.5000");
       },
       {{"dltfee", "1"}, {"dlfdys", "15"}, {"dlfamt", "123450"}, {"dlfpct", "15000"}}},
      {"comments",
       [](MemoryForm&) {
         WorkingComments[0] = {"", "0"};
         WorkingComments[1] = {"Second line", "1"};
       },
       {{"dcmt0", " 0"}, {"dcmt1", "Second line1"}}},
      {"viewer without a path",
       pick(GadgetPrefPreferredViewer, GadgetPrefDefaultViewer, 2),
       {{"dpdfopt", "0"}, {"dpdfpth", ""}}},
      {"viewer with a path",
       [&](MemoryForm& f) {
         pick(GadgetPrefPreferredViewer, GadgetPrefDefaultViewer, 2)(f);
         f.SetText(GadgetPrefViewerPath, "  /usr/bin/my viewer ");
       },
       {{"dpdfopt", "1"}, {"dpdfpth", "/usr/bin/my viewer"}}},
      {"calendar year keeps no year-end",
       [](MemoryForm& f) {
         f.SetState(GadgetPrefFiscalMonth, 3);
         f.SetState(GadgetPrefFiscalDay, 15);
       },
       {{"dyrtype", "0"}, {"dyrfisc0", "0"}, {"dyrfisc1", "0"}}},
      {"fiscal year",
       [&](MemoryForm& f) {
         pick(GadgetPrefFiscalYear, GadgetPrefCalendarYear, 2)(f);
         f.SetState(GadgetPrefFiscalMonth, 3);
         f.SetState(GadgetPrefFiscalDay, 15);
       },
       {{"dyrtype", "1"}, {"dyrfisc0", "3"}, {"dyrfisc1", "15"}}},
      {"header box without header text",
       [](MemoryForm& f) { f.SetState(GadgetPrefIncludeHeader, 1); },
       {{"dinclh", "0"}}},
      {"rate", [](MemoryForm& f) { f.SetText(GadgetPrefRate, "5.25"); }, {{"drate", "52500"}}},
      {"small rate", [](MemoryForm& f) { f.SetText(GadgetPrefRate, "0.1234"); }, {{"drate", "1234"}}},
      {"no rate", [](MemoryForm& f) { f.SetText(GadgetPrefRate, ""); }, {{"drate", "0"}}},
      {"names",
       [](MemoryForm& f) {
         f.SetText(GadgetPrefName, "  Acme Lending  ");
         f.SetText(GadgetPrefAddress, "DeleteKey");
       },
       {{"dname", "Acme Lending"}, {"dnam2", "DeleteKey"}}},
      {"folder", [](MemoryForm& f) { f.SetText(GadgetPrefPathLabel, "/srv/loans"); },
       {{"ddir", "/srv/loans"}, {"ddrv", "/S"}}},
      // A name may end with a blank: kept in quotes, which reading takes off.
      {"folder ending with a blank", [](MemoryForm& f) { f.SetText(GadgetPrefPathLabel, "/srv/loans "); },
       {{"ddir", "\"/srv/loans \""}, {"ddrv", "/S"}}},
      {"grid font and tips",
       [](MemoryForm& f) {
         f.SetState(GadgetPrefGridFont, 4);
         f.SetState(GadgetPrefToolTips, 0);
       },
       {{"dgfnt", "4"}, {"dtips", "0"}}},
  };
  for (const SaveCase& c : cases) {
    fs::remove(path_);
    fs::copy_file(Shipped(), path_);
    Load();
    Fill();
    c.change(form_);
    ASSERT_EQ(Save(), 1) << c.what;
    for (const auto& [key, value] : c.keys) EXPECT_EQ(Line(key), value) << c.what << ": " << key;
  }
}

// A stored choice that names no item of its list or option group: the window
// shows the list's default, a new loan takes it, and Save stores it.
TEST_F(PreferencesSaveTest, AChoiceOutsideItsListIsShownTakenAndSavedAsTheDefault) {
  const struct {
    std::map<std::string, std::string> stored;
    GadgetId shown;            // the window's list, or the option that must be selected
    int shownState;
    std::optional<std::pair<GadgetId, int>> onLoan;  // the new loan's control and its state
    const char* savedKey;
    const char* saved;
  } cases[] = {
      {{{"dcalc", "-5"}}, GadgetPrefBasis360x360, 1, {{GadgetInterestBasis, 0}}, "dcalc", "0"},
      {{{"dcalc", "3"}}, GadgetPrefBasis360x360, 1, {{GadgetInterestBasis, 0}}, "dcalc", "0"},
      {{{"dfreq", "99"}}, GadgetPrefFrequency, 2, {{GadgetFrequency, FreqMonthly}}, "dfreq", "2"},
      {{{"dgfnt", "9"}}, GadgetPrefGridFont, 0, {}, "dgfnt", "0"},
      {{{"dpfmt", "-3"}}, GadgetPrefHtmlFormat, 1, {{static_cast<GadgetId>(GadgetUsePdf - 1), 1}}, "dpfmt", "0"},
      {{{"dyrtype", "5"}}, GadgetPrefCalendarYear, 1, {{GadgetCalendarYear, 1}}, "dyrtype", "0"},
      {{{"dpdfopt", "4"}, {"dpdfpth", "/usr/bin/viewer"}}, GadgetPrefDefaultViewer, 1, {}, "dpdfopt", "0"},
      {{{"dyrfisc0", "13"}}, GadgetPrefFiscalMonth, 0, {{GadgetFiscalMonth, 0}}, "dyrfisc0", "0"},
      {{{"dyrfisc0", "6"}, {"dyrfisc1", "31"}}, GadgetPrefFiscalDay, 0, {{GadgetFiscalDay, 0}}, "dyrfisc1", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.begin()->first + "=" + c.stored.begin()->second);
    fs::remove(path_);
    fs::copy_file(Shipped(), path_);
    for (const auto& [key, value] : c.stored) WritePref("Prefs", key, value, path_);
    Load();
    Fill();
    EXPECT_EQ(form_.State(c.shown), c.shownState);
    if (c.onLoan) {
      ResetLoanForm(bench_.bench);
      EXPECT_EQ(bench_.form.State(c.onLoan->first), c.onLoan->second);
    }
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(Line(c.savedKey), c.saved);
  }
}

// A text the window saves with a line break in it, of whatever kind, stays
// on its key's line: it can add neither a section nor a key of its own.
TEST_F(PreferencesSaveTest, ALineBreakInATextAddsNoLineToTheFile) {
  for (const char* lineBreak : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineBreak)));
    fs::remove(path_);
    fs::copy_file(Shipped(), path_);
    Load();
    Fill();
    const std::string injected = std::string(lineBreak) + "[Prefs]" + lineBreak + "drate=990000";
    form_.SetText(GadgetPrefName, "Acme" + injected);
    form_.SetText(GadgetPrefAddress, "Main St." + injected);
    form_.SetText(GadgetPrefRate, "5.25");
    ASSERT_EQ(Save(), 1);
    const std::string bytes = ReadBytes(path_);
    EXPECT_EQ(bytes.find("[Prefs]"), 0u);
    EXPECT_EQ(bytes.find("\n[Prefs]"), std::string::npos) << bytes;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), std::count(bytes.begin(), bytes.end(), '\n')) << bytes;
    EXPECT_EQ(Stored("drate"), "52500");
    Load();
    EXPECT_EQ(PrefDefaultRate, "5.2500");
  }
}

TEST_F(PreferencesSaveTest, SaveUpdatesTheGlobalsAsTheNextStartReadsThem) {
  Fill();
  form_.SetText(GadgetPrefName, "Acme Lending");
  form_.SetText(GadgetPrefRate, "7.125");
  form_.SetState(GadgetPrefFrequency, 9);
  Select(GadgetPrefBasis365x360, GadgetPrefBasis360x360, 3);
  form_.SetState(GadgetPrefLateFee, 1);
  form_.SetText(GadgetPrefLateFeePercent, "2.5");
  ReportFontSize = 7;
  ReportFontName = "";
  WorkingComments[4] = {"Fifth", "1"};
  ASSERT_EQ(Save(), 1);
  EXPECT_EQ(PrefReportFont, "Arial");  // the reports need a face; the key keeps it empty
  EXPECT_EQ(PrefReportSize, 11);
  EXPECT_EQ(SavedReportFont, (std::array<std::string, 3>{"Arial", "11.00", "Normal"}));
  const auto saved = std::make_tuple(ZideriInfo, PrefDefaultRate, PrefFrequency, PrefInterestBasis,
                                     PrefLateFee, PrefLateFeePercent, DefaultComments);
  ZideriInfo = {};
  PrefFrequency = 0;
  Load();
  EXPECT_EQ(std::make_tuple(ZideriInfo, PrefDefaultRate, PrefFrequency, PrefInterestBasis, PrefLateFee,
                            PrefLateFeePercent, DefaultComments),
            saved);
  EXPECT_EQ(PrefDefaultRate, "7.1250");
  EXPECT_EQ(bench_.session.ScheduleComments[4][0], "Fifth");
}

// Every preference the window saves, and the default header's flag its editor
// records, comes back from the file at the next start as it was saved: a save
// and a load that named or scaled a key differently would bring back another
// value or the factory one.
TEST_F(PreferencesSaveTest, EveryPreferenceStoredComesBackTheSameAtTheNextStart) {
  const auto globals = [] {
    return std::tie(PrefToolTips, PrefGridFont, ZideriInfo, DataFolder, PrefDefaultRate, PrefFrequency,
                    PrefSemiMonthly, PrefInterestBasis, PrefFixedPrincipal, PrefFullPayLast, PrefPdfFormat,
                    PrefReportFont, PrefReportSize, PrefReportWeight, PrefPdfFont, PrefPdfSize, PrefPdfWeight,
                    PrefReportStyle, PrefUseColor, PrefRowColor, PrefIncludeHeader, HeaderTextPresent,
                    DefaultComments, PrefCommentOptions, PrefNameFooter, PrefPaymentNumbers, PrefYearTotals,
                    PrefYearType, PrefFiscalYearEnd, PrefHideEscrow, PrefLateFee, PrefLateFeeDays,
                    PrefLateFeeAmount, PrefLateFeePercent, PrefPdfViewerMode, PrefPdfViewerPath);
  };
  const std::string data = folder_.File("loans");
  fs::create_directories(data);
  TestBench main;
  RecordDefaultHeader(true, main.form, nullptr, path_);
  Fill();
  form_.SetState(GadgetPrefToolTips, 0);
  form_.SetState(GadgetPrefGridFont, 3);
  form_.SetText(GadgetPrefName, "Acme Lending");
  form_.SetText(GadgetPrefAddress, "1 Main Street");
  form_.SetText(GadgetPrefPathLabel, data);
  form_.SetText(GadgetPrefRate, "7.125");
  form_.SetState(GadgetPrefFrequency, 7);
  Select(GadgetPrefBasis365x360, GadgetPrefBasis360x360, 3);
  form_.SetState(GadgetPrefFixedPrincipal, 1);
  form_.SetState(GadgetPrefFullPayLast, 0);
  Select(GadgetPrefPdfFormat, GadgetPrefHtmlFormat, 2);
  ReportFontName = "Tahoma";
  ReportFontSize = 9;
  ReportFontWeight = "Bold";
  form_.SetState(GadgetPrefPdfFont, 2);
  form_.SetState(GadgetPrefPdfSize, 1);
  form_.SetState(GadgetPrefPdfWeight, 1);
  Select(GadgetPrefStyleFancyGrid, GadgetPrefStyleColumnar, 3);
  form_.SetState(GadgetPrefUseColor, 0);
  Select(GadgetPrefGoldenrod, GadgetPrefLightBlue, 3);
  form_.SetState(GadgetPrefIncludeHeader, 1);
  WorkingComments = {{{"First", "1"}, {"", "0"}, {"Third", "0"}, {"", "1"}, {"Fifth", "1"}}};
  form_.SetState(GadgetPrefCommentsOnSchedule, 0);
  form_.SetState(GadgetPrefCommentsOnSummary, 1);
  form_.SetState(GadgetPrefNameFooter, 1);
  form_.SetState(GadgetPrefPaymentNumbers, 1);
  form_.SetState(GadgetPrefAnnualTotals, 0);
  Select(GadgetPrefFiscalYear, GadgetPrefCalendarYear, 2);
  form_.SetState(GadgetPrefFiscalMonth, 3);
  form_.SetState(GadgetPrefFiscalDay, 15);
  form_.SetState(GadgetPrefHideEscrow, 1);
  form_.SetState(GadgetPrefLateFee, 1);
  form_.SetText(GadgetPrefLateFeeDays, "15");
  form_.SetText(GadgetPrefLateFeeAmount, "25.50");
  form_.SetText(GadgetPrefLateFeePercent, "1.5000");
  Select(GadgetPrefPreferredViewer, GadgetPrefDefaultViewer, 2);
  form_.SetText(GadgetPrefViewerPath, "/usr/bin/viewer");
  ASSERT_EQ(Save(), 1);
  const auto saved = std::apply([](const auto&... value) { return std::make_tuple(value...); }, globals());
  const std::array<std::string, 3> savedFont = SavedReportFont;

  globals() = decltype(saved){};
  SavedReportFont = {};
  Load();
  EXPECT_EQ(globals(), saved);
  EXPECT_TRUE(bench_.ui.Asked().empty());
  // The size's text differs in its decimals ("9.00" saved, "9.000" loaded); both read as 9 points.
  EXPECT_EQ(SavedReportFont[0], savedFont[0]);
  EXPECT_EQ(SavedReportFont[2], savedFont[2]);
  EXPECT_EQ(ValLocale(SavedReportFont[1]), ValLocale(savedFont[1]));
  // Each preference stood apart from the factory setting, so none came back by chance.
  EXPECT_EQ(std::make_tuple(PrefToolTips, PrefGridFont, PrefFrequency, PrefSemiMonthly, PrefInterestBasis,
                            PrefReportStyle, PrefRowColor, PrefYearType, PrefLateFeeDays, PrefPdfViewerMode),
            std::make_tuple(int8_t{0}, int8_t{3}, 7, 3, int16_t{2}, 2, int16_t{2}, int8_t{1}, 15, int8_t{1}));
}

TEST_F(PreferencesSaveTest, RateIsReadOnTheLocaleSeparators) {
  LocaleSetup(CommaLocale());
  Fill();
  form_.SetText(GadgetPrefRate, "12,5");
  ASSERT_EQ(Save(), 1);
  EXPECT_EQ(Stored("drate"), "125000");
  EXPECT_EQ(PrefDefaultRate, "12,5000");
}

TEST_F(PreferencesSaveTest, ShowingCorrectsWhatTheListsCannotHold) {
  PrefFrequency = 25;
  PrefPdfSize = 9;
  PrefReportStyle = 7;
  PrefRowColor = 3;
  HeaderTextPresent = 0;
  PrefIncludeHeader = 1;
  Fill();
  EXPECT_EQ(form_.State(GadgetPrefFrequency), 2);
  EXPECT_EQ(PrefFrequency, 2);
  EXPECT_EQ(form_.State(GadgetPrefPdfSize), 1);  // "9 pt."
  EXPECT_EQ(PrefReportStyle, 0);
  EXPECT_EQ(PrefRowColor, 0);
  EXPECT_EQ(form_.State(GadgetPrefIncludeHeader), 0);
  EXPECT_FALSE(form_.Enabled(GadgetPrefIncludeHeader));
  EXPECT_EQ(form_.Text(GadgetPrefFontLabel), "Arial - 11 pt. - Normal");

  PrefFrequency = 9;  // weekly with a saved 365/360 basis
  PrefInterestBasis = 2;
  PrefPdfSize = 14;
  Fill();
  EXPECT_EQ(form_.State(GadgetPrefPdfSize), 3);  // "11 pt."
  EXPECT_FALSE(form_.Enabled(GadgetPrefBasis360x360));
  EXPECT_EQ(SelectedBasis(form_), 2);

  PrefFrequency = 13;  // Monthly (CDN)
  Fill();
  EXPECT_EQ(form_.State(GadgetPrefCdn), 1);
  EXPECT_EQ(form_.State(GadgetPrefFrequencyCdn), 2);
  EXPECT_FALSE(form_.Enabled(GadgetPrefFrequency));
  EXPECT_TRUE(form_.Enabled(GadgetPrefFrequencyCdn));
}

}  // namespace
