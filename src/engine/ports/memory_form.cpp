#include "memory_form.h"

#include <stdexcept>
#include <string>
#include <utility>

MemoryForm::MemoryForm() { windows_.insert(WindowMain); }

void MemoryForm::OpenWindow(WindowId window) { windows_.insert(window); }
void MemoryForm::CloseWindow(WindowId window) { windows_.erase(window); }
bool MemoryForm::WindowExists(WindowId window) const { return windows_.contains(window); }

const MemoryForm::Control* MemoryForm::Find(GadgetId gadget) const {
  auto it = controls_.find(gadget);
  return it == controls_.end() ? nullptr : &it->second;
}

std::string MemoryForm::Text(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return c ? c->text : std::string();
}

void MemoryForm::SetText(GadgetId gadget, const std::string& text) {
  Control& c = controls_[gadget];
  c.text = text;
  c.allSelected = false;
}

void MemoryForm::SetFileNameText(GadgetId gadget, const std::string& lead, const FileName& name) {
  SetText(gadget, lead + name.Shown());
}

void MemoryForm::SelectAllText(GadgetId gadget) { controls_[gadget].allSelected = true; }

bool MemoryForm::AllTextSelected(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return c && c->allSelected;
}

int MemoryForm::State(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return c ? c->state : -1;
}

void MemoryForm::SetState(GadgetId gadget, int state) { controls_[gadget].state = state; }

int MemoryForm::ItemCount(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return c ? static_cast<int>(c->items.size()) : 0;
}

std::string MemoryForm::ItemText(GadgetId gadget, int item) const {
  const Control* c = Find(gadget);
  if (!c || item < 0 || item >= static_cast<int>(c->items.size())) return {};
  return c->items[item].first;
}

int MemoryForm::ItemData(GadgetId gadget, int item) const {
  const Control* c = Find(gadget);
  if (!c || item < 0 || item >= static_cast<int>(c->items.size())) return 0;
  return c->items[item].second;
}

void MemoryForm::AddItem(GadgetId gadget, const std::string& text, int data) {
  controls_[gadget].items.emplace_back(text, data);
}

void MemoryForm::ClearItems(GadgetId gadget) {
  Control& c = controls_[gadget];
  c.items.clear();
  c.state = -1;
}

bool MemoryForm::Enabled(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return !c || c->enabled;
}

void MemoryForm::SetEnabled(GadgetId gadget, bool enabled) { controls_[gadget].enabled = enabled; }

bool MemoryForm::Visible(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return !c || c->visible;
}

void MemoryForm::SetVisible(GadgetId gadget, bool visible) { controls_[gadget].visible = visible; }

bool MemoryForm::HasFocus(GadgetId gadget) const { return focused_ == gadget; }
void MemoryForm::SetFocus(GadgetId gadget) { focused_ = gadget; }

void MemoryForm::SetColours(GadgetId gadget, Colour text, Colour back) {
  controls_[gadget].colours = ColourPair{text, back};
}

std::optional<MemoryForm::ColourPair> MemoryForm::Colours(GadgetId gadget) const {
  const Control* c = Find(gadget);
  return c ? c->colours : std::nullopt;
}

const MemoryForm::List* MemoryForm::FindList(GadgetId list) const {
  auto it = lists_.find(list);
  return it == lists_.end() ? nullptr : &it->second;
}

// A row that does not exist is a fault of the caller, as it would be on the real list.
MemoryForm::List& MemoryForm::ListAt(GadgetId list, int row) {
  List& l = lists_[list];
  if (row < 0 || row >= static_cast<int>(l.rows.size()))
    throw std::out_of_range("list " + std::to_string(list) + " has no row " + std::to_string(row));
  return l;
}

int MemoryForm::ListRowCount(GadgetId list) const {
  const List* l = FindList(list);
  return l ? static_cast<int>(l->rows.size()) : 0;
}

void MemoryForm::AppendListRow(GadgetId list, std::vector<std::string> cells) {
  lists_[list].rows.push_back(ListRow{std::move(cells), std::nullopt, {}});
}

std::string MemoryForm::ListCell(GadgetId list, int row, int column) const {
  const List* l = FindList(list);
  if (!l || row < 0 || row >= static_cast<int>(l->rows.size())) return {};
  const auto& cells = l->rows[row].cells;
  return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

void MemoryForm::SetListCell(GadgetId list, int row, int column, const std::string& text) {
  auto& cells = ListAt(list, row).rows[row].cells;
  if (column >= static_cast<int>(cells.size())) cells.resize(column + 1);
  cells[column] = text;
}

// Colours follow their payment: the row's own colours go with it, the rows
// below move up with theirs.
void MemoryForm::DeleteListRow(GadgetId list, int row) {
  List& l = ListAt(list, row);
  l.rows.erase(l.rows.begin() + row);
  if (l.selected >= static_cast<int>(l.rows.size())) l.selected = -1;
}

void MemoryForm::ClearList(GadgetId list) { lists_[list] = List{}; }

void MemoryForm::SetListRowColour(GadgetId list, int row, Colour text, Colour back) {
  ListAt(list, row).rows[row].colours = ColourPair{text, back};
}

void MemoryForm::SetListCellColour(GadgetId list, int row, int column, Colour text, Colour back) {
  ListAt(list, row).rows[row].cellColours[column] = ColourPair{text, back};
}

void MemoryForm::ClearListCellColour(GadgetId list, int row, int column) {
  List& l = lists_[list];
  if (row >= 0 && row < static_cast<int>(l.rows.size())) l.rows[row].cellColours.erase(column);
}

int MemoryForm::SelectedListRow(GadgetId list) const {
  const List* l = FindList(list);
  return l ? l->selected : -1;
}

void MemoryForm::SelectListRow(GadgetId list, int row) { ListAt(list, row).selected = row; }

std::optional<MemoryForm::ColourPair> MemoryForm::ListRowColour(GadgetId list, int row) const {
  const List* l = FindList(list);
  if (!l || row < 0 || row >= static_cast<int>(l->rows.size())) return std::nullopt;
  return l->rows[row].colours;
}

std::optional<MemoryForm::ColourPair> MemoryForm::ListCellColour(GadgetId list, int row,
                                                                 int column) const {
  const List* l = FindList(list);
  if (!l || row < 0 || row >= static_cast<int>(l->rows.size())) return std::nullopt;
  const auto& colours = l->rows[row].cellColours;
  auto it = colours.find(column);
  return it == colours.end() ? std::nullopt : std::optional(it->second);
}
