#include "qt_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>

#include "file_name_items.h"
#include "gadget_focus.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "item_colours.h"
#include "path_field.h"
#include "window_helpers.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

QTableWidget* TableOf(GadgetId list) { return qobject_cast<QTableWidget*>(GadgetWidget(list)); }

// A cell takes its column's alignment from the column title.
QTableWidgetItem* NewCell(QTableWidget* table, int column, const std::string& text) {
  auto* cell = new QTableWidgetItem(Q(text));
  if (QTableWidgetItem* title = table->horizontalHeaderItem(column))
    cell->setTextAlignment(Qt::Alignment(title->textAlignment()));
  return cell;
}

bool ValidRow(const QTableWidget* table, int row) { return table && row >= 0 && row < table->rowCount(); }

}  // namespace

bool QtForm::WindowExists(WindowId window) const { return WindowWidget(window) != nullptr; }

std::string QtForm::Text(GadgetId gadget) const {
  QWidget* w = GadgetWidget(gadget);
  if (auto* field = qobject_cast<QLineEdit*>(w)) return S(PathFieldText(field));
  if (auto* editor = qobject_cast<QTextEdit*>(w)) return S(editor->toPlainText());
  if (auto* label = qobject_cast<QLabel*>(w)) return ShownBytes(label, label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return S(button->text());
  if (auto* combo = qobject_cast<QComboBox*>(w)) return S(combo->currentText());
  if (auto* box = qobject_cast<QGroupBox*>(w)) return S(box->title());
  return {};
}

void QtForm::SetText(GadgetId gadget, const std::string& text) {
  QWidget* w = GadgetWidget(gadget);
  if (auto* field = qobject_cast<QLineEdit*>(w)) field->setText(Q(text));
  else if (auto* editor = qobject_cast<QTextEdit*>(w)) editor->setPlainText(Q(text));
  else if (auto* label = qobject_cast<QLabel*>(w)) {
    // A folder or file name that is not UTF-8 (the data folder) is shown
    // readably and read back as its bytes.
    KeepShownBytes(label, text);
    label->setText(FileNameText(text));
  }
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Q(text));
  else if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(Q(text));
}

void QtForm::SetFileNameText(GadgetId gadget, const std::string& lead, const FileName& name) {
  if (auto* field = qobject_cast<QLineEdit*>(GadgetWidget(gadget))) ShowPathInField(field, Q(lead), Q(name.Shown()));
  else SetText(gadget, lead + name.Shown());
}

void QtForm::SelectAllText(GadgetId gadget) { ::SelectAllText(gadget); }

int QtForm::State(GadgetId gadget) const {
  QWidget* w = GadgetWidget(gadget);
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->isChecked() ? 1 : 0;
  if (auto* table = qobject_cast<QTableWidget*>(w)) return table->currentRow();
  return -1;
}

void QtForm::SetState(GadgetId gadget, int state) {
  QWidget* w = GadgetWidget(gadget);
  if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(state < combo->count() ? state : -1);
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setChecked(state != 0);
}

int QtForm::ItemCount(GadgetId gadget) const {
  auto* combo = qobject_cast<QComboBox*>(GadgetWidget(gadget));
  return combo ? combo->count() : 0;
}

std::string QtForm::ItemText(GadgetId gadget, int item) const {
  auto* combo = qobject_cast<QComboBox*>(GadgetWidget(gadget));
  return combo ? S(combo->itemText(item)) : std::string();
}

int QtForm::ItemData(GadgetId gadget, int item) const {
  auto* combo = qobject_cast<QComboBox*>(GadgetWidget(gadget));
  return combo && item >= 0 && item < combo->count() ? combo->itemData(item).toInt() : 0;
}

void QtForm::AddItem(GadgetId gadget, const std::string& text, int data) {
  if (auto* combo = qobject_cast<QComboBox*>(GadgetWidget(gadget))) combo->addItem(Q(text), data);
}

void QtForm::ClearItems(GadgetId gadget) {
  if (auto* combo = qobject_cast<QComboBox*>(GadgetWidget(gadget))) combo->clear();
}

// The control's own state, not its window's: a control stays enabled and shown
// while its tab is hidden or its window is disabled around a dialog.
bool QtForm::Enabled(GadgetId gadget) const {
  QWidget* w = GadgetWidget(gadget);
  return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

void QtForm::SetEnabled(GadgetId gadget, bool enabled) {
  if (QWidget* w = GadgetWidget(gadget)) w->setEnabled(enabled);
}

bool QtForm::Visible(GadgetId gadget) const {
  QWidget* w = GadgetWidget(gadget);
  return w && !w->isHidden();
}

void QtForm::SetVisible(GadgetId gadget, bool visible) {
  if (QWidget* w = GadgetWidget(gadget)) w->setVisible(visible);
}

bool QtForm::HasFocus(GadgetId gadget) const {
  QWidget* w = GadgetWidget(gadget);
  if (!w) return false;
  QWidget* focused = w->window()->focusWidget();
  return focused && (focused == w || focused == w->focusProxy());
}

void QtForm::SetFocus(GadgetId gadget) { FocusGadget(gadget); }

void QtForm::SetColours(GadgetId gadget, Colour text, Colour back) { ColorSetGadget(gadget, text, back); }

int QtForm::ListRowCount(GadgetId list) const {
  QTableWidget* table = TableOf(list);
  return table ? table->rowCount() : 0;
}

void QtForm::AppendListRow(GadgetId list, std::vector<std::string> cells) {
  QTableWidget* table = TableOf(list);
  if (!table) return;
  const int row = table->rowCount();
  table->insertRow(row);
  for (int column = 0; column < table->columnCount(); ++column)
    table->setItem(row, column, NewCell(table, column, column < int(cells.size()) ? cells[column] : std::string()));
}

std::string QtForm::ListCell(GadgetId list, int row, int column) const {
  QTableWidget* table = TableOf(list);
  if (!ValidRow(table, row)) return {};
  QTableWidgetItem* cell = table->item(row, column);
  return cell ? S(cell->text()) : std::string();
}

void QtForm::SetListCell(GadgetId list, int row, int column, const std::string& text) {
  QTableWidget* table = TableOf(list);
  if (!ValidRow(table, row) || column < 0 || column >= table->columnCount()) return;
  if (QTableWidgetItem* cell = table->item(row, column)) cell->setText(Q(text));
  else table->setItem(row, column, NewCell(table, column, text));
}

void QtForm::DeleteListRow(GadgetId list, int row) {
  QTableWidget* table = TableOf(list);
  if (ValidRow(table, row)) table->removeRow(row);
}

void QtForm::ClearList(GadgetId list) {
  if (QTableWidget* table = TableOf(list)) table->setRowCount(0);
}

void QtForm::SetListRowColour(GadgetId list, int row, Colour text, Colour back) {
  ColorSetRow(list, row, text, back);
}

void QtForm::SetListCellColour(GadgetId list, int row, int column, Colour text, Colour back) {
  ColorSetCellColor(list, row, column, text, back);
}

void QtForm::ClearListCellColour(GadgetId list, int row, int column) { ColorClearCell(list, row, column); }

int QtForm::SelectedListRow(GadgetId list) const {
  QTableWidget* table = TableOf(list);
  if (!table) return -1;
  const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void QtForm::SelectListRow(GadgetId list, int row) {
  QTableWidget* table = TableOf(list);
  if (!table) return;
  if (ValidRow(table, row)) table->selectRow(row);
  else table->clearSelection();
}
