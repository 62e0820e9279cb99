#pragma once
class QWidget;

// The window's keyboard shortcuts win over the keys a focused control would
// otherwise keep for itself (Ctrl+A selecting a field's text, Ctrl+X cutting it).
void KeepShortcutsFromControls(QWidget* window);
