#pragma once
// The folder trees and file lists that follow the disk, as the window tests of
// every program watch them: what a tree shows below a folder, and what a tree
// or list read again after changes on disk.
#include <QApplication>
#include <QChar>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "event_deadline.h"
#include "file_name_items.h"
#include "folder_file_list.h"
#include "folder_tree.h"

// The names a tree shows below one of its folders (a path as the tree reports
// it), as the user sees them; none when it does not show the folder.
inline QStringList NamesBelow(const FolderTree& tree, const std::string& folder) {
  QTreeWidgetItem* item = tree.topLevelItem(0);
  for (const std::filesystem::path& part : std::filesystem::path(folder).relative_path()) {
    if (part.empty()) continue;
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; item != nullptr && i < item->childCount() && next == nullptr; ++i)
      if (ItemBytes(item->child(i)) == part.string()) next = item->child(i);
    item = next;
  }
  QStringList names;
  for (int i = 0; item != nullptr && i < item->childCount(); ++i) names << item->child(i)->text(0);
  return names;
}

// Types text into a view as a keyboard does, letter by letter: its search for
// an item that starts so, anew (what was typed before is long enough ago).
inline void TypeInto(QWidget& view, const QString& text) {
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  for (const QChar letter : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(&view, &press);
  }
}

// Writes the files one by one from another thread, as a file manager copies
// them while the window is up and its events are handled. A machine busy with
// other work may hold the copy up between two files, or hold up the window's
// own handling of events while the copy goes on, so that the watch's settling
// time runs out before it has been told of the files written meanwhile: a
// hold-up of either as long as half the tenth of a second a watch lets a
// burst settle is counted, as the copy may then be more than one burst to the
// watch. The copy is waited for when it goes.
class CopyMeanwhile {
 public:
  explicit CopyMeanwhile(std::vector<std::string> paths)
      : thread_([this, paths = std::move(paths)] {
          auto last = std::chrono::steady_clock::now();
          for (const std::string& path : paths) {
            std::ofstream(path) << "x";
            const auto now = std::chrono::steady_clock::now();
            if (now - last >= std::chrono::milliseconds(50)) ++holdUps_;
            last = now;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
          }
          done_ = true;
        }) {
    // The window's side: a tick that comes late was held up.
    handled_.start();
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      if (handled_.restart() >= 50) ++holdUps_;
    });
    tick_.start(5);
  }

  // Handles the events until the copy is over; the hold-ups it had.
  int Finish() {
    WaitUntil([this] { return done_.load(); });
    tick_.stop();
    return holdUps_;
  }

 private:
  std::atomic<int> holdUps_ = 0;
  QTimer tick_;
  QElapsedTimer handled_;
  std::atomic<bool> done_ = false;
  std::jthread thread_;  // last, as it uses the members above
};

// A tree's or list's readings after changes on disk. A change waits for its
// own readings: those of the folders it changed, that came after it. A view
// reads the disk as it is when it reads, so a reading that comes after the
// change shows it; a reading of another folder, or one left over from an
// earlier change, does not count. A while with no change must see none. A
// tree counts only the folders below a root of the test's own: the folders
// above it ("/tmp", say) change as other programs work.
class Relistings {
 public:
  Relistings(FolderTree* tree, std::string root) : root_(std::move(root)) {
    QObject::connect(tree, &FolderTree::Relisted, &context_, [this](const std::string& folder) {
      if (!folder.starts_with(root_)) return;
      read_.insert(folder);
      ++count_;
    });
  }
  explicit Relistings(FolderFileList* list) {
    QObject::connect(list, &FolderFileList::Relisted, &context_, [this] { ++count_; });
  }

  // Waits for the readings of the change just made (of each of `folders`, as
  // the tree reports them, when a tree's are named; of any folder otherwise)
  // and for the views to lay out what they read, and counts from then on
  // anew: false when they did not all come.
  bool Next(const std::set<std::string>& folders = {}) {
    const bool came = QTest::qWaitFor(
        [&] {
          return count_ > 0 && std::ranges::all_of(folders, [this](const std::string& f) { return read_.contains(f); });
        },
        kEventDeadlineMs);
    QCoreApplication::processEvents();
    Restart();
    return came;
  }
  // The readings since the last Next or After, once `ms` more have passed;
  // counts from then on anew.
  int After(int ms) {
    QTest::qWait(ms);
    const int count = count_;
    Restart();
    return count;
  }
  // Counts from now on anew, before a change: what the events handled since
  // the last Next read (of a file the window itself wrote, say) is not taken
  // for the reading of the change.
  void Restart() {
    count_ = 0;
    read_.clear();
  }

 private:
  std::string root_;
  QObject context_;
  int count_ = 0;
  std::set<std::string> read_;  // the tree's folders read
};
