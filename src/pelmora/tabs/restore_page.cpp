#include <QCheckBox>
#include <QFont>
#include <QWidget>

#include "program_fonts.h"
#include "utility_gadgets.h"
#include "utility_ids.h"
#include "utility_pages.h"

void BuildRestorePage(QWidget* page) {
  MakeLabel(page, GadgetRestoreNameLabel, " Complete path of the Vantorel backup file to be restored:",
            {10, 18, 448, 16}, FontArial8);
  MakeField(page, GadgetRestoreName, DefaultArchiveName, {10, 34, 448, 20}, FontArial9Bold);
  MakeButton(page, GadgetRestoreBrowse, "Browse...", {462, 32, 70, 22}, "Choose the Backup file to restore");
  MakeLabel(page, GadgetArchiveInfoLabel, " Backup File Information:", {10, 70, 291, 16}, FontArial8);
  MakeInfoBox(page, GadgetArchiveInfo, {10, 87, 522, 197}, QFont("Courier New", 9));
  MakeCheck(page, GadgetOriginalPaths,
            "Restore all files to their ORIGINAL drive/path (as shown in the above listing)", {10, 287, 522, 20},
            FontArial9, true)
      ->setEnabled(false);
  MakeButton(page, GadgetRestoreGo, "Go", {10, ButtonRowY, 150, 24}, "Restore the currently selected files",
             &FontArial9Bold);
  MakeButton(page, GadgetRestoreHelp, "Help", {196, ButtonRowY, 150, 24},
             "View the Help topic pertaining to this form", &FontArial9Bold);
  MakeButton(page, GadgetRestoreExit, "Exit", {386, ButtonRowY, 150, 24},
             "Close and exit the Backup/Restore Utility", &FontArial9Bold);
}
