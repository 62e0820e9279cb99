#include "report_input.h"

std::string ReportProductLine() { return "Vantorel (www.vantorel.example)"; }
