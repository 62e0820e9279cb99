#pragma once
// The character codes a comment editor's own shortcuts type (select all, copy,
// paste, cut, undo, redo); the editor acts on the key, so they are left to it.
inline bool IsEditingShortcut(int code) {
  switch (code) {
    case 1: case 3: case 22: case 24: case 25: case 26: return true;
    default: return false;
  }
}
