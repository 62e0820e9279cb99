#pragma once
// Writes a new backup archive. Everything goes into a temporary file beside the
// archive, which replaces the archive only when it is complete, so a failed or
// abandoned backup leaves an older archive of that name as it was.
//
// Each file becomes one entry: named by its absolute path with "/" separators,
// dated with its last-write time as local time (the format keeps seconds in
// steps of two, and dates from 1980 to 2107), with the external attributes of
// entry_attributes.h, compressed as deflate_settings.h says, no extra fields,
// no comments, no encryption.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "compressed_file.h"

class ArchiveWriter {
 public:
  explicit ArchiveWriter(const std::string& archivePath);
  // An archive not committed is removed.
  ~ArchiveWriter();
  ArchiveWriter(const ArchiveWriter&) = delete;
  ArchiveWriter& operator=(const ArchiveWriter&) = delete;

  // False when the temporary archive could not be made.
  bool IsOpen() const { return zip_ != nullptr; }
  // Why not, when the folder refused the file: the errno of creating it;
  // EISDIR when the archive's name is a folder's (it ends with "/", or a
  // folder is there); ELOOP when links at the name run in a loop; 0 when it
  // was made (or the zip library refused it).
  int OpenError() const { return openError_; }
  // The file the archive goes to: the archive path, or the file a link there
  // names (WriteTargetOf, atomic_file_write.h), made when the archive is
  // complete if it does not exist yet.
  const std::string& Target() const { return target_; }
  // Appends a file compressed ahead as the next entry.
  bool Add(const CompressedFile& file);
  // Appends the file as the next entry, reading and compressing it in chunks
  // (a file of 0 bytes gives an empty entry). False when the file is no regular
  // file, cannot be read, or the entry cannot be written; the archive must then
  // be abandoned.
  bool AddFile(const std::string& filePath);
  // A write to the archive itself failed (a full disk), as opposed to a file
  // that could not be read: the archive must be abandoned.
  bool ArchiveFailed() const { return archiveFailed_; }
  // The system's reason of the first failed write of the archive, or of a
  // failed Commit, as an errno (ENOSPC for a full disk); 0 when none was given.
  int WriteError() const { return writeError_; }
  // Finishes the archive and puts it in place of Target(). False, with the
  // temporary file removed, when that fails.
  bool Commit();

 private:
  bool OpenEntry(const std::string& filePath, const struct stat& status, bool raw);
  // Makes one call of the zip library that writes the archive, and records
  // its failure with the errno it left.
  template <typename Call>
  bool Wrote(Call&& call);

  std::string target_;
  std::string tempPath_;
  void* zip_ = nullptr;
  int openError_ = 0;
  bool archiveFailed_ = false;
  int writeError_ = 0;
  std::vector<char> chunk_;
  std::vector<char> deflated_;
};

// The entry name of a file: its absolute path, lexically normalised, with "/".
std::string EntryNameFor(const std::string& filePath);
