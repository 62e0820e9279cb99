#pragma once
// One look at an INI file: every key read from it comes from the same content,
// even while another program saves the file again between two keys. A reader
// that decodes many keys into one whole (a loan) must never mix two saves.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "file_content.h"
#include "ini_document.h"
#include "ini_values.h"

class IniSnapshot {
 public:
  // Reads the file once; a file replaced while it was being read is read again.
  // A missing or unreadable file gives an empty snapshot. Values are cut to
  // `valueLimit` characters (IniWholeValues: none).
  explicit IniSnapshot(const std::string& path, std::size_t valueLimit = IniValueLimit);

  // A key's value as ReadPref gives it, and a section's keys as PrefSectionIn
  // gives them, from this snapshot (cut to its value limit).
  std::string Text(const std::string& section, const std::string& key) const;
  IniKeys Section(const std::string& section) const;
  // The section's keys as PrefSectionBytesIn gives them: views of this
  // snapshot's bytes, valid while the snapshot lives.
  IniEntries SectionBytes(const std::string& section) const;
  // The very bytes the keys are read from; none for a file that could not be read.
  std::string Bytes() const { return document_->Bytes(); }
  // What the keys come from, to tell later whether the file still holds it;
  // not known for a file that could not be read.
  const FileContent& Content() const { return content_; }

 private:
  // Shared with the INI cache, whose edits change a copy of their own; an
  // empty document when the file could not be read.
  std::shared_ptr<const IniDocument> document_;
  FileContent content_;
  std::size_t valueLimit_;
};

// Called with the path before each read of a snapshot: a test changes the
// file there as another program would while it is being opened. Empty (the
// default) does nothing.
void SetIniSnapshotReadHook(std::function<void(const std::string& path)> hook);
