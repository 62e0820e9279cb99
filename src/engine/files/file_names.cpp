#include "file_names.h"

#include <cstddef>

std::string_view FilePartOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderPartOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view file = FilePartOf(path);
  const size_t dot = file.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : file.substr(dot + 1);
}

std::string WithDefaultExtension(std::string path, std::string_view extension) {
  const std::string_view file = FilePartOf(path);
  if (file.find('.') != std::string_view::npos && !file.ends_with('.')) return path;
  if (!path.ends_with('.')) path += '.';
  return path.append(extension);
}

bool HasIllegalFileName(std::string_view path) {
  // The file part ends at the last "/"; a "\" left in it is as illegal as on Windows.
  const size_t slash = path.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (file.empty()) return true;
  for (const char c : file) {
    if (static_cast<unsigned char>(c) < 32) return true;
    if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) return true;
  }
  return false;
}
