// schedule-check FILE.vnx [--answer no] [--odd-days DAYS] [--edit ROW:COLUMN=TEXT[+]] [--insert DATE=AMOUNT[/INTEREST]]
//                [--delete ROW]
//                [--save-reopen]... [--after OTHER.vnx]...
//                [--pdf-schedule OUT.pdf] [--pdf-summary OUT.pdf]
//                [--html-schedule OUT.html] [--html-summary OUT.html]
//                [--coupons OUT.pdf [--ready-to-cut] [--cut-lines]]
// schedule-check --help
// Opens a loan data file the way the Open command does (a saved schedule it
// cannot read is told on standard error, as the window tells it, and the loan
// is calculated from its terms), applies the cell edits,
// inserts and deletes in command-line order as the schedule's cell editor and
// buttons would (--save-reopen saves the loan with its modified schedule to a
// file of its own and opens that file, as Save As and Open would, between two
// steps), and prints the schedule as the
// export writes it, without the title line, so whole loans can be checked
// against expected rows. --pdf-schedule and --pdf-summary write the PDF reports
// of the edited loan instead, as the print commands would (the file's report
// options and header texts, the factory preferences), and open no viewer;
// --html-schedule and --html-summary write the HTML documents as the report
// preview composes them when it opens. Exit 1, with the message on standard
// error, when the file is refused, the calculation stops with a message, an
// edit is refused, a file cannot be written or the schedule cannot be printed
// whole. A new date of the first scheduled payment on a 360/360 schedule opens
// the first-payment dialog: --odd-days answers the first one the steps open,
// wherever it stands among them, with DAYS as the new odd days; every later
// one, and every one without it, is answered as it opens: with the odd days
// the new date implies from the funding date.
// Its program folder is a temporary folder of its own.
// --after OTHER.vnx first opens OTHER and calculates it, in the same process,
// as a user would before opening FILE (each --after in command-line order):
// nothing of those loans may change what is printed for FILE. An OTHER that is
// refused or whose calculation stops is told on standard error, after
// "schedule-check: --after OTHER stopped:", and the run goes on: the exit code
// and the output are FILE's.
// --coupons writes the loan's coupon book instead (sequential unless
// --ready-to-cut), as the Payment Coupons command would, and opens no viewer;
// with the reports it is written after them. --help prints the usage on
// standard output; an option it does not know, or one without its value, is a
// usage error (exit 2).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "answering_ui.h"
#include "atomic_file_write.h"
#include "cell_edit_command.h"
#include "coupon_book_command.h"
#include "html_report.h"
#include "loan_engine.h"
#include "locale_source.h"
#include "pdf_report_frame.h"
#include "report_input.h"
#include "row_commands.h"
#include "command_states.h"
#include "cp1252.h"
#include "data_file_save.h"
#include "date64.h"
#include "export_grid.h"
#include "file_size_signal.h"
#include "file_dialog_doubles.h"
#include "form_reset.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "memory_workbench.h"
#include "open_loan.h"
#include "pdf.h"
#include "html_look.h"
#include "pdf_reports.h"
#include "printed_output.h"
#include "report_input_fill.h"
#include "schedule_edit.h"
#include "workbench.h"

namespace {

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

// The tool's program folder: a temporary folder of its own with a Data folder,
// so the loader's temporary header files never touch the folder it runs from.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "schedule-check-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    if (!path_.empty()) std::filesystem::create_directory(path_ + "/Data", error);
  }
  ~ProgramFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

int Refused(const AnsweringUi& ui) {
  std::cerr << ui.lastTitle << "\n" << ui.lastText << "\n";
  return 1;
}

// A loan opened before FILE that was refused or whose calculation stopped:
// the user saw the message and opens the next loan all the same.
void ReportEarlierStop(const std::string& other, const AnsweringUi& ui) {
  std::cerr << "schedule-check: --after " << other << " stopped:\n" << ui.lastTitle << "\n" << ui.lastText << "\n";
}

// The answers every run gives, keeping the box of a saved schedule that could
// not be read.
class ToolUi : public AnsweringUi {
 public:
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    if (title == "Data error...") dataError = title + "\n" + text + "\n";
    return AnsweringUi::MessageBox(text, title, flags);
  }
  std::string dataError;
};

using Loan = MemoryWorkbench<ToolUi, NoFileDialogs>;

// 1, with the message on standard error, when the report could not be written.
int WriteReport(const ReportInput& input, const std::string& out,
                std::string (*write)(const ReportInput&, const std::string&, const ReportProgress&)) {
  if (out.empty()) return 0;
  PdfInit();
  const std::string message = write(input, out, {});
  if (message.empty()) return 0;
  std::cerr << message << "\n";
  return 1;
}

// The HTML document of `kind` as the preview's first composition makes it.
int WriteHtml(const ReportInput& input, const std::string& out, HtmlReportKind kind, const std::string& title) {
  if (out.empty()) return 0;
  int style = 0;
  const HtmlLook look = OpeningLook(kind, input, style);
  const AtomicWriteOutcome written = WriteReportHtml(out, ComposeReportHtml(kind, title, look, input, {}).html);
  if (written.ok()) return 0;
  std::cerr << "schedule-check: " << out << " cannot be written" << WriteErrorInBrackets(written.error) << "\n";
  return 1;
}

// Save As to `path` keeping the modified schedule, then Open of that file.
std::string SaveAndReopen(Workbench& bench, const std::string& path) {
  auto& ui = static_cast<ToolUi&>(bench.ui);
  const bool yes = ui.answerYes;
  ui.answerYes = true;  // "Would you like to save the values from your Modified Amortization Schedule?"
  const int saved = SaveDataFile(bench, path);
  ui.answerYes = yes;
  // The box the save showed says why, as the window shows it.
  if (saved != 1) return "the loan could not be saved to " + path + ":\n" + ui.lastTitle + "\n" + ui.lastText;
  ui.dataError.clear();
  if (OpenAsTheOpenCommand(bench, path) != OpenedLoan::Ready) return "the saved loan could not be opened again";
  if (!ui.dataError.empty()) return "the saved schedule could not be read again: " + ui.dataError;
  return "";
}

constexpr const char* kUsage =
    "usage: schedule-check FILE.vnx [--answer no] [--odd-days DAYS] [--edit ROW:COLUMN=TEXT[+]]\n"
    "                      [--insert DATE=AMOUNT[/INTEREST]] [--delete ROW] [--save-reopen]... [--after OTHER.vnx]...\n"
    "                      [--pdf-schedule OUT.pdf] [--pdf-summary OUT.pdf]\n"
    "                      [--html-schedule OUT.html] [--html-summary OUT.html]\n"
    "                      [--coupons OUT.pdf [--ready-to-cut] [--cut-lines]]\n"
    "       schedule-check --help\n"
    "  ROW: payment number from 1; COLUMN: 1 date, 2 rate, 3 payment, 5 principal,\n"
    "  6 insurance/tax, 7 other; a trailing + ticks \"Apply to all subsequent payments\"\n"
    "  (the payment of an interest-only row records the amount received, the difference to\n"
    "  principal; + keeps the remaining interest-only payments; a trailing ~ instead carries the\n"
    "  difference to the next scheduled interest payment)\n"
    "  --odd-days DAYS: a new date of the first scheduled payment on a 360/360 schedule opens the\n"
    "  first-payment dialog; the first one the steps open takes DAYS new odd days, and only that one:\n"
    "  every later one, and every one without --odd-days, is answered as it opens, with the odd days\n"
    "  the new date implies from the funding date.\n"
    "  --insert DATE=AMOUNT[/INTEREST]: a payment on DATE paying AMOUNT (the principal on a\n"
    "  fixed-principal loan) and, when given, INTEREST of its interest (less than is due is\n"
    "  confirmed), before the first payment due after DATE; --delete: payment ROW, answered Yes;\n"
    "  --save-reopen: the loan saved with its modified schedule and opened again.\n"
    "  Steps run in command-line order.\n"
    "  --after: OTHER is opened and calculated first, in the same process; its stop is told and FILE checked.\n"
    "  The reports and the coupon book asked for are written instead of the printed schedule.\n";

int Run(int argc, char** argv) {
  std::string path;
  std::vector<std::string> before;  // the loans opened first
  bool yes = true;
  std::optional<int> oddDays;  // the first first-payment dialog's answer, spent by it
  // An edit, an insert, the payment number to delete, or a save and reopen.
  struct SaveReopen {};
  std::vector<std::variant<CellEditCommand, InsertCommand, int, SaveReopen>> steps;
  std::string pdfSchedule, pdfSummary, htmlSchedule, htmlSummary;
  CouponBookCommand coupons;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--after" && i + 1 < argc) {
      before.push_back(argv[++i]);
    } else if (arg == "--answer" && i + 1 < argc) {
      yes = std::string(argv[++i]) != "no";
    } else if (arg == "--odd-days" && i + 1 < argc) {
      const std::string days = argv[++i];
      const bool negative = days.starts_with('-');
      const std::string digits = days.substr(negative ? 1 : 0);
      if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) {
        path.clear();
        break;
      }
      oddDays = std::stoi(days);
    } else if (arg == "--edit" && i + 1 < argc) {
      const std::optional<CellEditCommand> edit = ParseCellEditCommand(argv[++i]);
      if (!edit) {
        path.clear();
        break;
      }
      steps.push_back(*edit);
    } else if (arg == "--insert" && i + 1 < argc) {
      const std::optional<InsertCommand> insert = ParseInsertCommand(argv[++i]);
      if (!insert) {
        path.clear();
        break;
      }
      steps.push_back(*insert);
    } else if (arg == "--delete" && i + 1 < argc) {
      const std::string row = argv[++i];
      if (row.empty() || row.size() > 6 || row.find_first_not_of("0123456789") != std::string::npos) {
        path.clear();
        break;
      }
      steps.emplace_back(std::in_place_type<int>, std::stoi(row));
    } else if (arg == "--save-reopen") {
      steps.emplace_back(SaveReopen{});
    } else if (arg == "--pdf-schedule" && i + 1 < argc) {
      pdfSchedule = argv[++i];
    } else if (arg == "--pdf-summary" && i + 1 < argc) {
      pdfSummary = argv[++i];
    } else if (arg == "--html-schedule" && i + 1 < argc) {
      htmlSchedule = argv[++i];
    } else if (arg == "--html-summary" && i + 1 < argc) {
      htmlSummary = argv[++i];
    } else if (arg == "--coupons" && i + 1 < argc) {
      coupons.out = argv[++i];
    } else if (arg == "--ready-to-cut" || arg == "--cut-lines") {
      (arg == "--cut-lines" ? coupons.cutLines : coupons.readyToCut) = true;
    } else if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (path.empty() && !arg.starts_with("-")) {
      path = arg;
    } else {
      // A second file, an option we do not know, or one whose value is missing.
      path.clear();
      break;
    }
  }
  // The coupon book's order and lines say nothing without the book.
  if (coupons.out.empty() && (coupons.readyToCut || coupons.cutLines)) path.clear();
  if (path.empty()) {
    std::cerr << kUsage;
    return 2;
  }

  LocaleSetup(FixedLocale());
  // The file is named on the command line; no dialog is ever shown.
  Loan loan;
  loan.ui.answerYes = yes;
  const ProgramFolder folder;
  if (folder.Path().empty()) {
    std::cerr << "schedule-check: no temporary folder can be made\n";
    return 2;
  }
  loan.program.ProgramFolder = folder.Path();

  // As the program starts: a new loan on the form.
  AddLoanFormItems(loan.form);
  loan.program.SuppressEvents = true;
  ResetLoanForm(loan.bench);
  ResetLoanCalculator(loan.bench);
  for (const std::string& other : before) {
    loan.ui.lastTitle.clear();
    loan.ui.lastText.clear();
    if (OpenAsTheOpenCommand(loan.bench, other) != OpenedLoan::Ready || loan.engine.AcceptLoanInput() == 0)
      ReportEarlierStop(other, loan.ui);
  }
  loan.ui.dataError.clear();
  if (OpenAsTheOpenCommand(loan.bench, path) != OpenedLoan::Ready) return Refused(loan.ui);
  std::cerr << loan.ui.dataError;

  ScheduleEdit edit;
  for (const auto& step : steps) {
    std::string problem;
    if (const auto* command = std::get_if<CellEditCommand>(&step)) {
      problem = RunCellEditCommand(loan.bench, edit, *command, oddDays);
    } else if (const auto* insert = std::get_if<InsertCommand>(&step)) {
      problem = RunInsertCommand(loan.bench, edit, *insert);
    } else if (const int* row = std::get_if<int>(&step)) {
      problem = RunDeleteCommand(loan.bench, edit, *row);
    } else {
      problem = SaveAndReopen(loan.bench, folder.Path() + "/Data/saved.vnx");
    }
    if (problem == kCellEditRefused) return Refused(loan.ui);
    if (!problem.empty()) {
      std::cerr << "schedule-check: " << problem << "\n";
      return 1;
    }
  }

  const bool reports = !pdfSchedule.empty() || !pdfSummary.empty() || !htmlSchedule.empty() || !htmlSummary.empty();
  if (reports) {
    const ReportInput input = FillReportInput(loan.form, loan.engine.state, loan.session, folder.Path());
    if (WriteReport(input, pdfSchedule, WritePdfSchedule) || WriteReport(input, pdfSummary, WritePdfSummary) ||
        WriteHtml(input, htmlSchedule, HtmlReportKind::Schedule, "Amortization Schedule") ||
        WriteHtml(input, htmlSummary, HtmlReportKind::Summary, "Amortization Summary Report"))
      return 1;
  }
  if (!coupons.out.empty()) return WriteCouponBook(loan.form, coupons);
  if (reports) return 0;

  const std::string bytes = Utf8ToCp1252(ScheduleExportText(loan.form, false));
  PrintWhole(bytes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  return ExitCodeOncePrinted("schedule-check", Run(argc, argv));
}
