#include "help_calls.h"

#include "file_queries.h"
#include "help_viewer.h"
#include "ids.h"
#include "program_state.h"

bool OpenHelpTopic(const std::string& topic) {
  SetCurrentDir(Program.ProgramFolder);
  return ShowHelpTopic(kHelpBook, topic);
}

bool OpenHelpContents() { return OpenHelpTopic(kHelpWelcomeTopic); }

std::string TabHelpTopic(int tab) {
  switch (tab) {
    case TabSchedule: return "Amortization_Schedule_Help.htm";
    case TabReport: return "Report_Style_and_Comments.htm";
    case TabCalculators: return "Loan_Calculator_Help.htm";
    case TabBorrower: return "Payment_Coupons_and_Borrower_Info.htm";
    default: return kHelpWelcomeTopic;
  }
}

std::string MenuHelpTopic(int commandId) {
  switch (commandId) {
    case MenuHelpOverview: return "General_Info.htm";
    case MenuHelpSchedule: return "Amortization_Schedule_Help.htm";
    case MenuHelpReportStyles: return "Report_Style_and_Comments.htm";
    case MenuHelpCalculators: return "Loan_Calculator_Help.htm";
    case MenuHelpBorrower: return "Payment_Coupons_and_Borrower_Info.htm";
    case MenuHelpQuestions: return "Frequently_Asked_Questions.htm";
    default: return "";
  }
}
