#include "program_state.h"

#include <algorithm>

ProgramState Program;
SessionState Session;

bool QuitRequested = false;
std::string PrefsIniPath;
std::string RegistryKeyName;
bool ReportTabLayoutPending = false;

int MainWindowWidth = 790;
int MainWindowHeight = 564;
double ScaleX = 1.0;
double ScaleY = 1.0;

void SetLayoutScale(int mainWindowWidth, int mainWindowHeight) {
  MainWindowWidth = mainWindowWidth;
  MainWindowHeight = mainWindowHeight;
  ScaleX = std::max(1.0, mainWindowWidth / 790.0);
  ScaleY = std::max(1.0, mainWindowHeight / 564.0);
}
