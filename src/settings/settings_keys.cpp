#include "settings_keys.h"

std::string ProgramKeyName(std::string_view versionText) {
  return "Vantorel" + std::string(versionText.substr(0, 2));
}

std::string StoreKeyPath(StoreKey key, std::string_view programKeyName) {
  switch (key) {
    case StoreKey::Program: return "Software\\" + std::string(programKeyName) + "\\Settings";
    case StoreKey::FileDialog: return "Software\\Vantorel\\FileDialog";
    case StoreKey::PageSetup: return "Software\\Vantorel\\ReportBrowser\\PageSetup";
    case StoreKey::ReportBrowser: return "Software\\Vantorel\\ReportBrowser\\Main";
    case StoreKey::PreviousInstall: return "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vantorel9_is1";
  }
  return "";
}
