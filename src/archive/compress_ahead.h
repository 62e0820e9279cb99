#pragma once
// Compresses a list of files on a few worker threads, at most `window` files
// ahead of the one the caller takes next, and hands them over in list order.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "compressed_file.h"

class CompressAhead {
 public:
  CompressAhead(const std::vector<std::string>& files, std::size_t workers, std::size_t window);
  // Stops the workers after the file each is busy with.
  ~CompressAhead();
  CompressAhead(const CompressAhead&) = delete;
  CompressAhead& operator=(const CompressAhead&) = delete;

  // Waits for the file at `index` and hands it over; indexes are taken in order, each once.
  CompressedFile Take(std::size_t index);

 private:
  void Work();

  const std::vector<std::string>& files_;
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<CompressedFile> slots_;  // file i waits in slot i % window
  std::vector<bool> ready_;            // by slot
  std::size_t next_ = 0;               // the next file a worker starts on
  std::size_t taken_ = 0;              // files handed over so far
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
