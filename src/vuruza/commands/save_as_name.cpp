#include "save_as_name.h"

#include <cstddef>

#include "file_name_length.h"
#include "file_names.h"
#include "file_queries.h"
#include "text_scan.h"

SaveAsName CheckSaveAsName(const std::string& chosen) {
  SaveAsName name{WithDefaultExtension(chosen, "vnx")};
  if (textkit::UpperAscii(ExtensionOf(name.path)) != "VNX") name.verdict = SaveAsVerdict::WrongType;
  else if (HasIllegalFileName(name.path)) name.verdict = SaveAsVerdict::IllegalName;
  else if (FileNameTooLong(name.path)) name.verdict = SaveAsVerdict::TooLong;
  else if (FileExists(name.path)) name.verdict = SaveAsVerdict::Exists;
  return name;
}

FileDialogRequest SaveAsRequest(const std::string& dataFileName, const std::string& folder) {
  FileDialogRequest request{"Save As...", {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, FileName(folder), {}};
  if (const std::string current(textkit::Trim(dataFileName)); !current.empty())
    request.fileName = FileName(std::string(FilePartOf(current)));
  return request;
}

std::string CapitalsForMessage(const FileName& path) {
  std::string text = path.Shown();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 'a' && b <= 'z') text[i] = static_cast<char>(b - 32);
    // U+00E0 to U+00FF, the characters of those bytes, are 0xC3 0xA0 to 0xC3 0xBF.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (b == 0xC3 && next >= 0xA0 && next <= 0xBF) text[++i] = static_cast<char>(next - 0x20);
  }
  return text;
}
