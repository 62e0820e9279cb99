"""Owns the clipboard as a program built on Tk does when its user copies, and
the X selection as it does when its user selects a text.

Each line read is a command, answered with a line once done:
  a JSON string: take the clipboard with that text ("owned");
  null: give the clipboard up, leaving it without an owner ("released");
  {"primary": text}: take the X selection with that text ("selected").
Ends when its standard input closes, so that it never outlives the test
that started it."""
import json
import sys
import tkinter

root = tkinter.Tk()
root.withdraw()
selected = [""]


def selection(offset, length):
    start = int(offset)
    return selected[0][start:start + int(length)]


root.selection_handle(selection, selection="PRIMARY")


def command(*_):
    line = sys.stdin.readline()
    if not line:
        root.destroy()
        return
    text = json.loads(line)
    if isinstance(text, dict):
        selected[0] = text["primary"]
        root.selection_own(selection="PRIMARY")
        answer = "selected"
    elif text is None:
        root.selection_clear(selection="CLIPBOARD")
        answer = "released"
    else:
        root.clipboard_clear()
        root.clipboard_append(text)
        answer = "owned"
    # A round trip to the X server: it has taken the change when the answer comes.
    root.winfo_pointerxy()
    print(answer, flush=True)


root.createfilehandler(sys.stdin, tkinter.READABLE, command)
root.mainloop()
