// schedule-check FILE.vnx [--answer no]
// Opens a loan data file the way the Open command does and prints its
// schedule as the export writes it, without the title line, so whole loans can
// be checked against expected rows. Exit 1, with the message on standard error,
// when the file is refused or the calculation stops with a message.
#include <cstdio>
#include <iostream>
#include <string>

#include "command_states.h"
#include "cp1252.h"
#include "data_file_open.h"
#include "date64.h"
#include "export_grid.h"
#include "form_reset.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "message_box_codes.h"

namespace {

// Answers every question alike and remembers the last message.
class AnsweringUi : public Ui {
 public:
  explicit AnsweringUi(bool yes) : yes_(yes) {}
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    lastText = text;
    lastTitle = title;
    switch (mb::ButtonsOf(flags)) {
      case mb::YesNo:
      case mb::YesNoCancel: return yes_ ? mb::IdYes : mb::IdNo;
      default: return mb::IdOk;
    }
  }
  void Beep() override {}
  bool PleaseWaitOpen() const override { return pleaseWaitOpen_; }
  void ShowPleaseWait() override { pleaseWaitOpen_ = true; }
  void SetPleaseWaitText(const std::string&) override {}
  void SetPleaseWaitProgress(int) override {}
  void SetPleaseWaitOnTop(bool) override {}
  void ClosePleaseWait() override { pleaseWaitOpen_ = false; }
  void SetCursorShape(CursorShape) override {}
  void ActivateMainWindow() override {}

  std::string lastText;
  std::string lastTitle;

 private:
  bool yes_;
  bool pleaseWaitOpen_ = false;
};

// The file is named on the command line; no dialog is ever shown.
class NoFileDialogs : public FileDialogs {
 public:
  std::string OpenFileName(const FileDialogRequest&) override { return ""; }
  std::string SaveFileName(const FileDialogRequest&) override { return ""; }
};

LocaleSource FixedLocale() {
  LocaleSource locale;
  locale.thousandsSeparator = ",";
  locale.decimalSeparator = ".";
  locale.dateSeparator = "/";
  locale.localeDateSeparator = "/";
  locale.shortDatePicture = "MM/dd/yyyy";
  locale.currencySymbol = "$";
  locale.today = Date64Now();
  return locale;
}

int Refused(const AnsweringUi& ui) {
  std::cerr << ui.lastTitle << "\n" << ui.lastText << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string path;
  bool yes = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--answer" && i + 1 < argc) {
      yes = std::string(argv[++i]) != "no";
    } else if (path.empty()) {
      path = arg;
    } else {
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    std::cerr << "usage: schedule-check FILE.vnx [--answer no]\n";
    return 2;
  }

  LocaleSetup(FixedLocale());
  MemoryForm form;
  AnsweringUi ui(yes);
  MemoryWindowExtras window;
  NoFileDialogs dialogs;
  ProgramState program;
  SessionState session;
  LoanEngine engine(form, ui, program);
  Workbench bench{form, ui, window, dialogs, engine, program, session, {}};

  // As the Open command leaves the form before it loads: a new loan.
  AddLoanFormItems(form);
  program.SuppressEvents = true;
  ResetLoanForm(bench);
  ResetLoanCalculator(bench);
  session.FormParam = "OPEN";
  if (OpenDataFileDialog(bench, path, 0).empty()) return Refused(ui);
  if (form.ListRowCount(GadgetScheduleGrid) == 0 && engine.AcceptLoanInput() == 0)
    return Refused(ui);
  session.FormParam.clear();

  const std::string bytes = Utf8ToCp1252(ScheduleExportText(form, false));
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return 0;
}
