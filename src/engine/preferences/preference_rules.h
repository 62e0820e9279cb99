#pragma once
// The rules between the choices of the preferences window that need no window:
// which interest bases a payment frequency allows, what Save must settle first,
// the font labels and the two choosers' paths.
#include <array>
#include <string>

#include "basis_conflict.h"

// Frequency items of the window: the ordinary list 0-9 (PaymentFrequency
// order), the Canadian list 0-6, stored as 11-17.
inline constexpr int kCanadianFrequencyBase = 11;

// The interest bases (0 360/360, 1 365/365, 2 365/360) a frequency leaves open,
// and the basis selected afterwards.
struct AccrualChoice {
  std::array<bool, 3> enabled;
  int selected;
};
// `item` is the ordinary list's item (a Canadian frequency allows 360/360
// whatever its item); `selectedBasis` is the basis selected now (-1 for none),
// `storedBasis` the saved preference. The bases open are those the frequency
// allows; a weekly or bi-weekly frequency moves off 360/360 to the saved
// exact-day basis when there is one, else to 365/365; a semi-monthly or
// Canadian one selects 360/360; the others keep the selection.
AccrualChoice AccrualForFrequency(bool canadian, int item, int selectedBasis, int storedBasis);

// A saved frequency outside the lists (below 0, 10, above 17) shows as Monthly.
int ShownPrefFrequency(int stored);

// The question (or, for a Canadian loan, the note) Save shows when the chosen
// frequency needs another basis than the one chosen.
std::string FrequencyConflictText(BasisConflict conflict);
inline constexpr const char* kFrequencyConflictTitle = "Conflicting Options...";

// The HTML report font as the window shows it after filling or Reset
// ("Arial - 11 pt. - Normal"; the size cut to whole points), and as the font
// chooser shows it ("Arial - 11pt. - Normal weight"; the size rounded).
std::string ReportFontLabel(const std::string& face, double points, const std::string& weight);
std::string ChosenFontLabel(const std::string& face, double points, const std::string& weight);

// Items of the PDF font lists for the saved face, size and weight: Times and
// Courier by their first letters, else Arial; sizes 8-12, else 11; "Bold" exactly.
int PdfFontItem(const std::string& face);
int PdfSizeItem(double points);
int PdfWeightItem(const std::string& weight);

// The folder the tree hands over when Enter accepts it: one final "/" or "\"
// less, except that the root stays "/".
std::string AcceptedDataFolder(const std::string& selected);
// True when the path names a regular file that its owner, group or others may
// run: what a preferred PDF viewer has to be.
bool IsExecutableFile(const std::string& path);
