#include "main_shell.h"

#include "command_states.h"
#include "gadget_registry.h"
#include "ids.h"
#include "window_helpers.h"

namespace {
MainShell* g_shell = nullptr;
}  // namespace

MainShell::MainShell() {
  bench.clickButton = [](GadgetId button) { ClickButton(GadgetWidget(button)); };
  engine.updateCommandStates = [this] { UpdateCommandStates(bench); };
  g_shell = this;
}

MainShell::~MainShell() {
  if (g_shell == this) g_shell = nullptr;
}

MainShell* Shell() { return g_shell; }
