#include "binding_table.h"

#include <span>

#include "event_codes.h"
#include "gadget_registry.h"

int EventOfLetter(char letter) {
  switch (letter) {
    case 'F': return EventFocus;
    case 'L': return EventLostFocus;
    case 'G': return EventSelectionChanging;
    case 'S': return EventSelectionChanged;
    case 'R': return EventContextMenu;
    case 'K': return EventKeyDown;
    case 'C': return EventChar;
    case 'B': return EventClick;
    case 'T': return EventTextChanged;
  }
  return 0;
}

void BindRows(const BindingRow* rows, size_t count, std::vector<BindingRecord>* made) {
  for (const BindingRow& row : std::span(rows, count))
    for (int gadget = row.first; gadget <= row.last; ++gadget)
      for (const char* e = row.events; *e; ++e) {
        const int event = EventOfLetter(*e);
        const int result = SetEventHandler(GadgetWidget(gadget), event, row.proc);
        if (made) made->push_back({row.name, row.proc, false, gadget, event, -1, result});
      }
}
