#include "starting_folders.h"

#include "converter_state.h"
#include "file_queries.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "text_scan.h"

namespace {

std::string WithSlash(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

}  // namespace

std::string OldPathDefault() {
  if (!Converter.OldFolder.empty())
    return DirectoryExists(Converter.OldFolder) ? WithSlash(Converter.OldFolder) : "/";
  if (DirectoryExists(kPreviousDataFolder)) return WithSlash(kPreviousDataFolder);
  const std::string installed(textkit::Trim(
      ReadStored(settings::PreviousInstallFolder)));
  if (installed.empty() || !DirectoryExists(installed)) return "/";
  const std::string folder = WithSlash(installed);
  return DirectoryExists(folder + "Data") ? folder + "Data/" : folder;
}

std::string TargetDefault() {
  const std::string folder = WithSlash(Converter.ProgramFolder);
  return DirectoryExists(folder + "Data") ? folder + "Data/" : folder;
}
