#pragma once
// Binding tables: each window binds its handlers once, at start-up or when it is
// built, in a fixed order, from rows of gadget ranges and event letters.
#include <cstddef>
#include <string>
#include <vector>

#include "event_binding.h"

using HandlerProc = int (*)(EventRecord&);

// One binding as it was made.
struct BindingRecord {
  std::string handler;  // the handler's name
  HandlerProc proc;
  bool onWindow;  // target is a WindowId, else a GadgetId
  int target;
  int event;
  int subId;   // the command id for EventCommand, else -1
  int result;  // what SetEventHandler answered: nonzero when bound
};

// One row of a window's binding table: a range of gadgets and the events bound
// to its handler, by letter (see EventOfLetter), in binding order.
struct BindingRow {
  const char* name;
  HandlerProc proc;
  int first;
  int last;
  const char* events;
};
#define BINDING_HANDLER(name) #name, name

// Binds each row's gadgets and events in order and appends what was made to
// `made` when there is one.
void BindRows(const BindingRow* rows, size_t count, std::vector<BindingRecord>* made = nullptr);

// The event code of a binding-table letter: F focus, L lost focus, G selection
// changing, S selection changed, R context menu, K key down, C character,
// B click, T text changed; 0 for any other letter.
int EventOfLetter(char letter);
