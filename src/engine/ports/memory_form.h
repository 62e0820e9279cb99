#pragma once
// A Form held in memory, for tests and command-line tools. Controls spring into
// being when first written; reading an unknown control gives an empty text, no
// selection, no items, enabled and visible.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "colours.h"
#include "file_name.h"
#include "form.h"
#include "ids.h"

class MemoryForm : public Form {
 public:
  struct ColourPair {
    Colour text;
    Colour back;
    bool operator==(const ColourPair&) const = default;
  };

  MemoryForm();  // the main window exists

  void OpenWindow(WindowId window);
  void CloseWindow(WindowId window);
  bool WindowExists(WindowId window) const override;

  std::string Text(GadgetId gadget) const override;
  void SetText(GadgetId gadget, const std::string& text) override;
  void SelectAllText(GadgetId gadget) override;
  void SetFileNameText(GadgetId gadget, const std::string& lead, const FileName& name) override;
  bool AllTextSelected(GadgetId gadget) const;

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
  int FocusedGadget() const { return focused_; }  // 0 for none
  void SetColours(GadgetId gadget, Colour text, Colour back) override;
  std::optional<ColourPair> Colours(GadgetId gadget) const;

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
  std::optional<ColourPair> ListRowColour(GadgetId list, int row) const;
  std::optional<ColourPair> ListCellColour(GadgetId list, int row, int column) const;

 private:
  struct Control {
    std::string text;
    bool allSelected = false;
    int state = -1;
    std::vector<std::pair<std::string, int>> items;
    bool enabled = true;
    bool visible = true;
    std::optional<ColourPair> colours;
  };
  // A list row with the colours set on it and on its cells: they go where the
  // row goes, and a schedule's rows find theirs without a search.
  struct ListRow {
    std::vector<std::string> cells;
    std::optional<ColourPair> colours;
    std::map<int, ColourPair> cellColours;
  };
  struct List {
    std::vector<ListRow> rows;
    int selected = -1;
  };

  const Control* Find(GadgetId gadget) const;
  const List* FindList(GadgetId list) const;
  List& ListAt(GadgetId list, int row);

  std::map<int, Control> controls_;
  std::map<int, List> lists_;
  std::set<int> windows_;
  int focused_ = 0;
};
