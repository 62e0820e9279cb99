#include "conversion_log.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "cp1252.h"
#include "file_name_utf8.h"
#include "stored_path.h"

namespace {

constexpr const char* kSeparator = "++++++++++++++++++++++++++++++++++++++++++++++++++";

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A full disk loses the rest of this line only; the run goes on.
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

LogLine& LogLine::Words(std::string_view words) {
  bytes_ += Utf8ToCp1252(FileNameUtf8(words));
  return *this;
}

LogLine& LogLine::Path(std::string_view path) {
  bytes_ += StoredPathBytes(path);
  return *this;
}

LogLine& LogLine::Then(const LogLine& more) {
  bytes_ += more.bytes_;
  return *this;
}

ConversionLog::~ConversionLog() { Close(); }

std::string ConversionLog::PathIn(const std::string& programFolder) {
  return programFolder + "/Data/Convert.log";
}

bool ConversionLog::Open(const std::string& programFolder) {
  Close();
  std::error_code error;
  const std::filesystem::path folder = programFolder + "/Data";
  if (!std::filesystem::is_directory(folder, error)) std::filesystem::create_directories(folder, error);
  fd_ = ::open(PathIn(programFolder).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd_ < 0) return false;
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    Close();
    return false;
  }
  if (st.st_size > 0) {
    Line(LogLine(kSeparator));
    Line(LogLine(" "));
  }
  return true;
}

void ConversionLog::Line(const LogLine& line) {
  if (fd_ >= 0) WriteAll(fd_, line.Bytes() + "\r\n");
}

void ConversionLog::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}
