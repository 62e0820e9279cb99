#include "main_window.h"

#include <QButtonGroup>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStatusBar>
#include <QString>
#include <QTreeWidget>

#include "colours.h"
#include "converter_geometry.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "file_name_items.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "path_items.h"
#include "program_fonts.h"
#include "shown_text_box.h"
#include "version_info.h"
#include "whole_lines.h"

namespace {

template <typename Widget>
Widget* Place(Widget* widget, int id, QRect at) {
  widget->setGeometry(at);
  RegisterGadget(id, widget);
  return widget;
}

QLabel* Text(QWidget* parent, int id, const std::string& text, QRect at, const QFont& font,
             Qt::Alignment align) {
  auto* label = new QLabel(QString::fromStdString(text).replace("\r\n", "\n"), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(align);
  label->setFont(font);
  return Place(label, id, at);
}

QPushButton* Button(QWidget* parent, int id, const char* caption, const char* tip, QRect at) {
  auto* button = new QPushButton(caption, parent);
  // Enter presses the focused button, as the space bar does.
  button->setAutoDefault(true);
  button->setToolTip(tip);
  button->setFont(FontArial8Bold);
  return Place(button, id, at);
}

void BuildModeOptions(QWidget* window) {
  auto* frame = Place(new QGroupBox("Type of file selection/conversion to perform: ", window),
                      GadgetModeFrame, DesignRect(10, 31, 580, 45));
  frame->setStyleSheet(kFrameOnItsLine);
  frame->lower();
  auto* group = new QButtonGroup(window);
  auto* all = Place(new QRadioButton("&All available *.VNX files in a selected path", window),
                    GadgetAllFilesOption, DesignRect(27, 49, 252, 17));
  all->setToolTip("Convert all available data files located in the path you select");
  auto* single = Place(new QRadioButton("Single *.VNX &data file", window), GadgetSingleFileOption,
                       DesignRect(322, 49, 252, 17));
  single->setToolTip("Select and convert a single *.VNX data file to the version 10 format");
  group->addButton(all);
  group->addButton(single);
  all->setChecked(true);
}

void BuildInstructions(QWidget* window) {
  Text(window, GadgetCompleteText, "CONVERSION COMPLETE!", DesignRect(10, 90, 280, 16),
       FontArial8Bold, Qt::AlignHCenter | Qt::AlignVCenter)
      ->hide();
  ColorSetGadget(GadgetCompleteText, palette::DarkRed, ColorDefault);
  // They name the target folder once it is chosen, however long its path,
  // and scroll by whole lines when they do not fit.
  const QRect instructions = DesignRect(10, 110, 280, 154);
  FitToWholeLines(ShownTextBox(window, GadgetInstructions, instructions, FontArial8), instructions.height());
  SetInstructions(AllFilesInstructions(true));
  ColorSetGadget(GadgetInstructions, palette::Navy, ColorTransparent);

  auto* panel = Place(new QFrame(window), GadgetInProcessPanel, DesignRect(10, 90, 280, 174));
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  QPalette shadow = panel->palette();
  shadow.setColor(QPalette::Window, shadow.color(QPalette::Shadow));
  panel->setPalette(shadow);
  const QRect inside = DesignRect(10, 11, 255, 149);
  Text(panel, GadgetInProcessText,
       "\r\n\r\nConversion in process\r\n\r\n<><><><><><>\r\n\r\nDO NOT INTERRUPT!", inside,
       FontArial9Bold, Qt::AlignHCenter | Qt::AlignTop);
  ColorSetGadget(GadgetInProcessText, palette::DarkRed, ColorDefault);
  panel->hide();
}

void BuildLists(QWidget* window) {
  auto* available = Place(new QTreeWidget(window), GadgetAvailableList, DesignRect(310, 90, 280, 117));
  available->setColumnCount(1);
  available->setHeaderLabels({"Available Vantorel Data Files"});
  available->setRootIsDecorated(false);
  available->header()->setStretchLastSection(false);
  available->setColumnWidth(0, static_cast<int>(259 * Converter.ScaleX + 0.5));
  // The files of one folder differ only at the end of their paths (here and
  // in the list of those converted).
  ShowPathsShortened(available);
  ColorSetGadget(GadgetAvailableList, palette::Black, palette::White);

  Text(window, GadgetConvertedCaption, " Data Files converted during this session:",
       DesignRect(310, 216, 280, 16), window->font(), Qt::AlignLeft | Qt::AlignVCenter);
  auto* converted = Place(new QListWidget(window), GadgetConvertedList, DesignRect(309, 233, 280, 100));
  ShowPathsShortened(converted);
  QPalette face = converted->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  converted->setPalette(face);
  converted->setEnabled(false);
}

void BuildButtons(QWidget* window) {
  Button(window, GadgetStartButton, "&Select file locations",
         " Select the locations for the old and new (converted) files ", DesignRect(75, 274, 142, 24));
  Button(window, GadgetResetButton, "&Reset", " Reset all selections and start over ",
         DesignRect(10, 308, 120, 24));
  Button(window, GadgetCancelButton, "&Cancel", " Cancel conversion and exit the program ",
         DesignRect(170, 308, 120, 24));
  Text(window, GadgetHelpHint, "--[ Press F1 key for Help ]--", DesignRect(10, 333, 280, 12),
       FontArial7, Qt::AlignHCenter | Qt::AlignVCenter);
  ColorSetGadget(GadgetHelpHint, palette::Navy, ColorDefault);
}

void BuildStatusBar(QWidget* window, int width, int height) {
  auto* status = Place(new QStatusBar(window), GadgetStatusBar, QRect());
  status->setSizeGripEnabled(false);
  const int barHeight = status->sizeHint().height();
  status->setGeometry(0, height - barHeight, width, barHeight);
  auto* field = new QLabel(status);
  field->setObjectName("StatusField");
  field->setGeometry(2, 0, static_cast<int>(420 * Converter.ScaleX + 0.5), barHeight);
  field->setText("Choose the type of conversion to perform & click 'Select' button to continue...");
  auto* progress = Place(new QProgressBar(status), GadgetProgressBar,
                         QRect(static_cast<int>(432 * Converter.ScaleX + 0.5), (barHeight - 16) / 2,
                               static_cast<int>(160 * Converter.ScaleX + 0.5), 16));
  progress->setRange(0, 100);
  progress->setValue(0);
  progress->setTextVisible(false);
}

QLabel* StatusField() {
  QWidget* status = GadgetWidget(GadgetStatusBar);
  return status ? status->findChild<QLabel*>("StatusField") : nullptr;
}

}  // namespace

QWidget* BuildConverterWindow(int width, int height) {
  auto* window = new QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window->setWindowTitle("Vantorel Data File Conversion Utility");
  window->setFont(FontDialog);
  window->setFixedSize(width, height);
  RegisterWindow(WindowConverter, window);

  Text(window, GadgetHeading, HeadingText(GetFileVersion(Converter.ProgramFolder + "/Tandrel")),
       DesignRect(10, 8, 580, 20), FontArial9Bold, Qt::AlignHCenter | Qt::AlignVCenter);
  ColorSetGadget(GadgetHeading, palette::Navy, ColorDefault);
  BuildModeOptions(window);
  BuildInstructions(window);
  BuildLists(window);
  BuildButtons(window);
  BuildStatusBar(window, width, height);
  return window;
}

void SetStatusText(const std::string& text) {
  if (QLabel* field = StatusField()) {
    // "Converting <name>...": a name shown as the lists show it.
    field->setText(FileNameText(text));
    field->repaint();
  }
}

void SetInstructions(const std::string& text) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(GadgetWidget(GadgetInstructions)))
    ShowText(*box, FileNameText(text).replace("\r\n", "\n"));
}

std::string StatusText() {
  const QLabel* field = StatusField();
  return field ? field->text().toStdString() : std::string();
}
