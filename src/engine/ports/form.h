#pragma once
// The engine's view of a window's controls. The controls are the master copy of
// the loan terms: the engine reads and writes them only through this port, so the
// same code runs over the real widgets and over MemoryForm in tests and tools.
#include <cstdint>
#include <string>
#include <vector>

#include "colours.h"
#include "file_name.h"
#include "ids.h"

class Form {
 public:
  virtual ~Form() = default;

  virtual bool WindowExists(WindowId window) const = 0;

  // Fields, labels and buttons.
  virtual std::string Text(GadgetId gadget) const = 0;
  virtual void SetText(GadgetId gadget, const std::string& text) = 0;
  virtual void SelectAllText(GadgetId gadget) = 0;
  // A label that names a file: `lead` and the name as its text. Where the
  // label is too narrow, the name is shortened in its middle, never the lead;
  // Text() reads back the whole of both.
  virtual void SetFileNameText(GadgetId gadget, const std::string& lead, const FileName& name) = 0;

  // The selected item of a combo or list (-1 for none), or the check state of a box.
  virtual int State(GadgetId gadget) const = 0;
  virtual void SetState(GadgetId gadget, int state) = 0;

  virtual int ItemCount(GadgetId gadget) const = 0;
  virtual std::string ItemText(GadgetId gadget, int item) const = 0;
  virtual int ItemData(GadgetId gadget, int item) const = 0;
  virtual void AddItem(GadgetId gadget, const std::string& text, int data) = 0;
  virtual void ClearItems(GadgetId gadget) = 0;

  virtual bool Enabled(GadgetId gadget) const = 0;
  virtual void SetEnabled(GadgetId gadget, bool enabled) = 0;
  virtual bool Visible(GadgetId gadget) const = 0;
  virtual void SetVisible(GadgetId gadget, bool visible) = 0;
  virtual bool HasFocus(GadgetId gadget) const = 0;
  virtual void SetFocus(GadgetId gadget) = 0;
  virtual void SetColours(GadgetId gadget, Colour text, Colour back) = 0;

  // Report-style lists such as the schedule list: rows of cell texts.
  virtual int ListRowCount(GadgetId list) const = 0;
  virtual void AppendListRow(GadgetId list, std::vector<std::string> cells) = 0;
  virtual std::string ListCell(GadgetId list, int row, int column) const = 0;
  virtual void SetListCell(GadgetId list, int row, int column, const std::string& text) = 0;
  virtual void DeleteListRow(GadgetId list, int row) = 0;
  // Removes every row together with every row and cell colour of the list.
  virtual void ClearList(GadgetId list) = 0;
  virtual void SetListRowColour(GadgetId list, int row, Colour text, Colour back) = 0;
  virtual void SetListCellColour(GadgetId list, int row, int column, Colour text, Colour back) = 0;
  virtual void ClearListCellColour(GadgetId list, int row, int column) = 0;
  virtual int SelectedListRow(GadgetId list) const = 0;  // -1 for none
  virtual void SelectListRow(GadgetId list, int row) = 0;
};
