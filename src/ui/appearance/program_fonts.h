#pragma once
// The fonts the program gives its controls, loaded once at start-up. Faces the
// system lacks resolve through fontconfig to their metric twins (Arial to
// Liberation Sans, Times New Roman to Liberation Serif, Tahoma to DejaVu Sans).
#include <QFont>
#include <QString>

#include <string>

extern QFont FontDialog;
extern QFont FontDialogBold;
extern QFont FontGadget;
extern QFont FontGadgetBold;
extern QFont FontArial8;
extern QFont FontArial8Bold;
extern QFont FontArial8Italic;
extern QFont FontArial8Under;
extern QFont FontArial8BoldItalic;
extern QFont FontArial8BoldUnder;
extern QFont FontArial7;
extern QFont FontArial7Bold;
extern QFont FontArial7Italic;
extern QFont FontArial7Under;
extern QFont FontArial7BoldItalic;
extern QFont FontArial7BoldUnder;
extern QFont FontArial9;
extern QFont FontArial9Bold;
extern QFont FontArial9BoldItalic;
extern QFont FontArial10;
extern QFont FontArial10Bold;
extern QFont FontArial12;
extern QFont FontArial12Bold;
extern QFont FontTahoma8;
extern QFont FontTimes9;
extern QFont FontTimes10Bold;
extern QFont FontTimes11Bold;
extern QFont FontTimes12Bold;
extern QFont FontTimes12BoldItalic;
extern QFont FontTimes14BoldItalic;

// The face and pixel height of the desktop's default font, read at start-up.
extern std::string DialogFontName;
extern int DialogFontHeight;

// Needs the QApplication. Sets every font above.
void LoadProgramFonts();
// Whether a request for the face yields that face or its metric twin.
bool FaceLoads(const QString& face);
