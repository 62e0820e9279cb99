#include "compress_ahead.h"

#include <algorithm>
#include <utility>

CompressAhead::CompressAhead(const std::vector<std::string>& files, std::size_t workers, std::size_t window)
    : files_(files), window_(std::max<std::size_t>(window, 1)), slots_(window_), ready_(window_, false) {
  for (std::size_t i = 0; i < std::clamp<std::size_t>(workers, 1, files.size() + 1); ++i)
    workers_.emplace_back([this] { Work(); });
}

CompressAhead::~CompressAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void CompressAhead::Work() {
  FileCompressor compressor;
  for (;;) {
    std::size_t index = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || (next_ < files_.size() && next_ < taken_ + window_); });
      if (stopping_) return;
      index = next_++;
    }
    CompressedFile file = compressor.Compress(files_[index]);
    {
      std::lock_guard lock(mutex_);
      slots_[index % window_] = std::move(file);
      ready_[index % window_] = true;
    }
    changed_.notify_all();
  }
}

CompressedFile CompressAhead::Take(std::size_t index) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return ready_[index % window_]; });
  CompressedFile file = std::move(slots_[index % window_]);
  ready_[index % window_] = false;
  taken_ = index + 1;
  lock.unlock();
  changed_.notify_all();
  return file;
}
