#pragma once
// The engine's Form over the real widgets, found by their gadget numbers. A
// number without a widget reads as empty, unselected, disabled and hidden, and
// writing to it does nothing.
#include <string>
#include <vector>

#include "colours.h"
#include "file_name.h"
#include "form.h"
#include "ids.h"

class QtForm : public Form {
 public:
  bool WindowExists(WindowId window) const override;

  std::string Text(GadgetId gadget) const override;
  void SetText(GadgetId gadget, const std::string& text) override;
  void SelectAllText(GadgetId gadget) override;
  void SetFileNameText(GadgetId gadget, const std::string& lead, const FileName& name) override;

  int State(GadgetId gadget) const override;
  void SetState(GadgetId gadget, int state) override;
  int ItemCount(GadgetId gadget) const override;
  std::string ItemText(GadgetId gadget, int item) const override;
  int ItemData(GadgetId gadget, int item) const override;
  void AddItem(GadgetId gadget, const std::string& text, int data) override;
  void ClearItems(GadgetId gadget) override;

  bool Enabled(GadgetId gadget) const override;
  void SetEnabled(GadgetId gadget, bool enabled) override;
  bool Visible(GadgetId gadget) const override;
  void SetVisible(GadgetId gadget, bool visible) override;
  bool HasFocus(GadgetId gadget) const override;
  void SetFocus(GadgetId gadget) override;
  void SetColours(GadgetId gadget, Colour text, Colour back) override;

  int ListRowCount(GadgetId list) const override;
  void AppendListRow(GadgetId list, std::vector<std::string> cells) override;
  std::string ListCell(GadgetId list, int row, int column) const override;
  void SetListCell(GadgetId list, int row, int column, const std::string& text) override;
  void DeleteListRow(GadgetId list, int row) override;
  void ClearList(GadgetId list) override;
  void SetListRowColour(GadgetId list, int row, Colour text, Colour back) override;
  void SetListCellColour(GadgetId list, int row, int column, Colour text, Colour back) override;
  void ClearListCellColour(GadgetId list, int row, int column) override;
  int SelectedListRow(GadgetId list) const override;
  void SelectListRow(GadgetId list, int row) override;
};
