#include "save_as_name.h"

#include "cp1252.h"
#include "file_names.h"
#include "file_queries.h"
#include "text_scan.h"

SaveAsName CheckSaveAsName(const std::string& chosen) {
  SaveAsName name{WithDefaultExtension(chosen, "vnx")};
  if (textkit::UpperAscii(ExtensionOf(name.path)) != "VNX") name.verdict = SaveAsVerdict::WrongType;
  else if (HasIllegalFileName(name.path)) name.verdict = SaveAsVerdict::IllegalName;
  else if (FileExists(name.path)) name.verdict = SaveAsVerdict::Exists;
  return name;
}

FileDialogRequest SaveAsRequest(const std::string& dataFileName, const std::string& dataFolder,
                                const std::string& programFolder) {
  FileDialogRequest request{"Save As...", "Vantorel Data (*.vnx)", "*.vnx", "", ""};
  const std::string current(textkit::Trim(dataFileName));
  if (!current.empty()) {
    request.folder = std::string(FolderPartOf(current));
    request.fileName = std::string(FilePartOf(current));
  } else {
    const std::string folder(textkit::Trim(dataFolder));
    request.folder = folder.empty() ? std::string(textkit::Trim(programFolder)) : folder;
  }
  if (!request.folder.empty() && !request.folder.ends_with('/')) request.folder += '/';
  return request;
}

std::string CapitalsForMessage(const std::string& path) {
  std::string bytes = Utf8ToCp1252(path);
  for (char& c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || b >= 224) c = static_cast<char>(b - 32);
  }
  return Cp1252ToUtf8(bytes);
}
