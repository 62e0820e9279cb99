#pragma once
// The report preview: one HTML report (schedule, annual summary, refinancing
// breakeven) shown in a browser view, with its style, shading, escrow and font
// controls, saving as HTML, printing and print preview with the report's page
// set-up. FormParam names the report ("0~title", "1~title", "99~title~name").
struct Workbench;

// Runs the window modally over the main window and returns with it hidden.
// The loan on the form is not changed; the temporary report file is deleted
// and the user's page set-up restored whatever happened. Always 0.
int PreviewWindow(Workbench& bench);
// The same over the main shell's workbench; 0 at once when there is no shell.
int PreviewWindow();
