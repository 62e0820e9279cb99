#pragma once
// The schedule and summary reports written as PDF and opened in the viewer.

struct Workbench;

// Write the report of the loan on screen to the program folder's ~tmpSchd.pdf
// and open it in the PDF viewer; failures are told to the user.
void PrintScheduleToPdf(Workbench& bench);
void PrintSummaryToPdf(Workbench& bench);
