#include "program_fonts.h"

#include <QApplication>
#include <QFontInfo>

#include <array>
#include <initializer_list>

QFont FontDialog, FontDialogBold, FontGadget, FontGadgetBold;
QFont FontArial8, FontArial8Bold, FontArial8Italic, FontArial8Under, FontArial8BoldItalic, FontArial8BoldUnder;
QFont FontArial7, FontArial7Bold, FontArial7Italic, FontArial7Under, FontArial7BoldItalic, FontArial7BoldUnder;
QFont FontArial9, FontArial9Bold, FontArial9BoldItalic, FontArial10, FontArial10Bold, FontArial12, FontArial12Bold;
QFont FontTahoma8, FontTimes9, FontTimes10Bold, FontTimes11Bold, FontTimes12Bold, FontTimes12BoldItalic,
    FontTimes14BoldItalic;

std::string DialogFontName;
int DialogFontHeight = 0;

namespace {

enum Style { Plain = 0, Bold = 1, Italic = 2, Under = 4 };

QFont Make(const QString& face, int points, int style = Plain) {
  QFont f(face, points, (style & Bold) ? QFont::Bold : QFont::Normal, (style & Italic) != 0);
  f.setUnderline((style & Under) != 0);
  return f;
}

// Twins that fontconfig's metric aliases give for the faces the program names.
struct Twins {
  const char* face;
  std::array<const char*, 2> twins;  // null where there is only one
};
constexpr std::array<Twins, 4> kTwins{{
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"Tahoma", {"DejaVu Sans", nullptr}},
}};

// The first face of the list that loads, or an empty text.
QString FirstLoading(std::initializer_list<const char*> faces) {
  for (const char* face : faces)
    if (FaceLoads(face)) return face;
  return {};
}

// Chooses the dialog and gadget fonts the way the program always has: the
// desktop's own face when it is the classic sans serif, else the classic faces.
void ChooseDialogFonts() {
  const QFont desktop = QApplication::font();
  DialogFontName = QFontInfo(desktop).family().toStdString();
  DialogFontHeight = QFontInfo(desktop).pixelSize();
  const QString name = QString::fromStdString(DialogFontName);

  if (name.left(20) == "Microsoft Sans Serif") {
    FontDialog = FontGadget = Make(name, 8);
    FontDialogBold = FontGadgetBold = Make(name, 8, Bold);
    return;
  }
  if (FaceLoads("Microsoft Sans Serif")) {
    FontDialog = FontGadget = Make("Microsoft Sans Serif", 8);
    FontDialogBold = FontGadgetBold = Make(name, 8, Bold);
    return;
  }
  FontGadget = Make("Arial", 8);
  FontGadgetBold = Make("Arial", 8, Bold);
  if (name.left(13) == "MS Sans Serif") {
    FontDialog = Make(name, 8);
    FontDialogBold = Make(name, 8, Bold);
    return;
  }
  const QString face = FirstLoading({"MS Sans Serif", "MS Sans Serif (Western)", "Arial"});
  FontDialog = Make(face.isEmpty() ? name : face, 8);
  FontDialogBold = Make(face.isEmpty() ? name : face, 8, Bold);
}

}  // namespace

bool FaceLoads(const QString& face) {
  const QString got = QFontInfo(QFont(face)).family();
  if (got.compare(face, Qt::CaseInsensitive) == 0) return true;
  for (const Twins& t : kTwins) {
    if (face.compare(t.face, Qt::CaseInsensitive) != 0) continue;
    for (const char* twin : t.twins)
      if (twin && got.compare(twin, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void LoadProgramFonts() {
  ChooseDialogFonts();
  FontArial8 = Make("Arial", 8);
  FontArial8Bold = Make("Arial", 8, Bold);
  FontArial8Italic = Make("Arial", 8, Italic);
  FontArial8Under = Make("Arial", 8, Under);
  FontArial8BoldItalic = Make("Arial", 8, Bold | Italic);
  FontArial8BoldUnder = Make("Arial", 8, Bold | Under);
  FontArial7 = Make("Arial", 7);
  FontArial7Bold = Make("Arial", 7, Bold);
  FontArial7Italic = Make("Arial", 7, Italic);
  FontArial7Under = Make("Arial", 7, Under);
  FontArial7BoldItalic = Make("Arial", 7, Bold | Italic);
  FontArial7BoldUnder = Make("Arial", 7, Bold | Under);
  FontArial9 = Make("Arial", 9);
  FontArial9Bold = Make("Arial", 9, Bold);
  FontArial9BoldItalic = Make("Arial", 9, Bold | Italic);
  FontArial10 = Make("Arial", 10);
  FontArial10Bold = Make("Arial", 10, Bold);
  FontArial12 = Make("Arial", 12);
  FontArial12Bold = Make("Arial", 12, Bold);
  FontTahoma8 = Make("Tahoma", 8);
  FontTimes9 = Make("Times New Roman", 9);
  FontTimes10Bold = Make("Times New Roman", 10, Bold);
  FontTimes11Bold = Make("Times New Roman", 11, Bold);
  FontTimes12Bold = Make("Times New Roman", 12, Bold);
  FontTimes12BoldItalic = Make("Times New Roman", 12, Bold | Italic);
  FontTimes14BoldItalic = Make("Times New Roman", 14, Bold | Italic);
}
