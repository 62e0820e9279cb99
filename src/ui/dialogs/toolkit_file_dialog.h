#pragma once
// The toolkit's file dialog (the desktop's own where the platform offers one)
// asked a FileQuestion: the programs' own questions about replacing a file
// stand in for its overwrite question, and what is chosen passes the same
// rules as in the programs' own dialog.
#include <QFileDialog>

#include <string>
#include <vector>

#include "file_question.h"

class ToolkitFileDialog : public QFileDialog {
 public:
  ToolkitFileDialog(QWidget* owner, const FileQuestion& question);

  // The full paths chosen, as bytes, "." and ".." tidied away.
  std::vector<std::string> Chosen() const;
  // The message that refuses what is chosen; "" when it passes.
  std::string Refusal() const;

 protected:
  // The toolkit's own dialog stays open on a refused choice, which is said so;
  // a name or folder typed is the answer, whatever the list has selected.
  void accept() override;

 private:
  FileChoice choice_;
  std::vector<std::string> typed_;  // what accept() took from the name field
};
