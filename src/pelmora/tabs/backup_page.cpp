#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QWidget>

#include <string>

#include "colours.h"
#include "data_file_names.h"
#include "folder_file_list.h"
#include "gadget_colours.h"
#include "path_items.h"
#include "program_fonts.h"
#include "utility_gadgets.h"
#include "utility_ids.h"
#include "utility_pages.h"

void BuildBackupPage(QWidget* page) {
  MakeLabel(page, GadgetBackupNameLabel, " Backup path/file name:", {10, 8, 118, 16}, FontArial8);
  MakeLabel(page, GadgetBackupNameHint, "(type or 'browse' to change backup path or filename)", {132, 9, 326, 14},
            FontArial7);
  MakeField(page, GadgetBackupName, DefaultArchiveName, {10, 24, 448, 20}, FontArial9Bold);
  MakeButton(page, GadgetBackupBrowse, "Browse...", {462, 22, 70, 22},
             "Choose another location or filename for your backup file");
  MakeCheck(page, GadgetDateSuffix, "Append today's date to the above file name  ('yymmdd' format)",
            {16, 45, 448, 16}, FontArial8, false);
  MakeLabel(page, GadgetDataFilesLabel, "Select the *.VNX files to include in this backup:", {10, 71, 250, 16},
            FontArial8);
  // The data files of the data folder, in the order of a sorted list, each
  // checked when it comes (FillDataFileList).
  const auto dataFiles = [](const std::string& folder) {
    return DataFilesIn(folder, DataFileKinds::RegularFiles, DataFileOrder::LowerCaseNames);
  };
  MakeCheckList(new FolderFileList(page, dataFiles, [](QListWidgetItem* item) { item->setCheckState(Qt::Checked); }),
                GadgetDataFileList, {10, 87, 246, 115}, FontArial7Bold);
  MakeLabel(page, GadgetExtraFilesLabel, "  Additional files to include in this backup:", {286, 71, 217, 16},
            FontArial8);
  // Whole paths, of files from anywhere: each shows its name whole.
  ShowPathsShortened(MakeCheckList(new QListWidget(page), GadgetExtraFileList, {286, 87, 246, 115}, FontArial7Bold));
  MakeLabel(page, GadgetQueueNote,
            "(Check/uncheck the *.VNX files && Additional Files you want included in/excluded from this backup.\r\n"
            "Your Deviru.Daz file will AUTOMATICALLY be included with the backed up files!)",
            {10, 204, 521, 30}, FontArial8, Qt::AlignCenter);
  MakeLabel(page, GadgetQueueCountLabel, "Number of files in backup queue:", {10, 246, 172, 16}, FontArial8,
            Qt::AlignRight | Qt::AlignVCenter);
  QLabel* count = MakeLabel(page, GadgetQueueCount, "0", {184, 243, QueueCountWidth, 18}, FontArial9, Qt::AlignCenter);
  count->setFrameShape(QFrame::Panel);
  count->setFrameShadow(QFrame::Sunken);
  ColorSetGadget(GadgetQueueCount, ColorDefault, palette::White);
  MakeButton(page, GadgetAddFiles, "Browse for Additional Files...", {286, 242, 246, 22},
             "Select additional files not included with the current *.VNX files (left listing)");
  MakeButton(page, GadgetClearAll, "Clear ALL selected files", {143, 280, 246, 22},
             "Remove all currently selected files from the backup queue");
  MakeButton(page, GadgetBackupGo, "Go", {10, ButtonRowY, 150, 24}, "Backup the currently selected files",
             &FontArial9Bold);
  MakeButton(page, GadgetBackupHelp, "Help", {196, ButtonRowY, 150, 24}, "View the Help topic pertaining to this form",
             &FontArial9Bold);
  MakeButton(page, GadgetBackupExit, "Exit", {386, ButtonRowY, 150, 24}, "Close and exit the Backup/Restore Utility",
             &FontArial9Bold);
}
