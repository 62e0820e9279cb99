// The header editor's controls: the notes above, four framed blocks with their
// lists, toolbar and editor, the buttons and the font reminder.
#include "header_text_layout.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

#include "colours.h"
#include "design_geometry.h"
#include "event_binding.h"
#include "gadget_builder.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_state.h"
#include "ids.h"
#include "plain_text_editor.h"
#include "program_fonts.h"

namespace {

constexpr int kBlockTops[HeaderBlockCount] = {131, 232, 333, 434};
constexpr int kIcon = 16;

// The toolbar's small pictures, drawn by the program.
QIcon StyleIcon(const char* letter, bool bold, bool italic, bool underline) {
  QPixmap picture(kIcon, kIcon);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  QFont font("Times New Roman");
  font.setPixelSize(13);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  paint.setFont(font);
  paint.drawText(picture.rect(), Qt::AlignCenter, letter);
  return QIcon(picture);
}

QIcon AlignmentIcon(Qt::Alignment alignment) {
  QPixmap picture(kIcon, kIcon);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  const int widths[] = {14, 9, 14, 9};
  for (int line = 0; line < 4; ++line) {
    const int width = widths[line];
    const int x = alignment == Qt::AlignLeft ? 1 : alignment == Qt::AlignRight ? 15 - width : (kIcon - width) / 2;
    paint.fillRect(x, 2 + 3 * line, width, 2, Qt::black);
  }
  return QIcon(picture);
}

QIcon DeleteIcon() {
  QPixmap picture(kIcon, kIcon);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  paint.setRenderHint(QPainter::Antialiasing);
  paint.setPen(QPen(QColor(192, 0, 0), 2.5));
  paint.drawLine(4, 4, 12, 12);
  paint.drawLine(12, 4, 4, 12);
  return QIcon(picture);
}

QAction* Tool(QToolBar* bar, int block, HdrTool tool, const QIcon& icon, const char* tip) {
  QAction* action = bar->addAction(icon, tip);
  action->setCheckable(true);
  SetCommandId(action, HdrToolCommand(block, tool));
  RegisterHdrToolAction(block, tool, action);
  return action;
}

void BuildToolbar(QWidget& window, int block, int top) {
  auto* bar = new QToolBar(&window);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(kIcon, kIcon));
  bar->setStyleSheet("QToolBar { border: none; background: transparent; }");
  Tool(bar, block, ToolBold, StyleIcon("B", true, false, false), "Bold");
  Tool(bar, block, ToolItalic, StyleIcon("I", false, true, false), "Italic");
  Tool(bar, block, ToolUnderline, StyleIcon("U", false, false, true), "Underline");
  bar->addSeparator();
  Tool(bar, block, ToolLeft, AlignmentIcon(Qt::AlignLeft), "Align Left");
  Tool(bar, block, ToolCentre, AlignmentIcon(Qt::AlignHCenter), "Align Center (recommended)");
  Tool(bar, block, ToolRight, AlignmentIcon(Qt::AlignRight), "Align Right");
  bar->addSeparator();
  QAction* erase = bar->addAction(DeleteIcon(), "Delete Text");
  SetCommandId(erase, MenuHdrDelete1 + block);
  RegisterGadget(ToolBarHdrBlock1 + block, bar);
  bar->setGeometry(ScaledX(10 + 250), ScaledY(top + 4), ScaledX(532 - 250 - 2), bar->sizeHint().height() - 2);
  HdrToolAction(block, ToolCentre)->setChecked(true);
}

void BuildBlock(GadgetBuilder& make, QWidget& window, int block) {
  const int top = kBlockTops[block];
  QFrame* frame = make.Rule(GadgetHdrFrame1 + block, {10, top, 532, 96, KeepX}, false);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Plain);
  frame->setStyleSheet("color: rgb(160, 160, 160);");
  QLabel* number = make.Label(GadgetHdrNumber1 + block, QString::number(block + 1), {14, top + 8, 16, 16, KeepX},
                              Qt::AlignCenter);
  number->setFont(FontArial9Bold);
  GadgetBuilder::SetColours(GadgetHdrNumber1 + block, palette::White, palette::Black);
  QComboBox* fonts = make.Combo(HdrFontList(block), {34, top + 5, 140, 100},
                                QStringList{"Arial", "Courier New", "Times New Roman"}, 0);
  fonts->setToolTip("Select a font for this block of text from the listing");
  QComboBox* sizes = make.Combo(HdrSizeList(block), {180, top + 5, 55, 100}, QStringList{"8", "9", "10", "11", "12"}, 3);
  sizes->setToolTip("Select a font size for this block of text from the listing");
  for (QComboBox* list : {fonts, sizes}) {
    GadgetBuilder::SetFont(GadgetIdOf(list), FontArial8);
    list->setFixedHeight(ScaledY(21));
  }
  auto* editor = new PlainTextEditor(&window);
  editor->setLineWrapMode(QTextEdit::WidgetWidth);
  // The style's one grey line, kept whole at every scale.
  editor->ShowFlatBox(QPalette::Mid);
  editor->setTabChangesFocus(true);
  editor->setGeometry(14, ScaledY(top + 31), ScaledX(522), ScaledY(60));
  RegisterGadget(HdrEditor(block), editor);
  GadgetBuilder::SetColours(HdrEditor(block), palette::Black, palette::White);
  editor->setFont(QFont("Arial", 11));
  BuildToolbar(window, block, top);
}

QPushButton* Button(GadgetBuilder& make, int id, const char* caption, int x, const char* tip) {
  QPushButton* button = make.Button(id, caption, {x, 540, 110, 22, x == 10 ? KeepX : KeepNone});
  button->setFont(FontArial8Bold);
  button->setAutoDefault(false);
  button->setToolTip(tip);
  return button;
}

}  // namespace

void BuildHeaderEditor(QWidget& window, const std::string& fontReminder) {
  GadgetBuilder make(&window);
  QLabel* intro = make.Label(GadgetHdrIntro,
                             "All printed amortization schedules contain the following information on the top of the "
                             "first page:",
                             {10, 10, 532, 16, KeepX}, Qt::AlignCenter);
  intro->setFont(FontArial9);
  QLabel* standard = make.Label(714,
                                "(Borrower's Name)\n(loan amount, rate, and term)\n(other applicable information)\n"
                                "(interest basis information)",
                                {10, 27, 532, 66, KeepX}, Qt::AlignCenter);
  standard->setFrameShape(QFrame::Panel);
  standard->setFrameShadow(QFrame::Sunken);
  QFont times("Times New Roman", 9);
  times.setBold(true);
  standard->setFont(times);
  GadgetBuilder::SetColours(714, palette::Grey, ColorTransparent);
  QLabel* blocks = make.Label(715,
                              "You can add up to four 'blocks' of custom header text to be printed below the "
                              "'standard' header on the first page ... each 'block' will begin a new line in the "
                              "header section of the report:",
                              {10, 98, 532, 30, KeepX}, Qt::AlignCenter);
  blocks->setWordWrap(true);
  blocks->setFont(FontArial9);
  for (int block = 0; block < HeaderBlockCount; ++block) BuildBlock(make, window, block);
  Button(make, GadgetHdrSave, "&Save", 10, "Save the displayed header text and close this window")
      ->setEnabled(false);
  Button(make, GadgetHdrLoadDefault, "&Load default text", 149, "Load your 'default' custom header text");
  Button(make, GadgetHdrHelp, "&Help", 294, "View help for this form");
  Button(make, GadgetHdrCancel, "&Cancel", 432, "Discard all changes and exit this form");
  make.Label(720, QString::fromStdString(fontReminder), {10, 567, 532, 16, KeepX}, Qt::AlignCenter);
  GadgetBuilder::SetColours(720, palette::DarkRed, ColorTransparent);
}
