// The report font, the data folder and the preferred PDF viewer: chosen outside
// the window, shown in it, stored only by Save.
#include "preference_choosers.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "event_binding.h"
#include "event_codes.h"
#include "file_dialogs.h"
#include "file_name.h"
#include "folder_tree.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "preference_handler_kit.h"
#include "preference_handlers.h"
#include "preference_rules.h"
#include "preferences.h"
#include "preferences_window.h"
#include "preferences_working.h"
#include "report_font_dialog.h"
#include "text_scan.h"
#include "window_helpers.h"

namespace {

FontChooser g_fontChooser;
FileDialogs* g_fileDialogs = nullptr;

std::optional<ChosenFont> AskPlatformForFont(const std::string& face, int points, bool bold) {
  const std::optional<QFont> font = AskForReportFont(WindowWidget(WindowPreferences),
                                                     QFont(QString::fromStdString(face), points, bold ? QFont::Bold : -1));
  if (!font) return std::nullopt;
  return ChosenFont{font->family().toStdString(), font->pointSize(), font->bold()};
}

FileDialogs* Dialogs() {
  if (g_fileDialogs) return g_fileDialogs;
  MainShell* shell = Shell();
  return shell ? &shell->dialogs : nullptr;
}

// A click's button work after the shared focus and Enter steps; false for other events.
bool ButtonClick(EventRecord& event, const char* help, int& result) {
  result = EventPassThrough;
  if (event.EventCode == EventFocus) ShowPrefsHelp(help);
  if (event.EventCode == EventChar && event.WParam == '\r') {
    ClickButton(event.Window);
    result = 0;
  }
  return event.EventCode == EventClick;
}

void ChooseFont() {
  if (ReportFontName.empty()) ReportFontName = "Arial";
  if (ReportFontSize == 0) ReportFontSize = 11;
  if (ReportFontWeight.empty()) ReportFontWeight = "normal";
  PrefsUi().MessageBox(
      "For the best looking results you should use a scaleable, proportionally spaced OpenType or TrueType font "
      "--- not smaller than 8pt nor larger than 12pt in size.  (The program's original 'default' report font is 11 "
      "point Arial, normal weight.)\r\n\r\nNOTE:  An Italic attribute (style) for a selected font will be ignored "
      "by the program.",
      "Select a new report font", mb::Ok | mb::IconInformation);
  const FontChooser& choose = g_fontChooser ? g_fontChooser : AskPlatformForFont;
  // Bold as the reports take it, so that a size changed alone keeps the weight.
  if (const std::optional<ChosenFont> chosen =
          choose(ReportFontName, static_cast<int>(ReportFontSize), ReportFontWeight == "Bold")) {
    const std::string weight = chosen->bold ? "Bold" : "Normal";
    if (chosen->face != ReportFontName || chosen->points != ReportFontSize || weight != ReportFontWeight) {
      if (!chosen->face.empty()) {
        ReportFontName = chosen->face;
        ReportFontSize = std::max(chosen->points, 8);
        ReportFontWeight = weight;
      }
      MarkChangedIf(true);
    }
  }
  PrefsForm().SetText(GadgetPrefFontLabel, ChosenFontLabel(ReportFontName, ReportFontSize, ReportFontWeight));
}

std::string SelectedTreeFolder() {
  auto* tree = qobject_cast<FolderTree*>(GadgetWidget(GadgetPrefFolderTree));
  return tree ? tree->CurrentPath() : "";
}

void BrowseForViewer() {
  FileDialogs* dialogs = Dialogs();
  if (!dialogs) return;
  const std::string shown(textkit::Trim(PrefsForm().Text(GadgetPrefViewerPath)));
  FileDialogRequest request{"Select a PDF viewer application", {{"All files (*)", {"*"}}}, FileName("/"), {}};
  if (!shown.empty() && shown != "(n/a)") {
    const std::filesystem::path path(shown);
    request.folder = FileName(path.parent_path().string() + "/");
    request.fileName = FileName(path.filename().string());
  }
  const std::string chosen(textkit::Trim(dialogs->OpenFileName(request).Bytes()));
  if (chosen.empty()) return;
  // A viewer is started as a program, so it has to be one; the name tells nothing here.
  if (!IsExecutableFile(chosen) &&
      PrefsUi().MessageBox(chosen + " does not appear to be an executable application based on it's file "
                                    "extension...\r\n\r\nDo you want to use the selected file anyway?",
                           "Possible problem...", mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes)
    return;
  PrefsForm().SetText(GadgetPrefViewerPath, chosen);
  MarkChangedIf(chosen != PrefPdfViewerPath);
}

}  // namespace

void SetPrefsFontChooser(FontChooser chooser) { g_fontChooser = std::move(chooser); }
void SetPrefsFileDialogs(FileDialogs* dialogs) { g_fileDialogs = dialogs; }

int OnSelectReportFont(EventRecord& event) {
  int result;
  if (ButtonClick(event, "Click to select a default font for your printed HTML format reports", result)) ChooseFont();
  return result;
}

int OnBrowsePdfViewer(EventRecord& event) {
  int result;
  if (ButtonClick(event, "Click to select an alternate PDF viewer/reader application", result)) BrowseForViewer();
  return result;
}

int OnDataPathEvent(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  if (event.EventCode == EventFocus) {
    ShowPrefsHelp("Select a default path for saved data files and PRESS ENTER to accept your selection");
    return EventPassThrough;
  }
  if (event.EventCode != EventChar || event.WParam != '\r') return EventPassThrough;
  const std::string folder = AcceptedDataFolder(SelectedTreeFolder());
  if (folder.empty()) return 0;
  PrefsForm().SetText(GadgetPrefPathLabel, folder);
  MarkChangedIf(folder != DataFolder);
  return 0;
}
