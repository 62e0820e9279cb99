#pragma once
// The rules the file commands apply to names the user picked.
#include <string>
#include <string_view>

// The text after the last "/" or "\".
std::string_view FilePartOf(std::string_view path);
// Up to and including the last "/" or "\"; "" when there is none.
std::string_view FolderPartOf(std::string_view path);
// The text after the last "." of the file part; "" when it has none.
std::string_view ExtensionOf(std::string_view path);
// A name whose file part has no extension gets one: "loan" and "loan." both
// become "loan.vnx" for the extension "vnx".
std::string WithDefaultExtension(std::string path, std::string_view extension);
// An empty file part, or one holding a control character or one of " * / : < > ? \ |.
bool HasIllegalFileName(std::string_view path);
