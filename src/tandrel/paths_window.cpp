#include "paths_window.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QModelIndex>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QString>
#include <QTextCursor>
#include <QTreeView>
#include <QWidget>

#include "converter_controls.h"
#include "converter_help.h"
#include "converter_geometry.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "event_binding.h"
#include "event_codes.h"
#include "file_name_items.h"
#include "file_queries.h"
#include "folder_file_list.h"
#include "folder_tree.h"
#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "modal_run.h"
#include "old_data_files.h"
#include "program_fonts.h"
#include "shown_text_box.h"
#include "starting_folders.h"
#include "whole_lines.h"
#include "window_opening.h"

namespace {

constexpr const char* kTryAgain = "\r\n\r\nPlease try again (or click Cancel to close this window).";

bool SingleFileMode() { return Converter.ConverterStep == 1; }

void Tell(const std::string& text, const char* title, int icon) {
  ShowMessageBox(WindowWidget(WindowPaths), text, title, mb::Ok | icon);
}

// A design rectangle inside a frame that starts at (frameX, frameY).
QRect Inside(int frameX, int frameY, int x, int y, int width, int height) {
  const QRect frame = DesignRect(frameX, frameY, 0, 0);
  return DesignRect(x, y, width, height).translated(-frame.x(), -frame.y());
}

// A path is one long word: it wraps at any character, and one too long for the
// box scrolls (shown_text_box.h) by whole lines (whole_lines.h). The box sits
// in a sunken border that keeps a pixel of room around it: the text's own
// margin would show a sliver of the lines scrolled past at the edges.
QPlainTextEdit* PathText(QWidget* frame, int id, QRect at) {
  auto* border = new QFrame(frame);
  border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  const int edge = border->frameWidth() + 1;
  const QRect inside(edge, edge, at.width() - 2 * edge, at.height() - 2 * edge);
  QPlainTextEdit* text = ShownTextBox(border, id, inside, FontArial7);
  FitToWholeLines(text, inside.height());
  border->setGeometry(at.x(), at.y(), at.width(), text->height() + 2 * edge);
  return text;
}

void ShowPath(int id, const std::string& path) {
  auto* text = Gadget<QPlainTextEdit>(id);
  if (text == nullptr) return;
  text->setPlainText(FileNameText(path));
  // The end of the path names the folder or file chosen.
  text->moveCursor(QTextCursor::End);
  text->ensureCursorVisible();
}

// The selected folder or file in sight: centred, so the horizontal scroll bar a
// long name brings keeps it in view (the tree scrolls across to its name).
void ShowSelection(QTreeView* tree) {
  const QModelIndex current = tree->currentIndex();
  if (current.isValid()) tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// The data files (any letter case) are listed in single-file mode.
FolderTree* PlaceFolderTree(QWidget* frame, int id, QRect at, bool withDataFiles) {
  auto* tree = new FolderTree(frame, withDataFiles ? "*.vnx" : "");
  // Names show whole; a long one brings the horizontal scroll bar.
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree->setGeometry(at);
  RegisterGadget(id, tree);
  return tree;
}

// A file chosen (single-file mode) lists nothing.
void ShowOldFilesOf(const std::string& folder) {
  if (auto* list = Gadget<FolderFileList>(GadgetOldFilesList)) list->ShowFolder(folder.ends_with('/') ? folder : "");
}

void FollowSelection(int treeGadget, int textGadget, bool listFiles) {
  auto* tree = Gadget<FolderTree>(treeGadget);
  QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, tree,
                   [treeGadget, textGadget, listFiles] {
                     const std::string path = TreePath(treeGadget);
                     ShowPath(textGadget, path);
                     if (listFiles) ShowOldFilesOf(path);
                   });
}

// Enter and Escape that no control took: Okay and Cancel, as in a dialog. A
// focused button takes Enter itself.
class PathsWindowFrame : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    int button = 0;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) button = GadgetOkayButton;
    if (plain && event->key() == Qt::Key_Escape) button = GadgetPathsCancelButton;
    auto* target = button != 0 ? Gadget<QPushButton>(button) : nullptr;
    if (target == nullptr) return QWidget::keyPressEvent(event);
    target->click();
  }
};

QWidget* BuildPathsWindow() {
  // Not a child of the main window: disabling that would disable this one too.
  auto* window = new PathsWindowFrame(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                   Qt::MSWindowsFixedSizeDialogHint);
  window->setWindowTitle(" Paths for *.VNX data file Conversion");
  window->setWindowModality(Qt::ApplicationModal);
  window->setFont(FontDialog);
  const QRect size = DesignRect(0, 0, 482, 224);
  window->setFixedSize(size.width(), size.height());
  RegisterWindow(WindowPaths, window);
  const bool single = SingleFileMode();

  auto* oldFrame = new QGroupBox(single ? "Path &to pre-v10 *.VNX file:" : "Path &to old *.VNX file(s):", window);
  oldFrame->setGeometry(DesignRect(7, 2, 221, 216));
  oldFrame->setStyleSheet(kFrameOnItsLine);
  RegisterGadget(GadgetOldFrame, oldFrame);
  PathText(oldFrame, GadgetOldPathText, Inside(7, 2, 16, 18, 200, 31));
  PlaceFolderTree(oldFrame, GadgetOldTree, Inside(7, 2, 16, 53, 200, single ? 159 : 100), single);
  FollowSelection(GadgetOldTree, GadgetOldPathText, !single);
  if (!single) {
    auto* caption = new QLabel("*.VNX files in selected folder:", oldFrame);
    caption->setFont(FontArial7);
    caption->setGeometry(Inside(7, 2, 16, 155, 200, 14));
    RegisterGadget(GadgetOldFilesCaption, caption);
    auto* files = new FolderFileList(oldFrame, OldDataFilesIn);
    files->setGeometry(Inside(7, 2, 16, 169, 200, 43));
    RegisterGadget(GadgetOldFilesList, files);
    // The list only shows what will be converted. Tab and Shift+Tab pass it
    // by: taking the focus, it would give it back to the tree, and Tab would
    // never leave the tree.
    files->setFocusPolicy(Qt::NoFocus);
    const auto backToTree = [](EventRecord&) {
      if (auto* list = Gadget<QListWidget>(GadgetOldFilesList)) list->clearSelection();
      Focus(GadgetOldTree);
      return 0;
    };
    SetEventHandler(files, EventFocus, backToTree);
    SetEventHandler(files, EventButtonDown, backToTree);
  }

  auto* targetFrame = new QGroupBox("Path &for converted file(s):", window);
  targetFrame->setGeometry(DesignRect(251, 2, 221, 159));
  targetFrame->setStyleSheet(kFrameOnItsLine);
  RegisterGadget(GadgetTargetFrame, targetFrame);
  PathText(targetFrame, GadgetTargetPathText, Inside(251, 2, 262, 18, 200, 31));
  PlaceFolderTree(targetFrame, GadgetTargetTree, Inside(251, 2, 262, 53, 200, 100), false);
  FollowSelection(GadgetTargetTree, GadgetTargetPathText, false);

  auto* okay = new QPushButton("&Okay", window);
  okay->setToolTip("Accept current selections and close this window");
  okay->setGeometry(DesignRect(262, 169, 200, 20));
  okay->setAutoDefault(true);
  RegisterGadget(GadgetOkayButton, okay);
  auto* cancel = new QPushButton("&Cancel", window);
  cancel->setToolTip("Discard all selections and close this window");
  cancel->setGeometry(DesignRect(262, 197, 200, 20));
  cancel->setAutoDefault(true);
  RegisterGadget(GadgetPathsCancelButton, cancel);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
  QObject::connect(help, &QShortcut::activated, [] { OpenConverterHelp(); });
  return window;
}

}  // namespace

std::string TreePath(int treeGadget) {
  const auto* tree = Gadget<FolderTree>(treeGadget);
  return tree ? tree->CurrentPath() : "";
}

bool SelectTreePath(int treeGadget, const std::string& path) {
  auto* tree = Gadget<FolderTree>(treeGadget);
  if (tree == nullptr || !tree->SelectPath(path)) return false;
  ShowSelection(tree);
  return true;
}

bool ValidatePaths() {
  Focus(GadgetOldTree);
  const std::string old = TreePath(GadgetOldTree);
  if (SingleFileMode()) {
    const std::string tail = old.size() >= 4 ? old.substr(old.size() - 4) : old;
    // A file chosen and then removed is no file to convert.
    if (QString::fromStdString(tail).toUpper() != ".VNX" || FileExists(old) == 0) {
      Tell("No Vantorel *.VNX data file was selected in the '" + old + "' folder." + kTryAgain,
           "Valid filename not selected...", mb::IconExclamation);
      Focus(GadgetOldTree);
      return false;
    }
  } else {
    const auto* files = Gadget<QListWidget>(GadgetOldFilesList);
    if (files == nullptr || files->count() == 0) {
      Tell("No Vantorel *.VNX data files were found in the '" + old + "' folder." + kTryAgain,
           "Files not found...", mb::IconInformation);
      Focus(GadgetOldTree);
      return false;
    }
  }
  Converter.OldPath = old;
  Converter.TargetFolder = TreePath(GadgetTargetTree);
  if (Converter.TargetFolder.empty() || DirectoryExists(Converter.TargetFolder) == 0) {
    Tell(std::string(SingleFileMode() ? "The target folder for new/converted files"
                                      : "The target folder for the new/converted file") +
             " is invalid (does not exist)." + kTryAgain,
         "Invalid folder selected...", mb::IconExclamation);
    Converter.TargetFolder.clear();
    Focus(GadgetTargetTree);
    return false;
  }
  return true;
}

void SelectPathsWindow() {
  QWidget* owner = WindowWidget(WindowConverter);
  const std::string oldBefore = Converter.OldPath;
  const std::string targetBefore = Converter.TargetFolder;
  if (owner) owner->setEnabled(false);
  QWidget* window = BuildPathsWindow();
  SelectTreePath(GadgetOldTree, OldPathDefault());
  SelectTreePath(GadgetTargetTree, TargetDefault());

  ModalRun run;
  enum class Ending { None, Okay, Cancel, CloseBox } ending = Ending::None;
  SetEventHandler(GadgetWidget(GadgetOkayButton), EventClick, [&](EventRecord&) {
    if (ValidatePaths()) {
      ending = Ending::Okay;
      run.End();
    }
    return EventPassThrough;
  });
  SetEventHandler(GadgetWidget(GadgetPathsCancelButton), EventClick, [&](EventRecord&) {
    ending = Ending::Cancel;
    run.End();
    return EventPassThrough;
  });
  SetEventHandler(window, EventClose, [&](EventRecord&) {
    ending = Ending::CloseBox;
    run.End();
    return 0;
  });
  OpenCentredOn(*window, owner);
  window->show();
  window->activateWindow();
  // Laid out only now: the starting folders come into view.
  for (int tree : {GadgetOldTree, GadgetTargetTree})
    if (auto* view = Gadget<FolderTree>(tree)) ShowSelection(view);
  Focus(GadgetOldTree);
  run.Run(window, owner, [&](int) {
    if (ending == Ending::Cancel) {
      Converter.OldPath.clear();
      Converter.TargetFolder.clear();
    } else if (ending != Ending::Okay) {
      Converter.OldPath = oldBefore;
      Converter.TargetFolder = targetBefore;
    }
  });
  delete window;
}
