#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "colours.h"
#include "gadget_colours.h"
#include "program_fonts.h"
#include "utility_gadgets.h"
#include "utility_ids.h"
#include "utility_pages.h"

void BuildDefaultsPage(QWidget* page) {
  MakeLabel(page, GadgetDefaultNameLabel, " Default NAME for a Vantorel backup file:", {10, 18, 448, 16},
            FontArial8);
  MakeField(page, GadgetDefaultName, DefaultArchiveName, {10, 34, 244, 20}, FontArial9Bold);
  MakeLabel(page, GadgetDefaultNameNote, "(The .ZIP file extension will automatically be added to the name)",
            {256, 38, 284, 16}, FontArial7);
  MakeLabel(page, GadgetDefaultPathLabel, " Current (or 'selected') default PATH for backup files:",
            {10, 60, 270, 16}, FontArial8);
  QLabel* path = MakeLabel(page, GadgetDefaultPathText, " (no default path has been selected yet)",
                           {10, 76, 522, 20}, FontArial8Bold);
  path->setFrameShape(QFrame::Panel);
  path->setFrameShadow(QFrame::Sunken);
  path->setWordWrap(false);
  ColorSetGadget(GadgetDefaultPathText, palette::MarineBlue, palette::LightGrey);
  MakeLabel(page, GadgetNewPathLabel, " Select a new default PATH for your backup files:", {10, 102, 270, 16},
            FontArial8);
  MakeFolderTree(page, GadgetDefaultPathTree, {10, 118, 522, 140}, FontArial9);
  MakeLabel(page, GadgetTreeEnterNote, "[ Press ENTER to ACCEPT the selected path above ]", {10, 262, 522, 18},
            FontArial9, Qt::AlignCenter);
  MakeLabel(page, GadgetOverrideNote,
            "NOTE: The backup path/filename CAN be manually overridden when (and if) necessary.",
            {10, 287, 522, 20}, FontArial8, Qt::AlignCenter);
  ColorSetGadget(GadgetOverrideNote, palette::DarkRed, ColorTransparent);
  MakeButton(page, GadgetSaveDefaults, "Save defaults", {10, ButtonRowY, 150, 24},
             "Save the above as your Backup Defaults", &FontArial9Bold)
      ->setEnabled(false);
  MakeButton(page, GadgetDefaultsHelp, "Help", {196, ButtonRowY, 150, 24},
             "View the Help topic pertaining to this form", &FontArial9Bold);
  MakeButton(page, GadgetDefaultsReset, "Reset", {386, ButtonRowY, 150, 24},
             "Discard any changes and restore previous defaults", &FontArial9Bold)
      ->setEnabled(false);
}
