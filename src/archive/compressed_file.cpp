#include "compressed_file.h"

#include <unistd.h>
#include <zconf.h>
#include <zlib.h>

#include <cerrno>

#include "deflate_settings.h"
#include "read_only_file.h"

namespace {

z_stream* Stream(void* stream) { return static_cast<z_stream*>(stream); }

// The whole file, as long as it stays within the limit.
bool ReadAll(int fd, std::string& bytes) {
  bytes.resize(CompressAheadLimit + 1);
  size_t size = 0;
  for (;;) {
    const ssize_t read = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) {
      bytes.resize(size);
      return read == 0;
    }
    size += static_cast<size_t>(read);
    if (size > CompressAheadLimit) return false;  // it grew while being read
  }
}

}  // namespace

FileCompressor::FileCompressor() : stream_(new z_stream {}) {
  ready_ = deflateInit2(Stream(stream_), kDeflateLevel, Z_DEFLATED, kDeflateWindowBits, kDeflateMemLevel,
                        Z_DEFAULT_STRATEGY) == Z_OK;
  bytes_.reserve(CompressAheadLimit + 1);
}

FileCompressor::~FileCompressor() {
  if (ready_) deflateEnd(Stream(stream_));
  delete Stream(stream_);
}

bool FileCompressor::Deflate(std::string& deflated) {
  z_stream* stream = Stream(stream_);
  if (!ready_ || deflateReset(stream) != Z_OK) return false;
  deflated.resize(deflateBound(stream, static_cast<uLong>(bytes_.size())));
  stream->next_in = reinterpret_cast<Bytef*>(bytes_.data());
  stream->avail_in = static_cast<uInt>(bytes_.size());
  stream->next_out = reinterpret_cast<Bytef*>(deflated.data());
  stream->avail_out = static_cast<uInt>(deflated.size());
  const bool finished = deflate(stream, Z_FINISH) == Z_STREAM_END;
  deflated.resize(stream->total_out);
  return finished;
}

CompressedFile FileCompressor::Compress(const std::string& path) {
  CompressedFile file;
  file.path = path;
  ReadOnlyFile input(path);
  if (input.fd() < 0 || ::fstat(input.fd(), &file.status) != 0 || !S_ISREG(file.status.st_mode)) return file;
  if (static_cast<std::uint64_t>(file.status.st_size) > CompressAheadLimit) {
    file.outcome = CompressedFile::Outcome::TooLarge;
    return file;
  }
  if (!ReadAll(input.fd(), bytes_)) {
    if (bytes_.size() > CompressAheadLimit) file.outcome = CompressedFile::Outcome::TooLarge;
    return file;
  }
  if (!Deflate(file.deflated)) return file;
  file.size = bytes_.size();
  file.crc = static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes_.data()), static_cast<uInt>(bytes_.size())));
  file.outcome = CompressedFile::Outcome::Compressed;
  return file;
}
