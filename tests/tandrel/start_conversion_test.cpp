// The two-step start button: listing the chosen files, arming, the run, and
// what the window shows afterwards.
#include <QAbstractItemView>
#include <QApplication>
#include <QChar>
#include <QColor>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QModelIndex>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QProgressBar>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "convert_files.h"
#include "converter_actions.h"
#include "converter_geometry.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_test_env.h"
#include "converter_texts.h"
#include "event_deadline.h"
#include "gadget_registry.h"
#include "locale_settings.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "opening_place.h"
#include "file_name_items.h"
#include "paths_window.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "shown_paths.h"
#include "start_conversion.h"
#include "user_locale.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class StartButton : public ConverterWindowTest {
 protected:
  // Presses the start button while the paths window answers with these paths
  // ("" for the old path: Cancel).
  void ChoosePaths(const std::string& old, const std::string& target) {
    WhenActive(WindowPaths, [old, target](QWidget&) {
      if (old.empty()) return ClickButton(GadgetWidget(GadgetPathsCancelButton));
      SelectTreePath(GadgetOldTree, old);
      SelectTreePath(GadgetTargetTree, target);
      ClickButton(GadgetWidget(GadgetOkayButton));
    });
    ClickButton(GadgetWidget(GadgetStartButton));
    // Offscreen, no window is active after a modal one closes.
    ShowAndActivate(*window_);
  }
  void MakeOldFiles() const {
    CopyFixture("v71_odd_days.vnx", OldFolder() + "b.vnx");
    CopyFixture("v6_monthly.vnx", OldFolder() + "a.vnx");
  }
  static std::string Shown(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n").toStdString();
  }
  // A run's outcome by its counts.
  static ConversionResult Counted(size_t converted, size_t failed, size_t notInUsFormat, size_t wouldNotOpen = 0) {
    ConversionResult result;
    result.ran = 1;
    result.converted.resize(converted);
    result.failed = failed;
    result.notInUsFormat = notInUsFormat;
    result.wouldNotOpen = wouldNotOpen;
    return result;
  }
};

// The armed instructions name the target folder: a long one is shown whole, or
// their box scrolls, by whole lines, instead of being cut at the right edge or
// below.
TEST_F(StartButton, ALongTargetPathShowsWholeOrScrolls) {
  MakeOldFiles();
  // One folder name alone is wider than the box.
  const std::string target = (root_ / "closed_accounts_of_the_first_branch_converted_from_the_old_version" /
                              "2009_and_earlier_years")
                                 .string() +
                             "/";
  std::filesystem::create_directories(target);
  ChoosePaths(OldFolder(), target);
  ASSERT_EQ(Converter.ConverterStep, 2);
  WaitUntil([&] { return ShowsWhole(GadgetInstructions, Shown(ArmedInstructions(2, target, true))); });
  EXPECT_TRUE(ShowsWhole(GadgetInstructions, Shown(ArmedInstructions(2, target, true))));
  EXPECT_TRUE(LinesShowWhole(GadgetInstructions));
  Grab(*window_, "tandrel_armed_long_path.png");
}

// The lines the instructions are laid out in, as shown.
std::vector<QString> InstructionLines() {
  std::vector<QString> lines;
  const auto* box = Gadget<QPlainTextEdit>(GadgetInstructions);
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      lines.push_back(block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x200D)));
    }
  return lines;
}

// The target folder in the armed instructions starts a line of its own, not
// after a lone "'/" at the end of the line before: one that fits a line shows
// whole on it; a longer one runs on to the end of a folder's name, or to the
// end of the line where a name alone is longer.
TEST_F(StartButton, TheTargetFolderStartsALineOfItsOwnAndBreaksAfterAFoldersName) {
  const auto* box = Gadget<QPlainTextEdit>(GadgetInstructions);
  const QFontMetricsF metrics(box->font());
  const double room = box->viewport()->width();
  for (const std::string folder :
       {"/home/lender/Vantorel10/Data", "/home/lender/closed-accounts/first-branch/converted-from-the-old-version/2009",
        "/home/lender/closed_accounts_of_the_first_branch_converted_from_the_old_version_of_the_program"}) {
    SCOPED_TRACE(folder);
    SetInstructions(ArmedInstructions(2, folder + "/", true));
    const QString quoted = QString::fromStdString("'" + folder + "'");
    const std::vector<QString> lines = InstructionLines();
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith("'/"); });
    ASSERT_NE(first, lines.end()) << "no line starts with the folder";
    QString shown;
    for (auto line = first; line != lines.end() && shown.size() < quoted.size(); ++line) {
      if (shown.size() + line->size() < quoted.size() && !line->endsWith('/')) {
        EXPECT_GT(metrics.horizontalAdvance(*line + quoted.at(shown.size() + line->size())), room)
            << "broken inside a name before the line is full: " << line->toStdString();
      }
      shown += *line;
    }
    EXPECT_EQ(shown, quoted);
    if (metrics.horizontalAdvance(quoted) <= room) {
      EXPECT_EQ(*first, quoted);
    }
  }
  Grab(*window_, "tandrel_armed_folder_lines.png");
}

TEST(StartButtonScaled, ALongTargetPathShowsWholeOrScrollsAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "StartButton.ALongTargetPathShowsWholeOrScrolls"), 0);
}

TEST_F(StartButton, ListsTheFolderArmsTheButtonAndConverts) {
  MakeOldFiles();
  ChoosePaths(OldFolder(), DataFolder());
  EXPECT_EQ(Available(), (std::vector<std::string>{"[x] " + OldFolder() + "a.vnx", "[x] " + OldFolder() + "b.vnx"}));
  EXPECT_EQ(Converter.ConverterStep, 2);
  EXPECT_EQ(Converter.OldFolder, OldFolder());
  EXPECT_EQ(Text(GadgetStartButton), "&Start file conversion");
  EXPECT_EQ(GadgetWidget(GadgetStartButton)->toolTip().toStdString(), "Start converting the selected file(s)");
  EXPECT_EQ(Text(GadgetInstructions), Shown(ArmedInstructions(2, DataFolder(), true)));
  EXPECT_EQ(StatusText(), "Click the 'Start file conversion' button to continue...");
  Grab(*window_, "tandrel_armed.png");

  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  EXPECT_TRUE(Available().empty());
  EXPECT_EQ(Converted(), (std::vector<std::string>{OldFolder() + "a.vnx", OldFolder() + "b.vnx"}));
  EXPECT_TRUE(GadgetWidget(GadgetConvertedList)->isEnabled());
  EXPECT_TRUE(Converter.LogWritten);
  // "Conversion complete!" gives way to the hint of the button that gets the focus.
  EXPECT_EQ(StatusText(), "Click to discard all and exit this program");
  EXPECT_EQ(Text(GadgetInstructions), Shown(CompletedRunInstructions()));
  EXPECT_TRUE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_FALSE(GadgetWidget(GadgetInProcessPanel)->isVisible());
  EXPECT_EQ(Gadget<QProgressBar>(GadgetProgressBar)->value(), 0);
  EXPECT_EQ(Converter.ConverterStep, 0);
  EXPECT_EQ(Text(GadgetStartButton), "&Select file locations");
  EXPECT_TRUE(GadgetWidget(GadgetCancelButton)->hasFocus());
  EXPECT_TRUE(std::filesystem::exists(DataFolder() + "a.vnx"));
  EXPECT_TRUE(std::filesystem::exists(DataFolder() + "b.vnx"));
  EXPECT_NE(ReadBytes(LogPath()).find("--- Converted filename: b.vnx [from version: 7]"), std::string::npos);
  Grab(*window_, "tandrel_converted.png");
}

// Fourteen files of a folder copied from Windows, deep below the start: each
// shows its name whole in the list, so no two look alike while the text asks
// to uncheck those not wanted, and again in the list of files converted; the
// path is shortened in its middle and shows whole as the item's tip (the test
// below runs this at 1.25 too).
TEST_F(StartButton, EachAvailableFileShowsItsNameWhole) {
  const ScopedUserLocale german(QLocale("de_DE"));
  const std::string deep = OldFolder() + "Daten/Sicherung_\xE4/Kunden_\xFC/";
  std::filesystem::create_directories(deep);
  std::vector<QString> names;
  for (int i = 1; i <= 14; ++i) {
    const std::string name = "Darlehen_M\xFCller_" + std::to_string(2010 + i) + ".vnx";
    CopyFixture("v6_monthly.vnx", deep + name);
    names.push_back(FileNameText(name));
  }
  // What the row shows of its path, checked against the path it holds.
  const auto shownWhole = [&](QAbstractItemView& view, int row, const QString& path, const QString& tip) {
    const QModelIndex index = view.model()->index(row, 0);
    const QString text = ShownPathText(view, index);
    EXPECT_TRUE(text.endsWith("/" + names[row])) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_LE(view.fontMetrics().horizontalAdvance(text), view.visualRect(index).width()) << text.toStdString();
    EXPECT_EQ((FileNameText(deep) + names[row]).toStdString(), path.toStdString());
    EXPECT_EQ(tip.toStdString(), path.toStdString());
    return text;
  };
  ChoosePaths(deep, DataFolder());
  auto* list = Gadget<QTreeWidget>(GadgetAvailableList);
  ASSERT_EQ(list->topLevelItemCount(), 14);
  QStringList shown;
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    EXPECT_EQ(item->text(0),
              FileNameText(deep) + FileNameText(ItemBytes(list->topLevelItem(row)).substr(deep.size())));
    shown << shownWhole(*list, row, item->text(0), item->toolTip(0));
  }
  shown.removeDuplicates();
  EXPECT_EQ(shown.size(), 14);
  Grab(*window_, "tandrel_available_files.png");

  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  auto* converted = Gadget<QListWidget>(GadgetConvertedList);
  ASSERT_EQ(converted->count(), 14);
  QApplication::processEvents();
  // Nothing of a name out of sight to the right, though the list scrolls down.
  EXPECT_TRUE(converted->verticalScrollBar()->isVisible());
  EXPECT_EQ(converted->horizontalScrollBar()->maximum(), 0);
  shown.clear();
  for (int row = 0; row < converted->count(); ++row)
    shown << shownWhole(*converted, row, converted->item(row)->text(), converted->item(row)->toolTip());
  shown.removeDuplicates();
  EXPECT_EQ(shown.size(), 14);
  Grab(*window_, "tandrel_converted_files.png");
}

TEST(StartButtonScaled, EachAvailableFileShowsItsNameWholeAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "StartButton.EachAvailableFileShowsItsNameWhole"), 0);
}

TEST_F(StartButton, TheSameFileConvertedTwiceIsListedTwice) {
  MakeOldFiles();
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  for (int pass = 0; pass < 2; ++pass) {
    ChoosePaths(OldFolder() + "a.vnx", DataFolder());
    EXPECT_EQ(Available(), std::vector<std::string>{"[x] " + OldFolder() + "a.vnx"});
    EXPECT_EQ(Text(GadgetInstructions), Shown(ArmedInstructions(1, DataFolder(), false)));
    ScriptedMessageBoxes boxes(pass == 0 ? std::vector<int>{} : std::vector<int>{mb::IdYes},
                               FailOnUnexpectedBox());
    ClickButton(GadgetWidget(GadgetStartButton));
    EXPECT_EQ(Converter.ConverterStep, 1);
  }
  EXPECT_EQ(Converted(), (std::vector<std::string>{OldFolder() + "a.vnx", OldFolder() + "a.vnx"}));
  EXPECT_EQ(Converter.OldFolder, OldFolder());
}

TEST_F(StartButton, CancelInThePathsWindowKeepsTheFirstStep) {
  ChoosePaths("", "");
  EXPECT_EQ(Converter.ConverterStep, 0);
  EXPECT_EQ(Text(GadgetStartButton), "&Select file locations");
  EXPECT_TRUE(Available().empty());
}

TEST_F(StartButton, NothingCheckedOrNothingListedGoesBackToTheFirstStep) {
  MakeOldFiles();
  ChoosePaths(OldFolder(), DataFolder());
  auto* list = Gadget<QTreeWidget>(GadgetAvailableList);
  for (int i = 0; i < list->topLevelItemCount(); ++i) list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    ClickButton(GadgetWidget(GadgetStartButton));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "No files to process...");
    EXPECT_EQ(boxes.Asked()[0].text, "There are no files selected (checked) in the 'Available' list.");
  }
  EXPECT_EQ(Converter.ConverterStep, 0);
  EXPECT_EQ(Text(GadgetInstructions), Shown(AllFilesInstructions(false)));
  EXPECT_TRUE(GadgetWidget(GadgetStartButton)->hasFocus());
  EXPECT_FALSE(std::filesystem::exists(LogPath()));

  list->clear();
  Converter.ConverterStep = 2;
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, "There are no files to process in the 'Available' list.");
}

TEST_F(StartButton, ARunWithoutALogSaysSo) {
  MakeOldFiles();
  ChoosePaths(OldFolder(), DataFolder());
  std::filesystem::create_directories(LogPath());
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Aborting procedure");
  EXPECT_TRUE(GadgetWidget(GadgetCancelButton)->hasFocus());
  EXPECT_EQ(Text(GadgetInstructions), Shown(FailedRunInstructions()));
  EXPECT_FALSE(Converter.LogWritten);
  EXPECT_EQ(Available().size(), 2u);
  EXPECT_FALSE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_TRUE(GadgetWidget(GadgetResetButton)->isEnabled());
}

TEST_F(StartButton, SkippedAndKeptFilesStayListed) {
  CopyFixture("v6_monthly.expected.vnx", OldFolder() + "current.vnx");
  CopyFixture("v6_monthly.vnx", OldFolder() + "sample.vnx");
  ChoosePaths(OldFolder(), DataFolder());
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdNo}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  EXPECT_EQ(Available(), (std::vector<std::string>{"[ ] " + OldFolder() + "current.vnx",
                                                   "[x] " + OldFolder() + "sample.vnx"}));
  EXPECT_TRUE(Converted().empty());
  EXPECT_FALSE(GadgetWidget(GadgetConvertedList)->isEnabled());
  EXPECT_TRUE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_TRUE(Converter.LogWritten);
  // Complete, and every checked file counted by what became of it.
  EXPECT_EQ(Text(GadgetInstructions),
            Shown(CompletedRunInstructions()) +
                "\n\nFiles converted: 0.\n"
                "Files skipped, too old to convert or already version 10: 1.\n"
                "Files not converted at your choice (Sample files, existing files not overwritten): 1 (still checked "
                "in the 'available' list).");
}

TEST_F(StartButton, ARunInWhichFilesFailedSaysSoAndNeverComplete) {
  // The old files' own folder as the target: Yes to replacing each file with
  // itself ends in a write error for every one of them.
  MakeOldFiles();
  ChoosePaths(OldFolder(), OldFolder());
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk, mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  ASSERT_EQ(boxes.Asked().size(), 4u);
  EXPECT_EQ(boxes.Asked()[1].title, "File write error");
  EXPECT_FALSE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_EQ(Text(GadgetInstructions), Shown(RunWithErrorsInstructions(Counted(0, 2, 0))));
  EXPECT_EQ(Text(GadgetInstructions).rfind("Errors were encountered during conversion!", 0), 0u);
  EXPECT_EQ(Available(), (std::vector<std::string>{"[x] " + OldFolder() + "a.vnx", "[x] " + OldFolder() + "b.vnx"}));
  EXPECT_TRUE(Converted().empty());
  EXPECT_TRUE(GadgetWidget(GadgetCancelButton)->hasFocus());
  Grab(*window_, "tandrel_run_with_errors.png");

  // One file converted beside one that fails: the count says so.
  ChoosePaths(OldFolder(), DataFolder());
  std::filesystem::create_symlink(OldFolder() + "b.vnx", DataFolder() + "b.vnx");
  ScriptedMessageBoxes again({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  EXPECT_FALSE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_EQ(Text(GadgetInstructions), Shown(RunWithErrorsInstructions(Counted(1, 1, 0))));
  EXPECT_EQ(Available(), std::vector<std::string>{"[x] " + OldFolder() + "b.vnx"});
  EXPECT_EQ(Converted(), std::vector<std::string>{OldFolder() + "a.vnx"});
}

TEST_F(StartButton, IncompleteFilesAreNamedInTheEndTexts) {
  CopyFixture("v6_monthly.vnx", OldFolder() + "a.vnx");
  const std::string whole = ReadBytes(std::string(CONVERT_FIXTURES) + "/v8_semi_monthly_saved.vnx");
  // Cut among the loan's terms, ahead of its saved schedule: a file cut
  // inside its saved rows is not converted at all.
  size_t cut = 0;
  for (int line = 0; line < 20; ++line) cut = whole.find("\r\n", cut) + 2;
  std::ofstream(OldFolder() + "cut.vnx", std::ios::binary) << whole.substr(0, cut);
  ChoosePaths(OldFolder(), DataFolder());
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  EXPECT_TRUE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_EQ(Text(GadgetInstructions), Shown(CompletedRunInstructions() + "\r\n" + IncompleteFilesNotice()));
  EXPECT_EQ(Converted().size(), 2u);
  EXPECT_NE(ReadBytes(LogPath()).find("--- Converted filename: cut.vnx [from version: 8]\r\n[incomplete file: "),
            std::string::npos);
  // The whole text is in sight, with no need to scroll.
  EXPECT_TRUE(ShowsWhole(GadgetInstructions, Shown(CompletedRunInstructions() + "\r\n" + IncompleteFilesNotice())));
  EXPECT_EQ(Gadget<QPlainTextEdit>(GadgetInstructions)->verticalScrollBar()->maximum(), 0);
  QTest::qWait(100);
  Grab(*window_, "tandrel_incomplete_files.png");
}

// A file saved under German settings is not converted: the run does not end
// as complete, and the end text counts the file.
TEST_F(StartButton, AFileNotInTheUsFormatIsNotConvertedAndTheEndTextSaysSo) {
  CopyFixture("v6_monthly.vnx", OldFolder() + "a.vnx");
  std::string german = ReadBytes(std::string(CONVERT_FIXTURES) + "/v6_monthly.vnx");
  german.replace(german.find("100,000.00"), 10, "100.000,00");
  std::ofstream(OldFolder() + "german.vnx", std::ios::binary) << german;
  ChoosePaths(OldFolder(), DataFolder());
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "File can't be converted");
  EXPECT_FALSE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_EQ(Text(GadgetInstructions), Shown(RunWithErrorsInstructions(Counted(1, 0, 1))));
  EXPECT_NE(Text(GadgetInstructions).find("not in the U.S. format (9,999.99, mm/dd/yyyy): 1."), std::string::npos);
  EXPECT_EQ(Available(), std::vector<std::string>{"[ ] " + OldFolder() + "german.vnx"});
  EXPECT_EQ(Converted(), std::vector<std::string>{OldFolder() + "a.vnx"});
  EXPECT_FALSE(std::filesystem::exists(DataFolder() + "german.vnx"));
  QTest::qWait(100);
  EXPECT_TRUE(ShowsWhole(GadgetInstructions, Shown(RunWithErrorsInstructions(Counted(1, 0, 1)))));
  Grab(*window_, "tandrel_not_us_format.png");
}

// An old file whose "Full pay/last pymt?" line holds 3, a choice its list does
// not have, is not converted: the run does not end as complete, and the end
// text counts the file, where it was reported converted and then refused by
// the main program.
TEST_F(StartButton, AFileVantorelWouldNotOpenIsNotConvertedAndTheEndTextSaysSo) {
  CopyFixture("v6_monthly.vnx", OldFolder() + "a.vnx");
  std::string text = ReadBytes(std::string(CONVERT_FIXTURES) + "/v6_monthly.vnx");
  size_t line11 = 0;
  for (int line = 1; line < 11; ++line) line11 = text.find("\r\n", line11) + 2;
  text.replace(line11, 1, "3");
  std::ofstream(OldFolder() + "choice.vnx", std::ios::binary) << text;
  ChoosePaths(OldFolder(), DataFolder());
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ClickButton(GadgetWidget(GadgetStartButton));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "File can't be converted");
  EXPECT_NE(boxes.Asked()[0].text.find("[input] bldu=3 (from line 11)"), std::string::npos);
  EXPECT_FALSE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_EQ(Text(GadgetInstructions), Shown(RunWithErrorsInstructions(Counted(1, 0, 0, 1))));
  EXPECT_NE(Text(GadgetInstructions).find("as Vantorel v10 would refuse a value they hold (named in the log): 1."),
            std::string::npos);
  EXPECT_EQ(Available(), std::vector<std::string>{"[ ] " + OldFolder() + "choice.vnx"});
  EXPECT_EQ(Converted(), std::vector<std::string>{OldFolder() + "a.vnx"});
  EXPECT_FALSE(std::filesystem::exists(DataFolder() + "choice.vnx"));
  QTest::qWait(100);
  EXPECT_TRUE(ShowsWhole(GadgetInstructions, Shown(RunWithErrorsInstructions(Counted(1, 0, 0, 1)))));
  Grab(*window_, "tandrel_would_not_open.png");
}

// A real message box of a run as the user saw it: what it said, what the
// status bar said meanwhile, and where it stood over the converter's window.
struct SeenBox {
  std::string text;
  std::string status;
  QImage screen;  // the converter window with the box over it
  QRect frame;    // the box's
  QRect owner;    // the converter window's
};

// The offscreen screen keeps each window's picture apart: they are put
// together where the windows stand, the later over the earlier.
QImage ScreenOf(const std::vector<QWidget*>& windows, QRect& whole) {
  whole = QRect();
  for (QWidget* window : windows) whole |= window->frameGeometry();
  QImage screen(whole.size(), QImage::Format_RGB32);
  screen.fill(Qt::darkGray);
  QPainter painter(&screen);
  for (QWidget* window : windows)
    painter.drawPixmap(window->geometry().topLeft() - whole.topLeft(),
                       window->screen()->grabWindow(window->winId()));
  return screen;
}

// Answers every real message box of what `act` starts with the box's default
// button once it is up, noting each as SeenBox.
std::vector<SeenBox> WatchBoxes(QWidget& converter, const std::function<void()>& act) {
  std::vector<SeenBox> seen;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || !box->isActiveWindow()) return;
    box->repaint();
    QRect whole;
    const QImage screen = ScreenOf({&converter, box}, whole);
    seen.push_back({box->text().toStdString(), StatusText(), screen, box->frameGeometry(), converter.frameGeometry()});
    box->defaultButton()->click();
  });
  timer.start(10);
  act();
  timer.stop();
  return seen;
}

struct RunCase {
  const char* locale;
  double scale;  // 1.25 lays the window out as at 120 dots per inch
};

class RunOverEveryKindOfFile : public StartButton, public testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    StartButton::SetUp();
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    QLocale::setDefault(locale);
    LocaleSetup(UserLocaleSource(locale));
    if (GetParam().scale != 1.0) {
      const int width = static_cast<int>(kDesignWidth * GetParam().scale);
      const int height = static_cast<int>(kDesignHeight * GetParam().scale);
      window_.reset();
      SetConverterScale(width, height);
      window_.reset(BuildConverterWindow(width, height));
      BindConverterWindow(window_.get());
      ShowAndActivate(*window_);
    }
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    StartButton::TearDown();
  }
};

// A run over files of every kind, answered in real message boxes: the end text
// counts every checked file by what became of it, each box about a file is
// shown while the status bar names that file, and centred on the converter's
// window, as its other boxes are.
TEST_P(RunOverEveryKindOfFile, TheEndTextCountsEveryFileAndTheBoxesOpenCentredOnTheWindow) {
  static const char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02";
  std::string german = ReadBytes(std::string(CONVERT_FIXTURES) + "/v6_monthly.vnx");
  german.replace(german.find("100,000.00"), 10, "100.000,00");
  std::string damaged = ReadBytes(std::string(CONVERT_FIXTURES) + "/v9_interest_only.vnx");
  damaged.replace(damaged.find("[grid]"), 6, std::string(6, '\0'));
  CopyFixture("v6_monthly.vnx", OldFolder() + "first.vnx");
  CopyFixture("v71_odd_days.vnx", OldFolder() + "second.vnx");
  CopyFixture("v6_monthly.vnx", OldFolder() + "sample.vnx");
  CopyFixture("v6_monthly.expected.vnx", OldFolder() + "current.vnx");
  const std::pair<const char*, std::string> written[] = {
      {"old5.vnx", "5\r\nLoan\r\n"},
      {"german.vnx", german},
      {"damaged.vnx", damaged},
      {"letter.vnx", "Dear Mr. Smith,\r\n\r\nplease find the loan papers enclosed.\r\n"},
      {"picture.vnx", std::string(kPngStart, sizeof kPngStart - 1)},
      {"empty.vnx", ""},
  };
  for (const auto& [name, content] : written) std::ofstream(OldFolder() + name, std::ios::binary) << content;
  const std::vector<std::string> names = {"first.vnx",  "second.vnx", "sample.vnx", "current.vnx", "old5.vnx",
                                          "german.vnx", "damaged.vnx", "letter.vnx", "picture.vnx", "empty.vnx"};
  ChoosePaths(OldFolder(), DataFolder());
  ASSERT_EQ(Available().size(), names.size());

  const std::vector<SeenBox> boxes =
      WatchBoxes(*window_, [this] { ClickButton(GadgetWidget(GadgetStartButton)); });

  // Every file but the two converted ones was named in a box of its own.
  std::vector<std::string> named;
  for (const SeenBox& box : boxes) {
    std::vector<std::string> inBox;
    for (const std::string& name : names)
      if (box.text.find(name) != std::string::npos) inBox.push_back(name);
    ASSERT_EQ(inBox.size(), 1u) << box.text;
    named.push_back(inBox[0]);
    SCOPED_TRACE(inBox[0]);
    // The status bar names the file the box is about.
    EXPECT_NE(box.status.find(inBox[0]), std::string::npos) << box.status;
    // Within a pixel: a centre halfway between two pixels may go either way.
    const QRect area = opening_place::AreaAt(box.owner);
    const QRect centred = opening_place::Expected(box.frame.size(), box.owner, area);
    EXPECT_NEAR(box.frame.left(), centred.left(), 1) << "the window's centre is at x " << box.owner.center().x();
    EXPECT_NEAR(box.frame.top(), centred.top(), 1) << "the window's centre is at y " << box.owner.center().y();
    EXPECT_TRUE(area.contains(box.frame));
  }
  const std::string suffix = std::string(GetParam().locale) + (GetParam().scale == 1.0 ? "" : "_120dpi") + ".png";
  if (!boxes.empty()) boxes.back().screen.save(QString::fromStdString(testing::TempDir() + "tandrel_box_" + suffix));
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, (std::vector<std::string>{"current.vnx", "damaged.vnx", "empty.vnx", "german.vnx", "letter.vnx",
                                             "old5.vnx", "picture.vnx", "sample.vnx"}));
  for (const SeenBox& box : boxes)
    if (box.text.find("letter.vnx") != std::string::npos || box.text.find("picture.vnx") != std::string::npos ||
        box.text.find("empty.vnx") != std::string::npos) {
      EXPECT_NE(box.text.find("is not a Vantorel data file"), std::string::npos) << box.text;
      EXPECT_EQ(box.text.find("version 0"), std::string::npos) << box.text;
    }

  EXPECT_EQ(Text(GadgetInstructions),
            "Errors were encountered during conversion!\n\n"
            "Files converted: 2.\n"
            "Files skipped, too old to convert or already version 10: 2.\n"
            "Files that are not Vantorel data files: 3.\n"
            "Files not converted, their numbers or dates not in the U.S. format (9,999.99, mm/dd/yyyy): 1.\n"
            "Files that could not be converted: 1 (still checked in the 'available' list).\n"
            "Files not converted at your choice (Sample files, existing files not overwritten): 1 (still checked "
            "in the 'available' list).\n\n"
            "Please investigate/correct any error messages that were reported and try again.  The log "
            "Data/Convert.log names each file and what became of it.");
  // The counts add up to the files that were checked.
  int counted = 0;
  const std::string end = Text(GadgetInstructions);
  for (size_t at = end.find(": "); at != std::string::npos; at = end.find(": ", at + 1))
    counted += std::atoi(end.c_str() + at + 2);
  EXPECT_EQ(counted, static_cast<int>(names.size()));
  EXPECT_EQ(Converted(), (std::vector<std::string>{OldFolder() + "first.vnx", OldFolder() + "second.vnx"}));
  EXPECT_FALSE(GadgetWidget(GadgetInProcessPanel)->isVisible());
  QTest::qWait(100);
  EXPECT_TRUE(ShowsWhole(GadgetInstructions, Text(GadgetInstructions)));
  Grab(*window_, "tandrel_counted_run_" + suffix);
}

void PrintTo(const RunCase& run, std::ostream* out) { *out << run.locale << " at " << run.scale; }

INSTANTIATE_TEST_SUITE_P(Locales, RunOverEveryKindOfFile,
                         testing::Values(RunCase{"en_US", 1.0}, RunCase{"de_DE", 1.0}, RunCase{"de_DE", 1.25}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.locale) + (info.param.scale == 1.0 ? "" : "_120dpi");
                         });

// Opens the tree's current folder with the Right key and clicks the entry below
// it that shows `shown`; false, naming what is shown, when there is none.
testing::AssertionResult OpenAndClick(int treeGadget, const QString& shown) {
  auto* tree = Gadget<QTreeView>(treeGadget);
  tree->setFocus();
  const QModelIndex folder = tree->currentIndex();
  QTest::keyClick(tree, Qt::Key_Right);
  QStringList listed;
  const auto lists = [&] {
    listed.clear();
    for (int row = 0; row < tree->model()->rowCount(folder); ++row)
      listed << tree->model()->index(row, 0, folder).data().toString();
    return listed.contains(shown);
  };
  WaitUntil(lists);
  const qsizetype row = listed.indexOf(shown);
  if (row < 0) return testing::AssertionFailure() << "listed: " << listed.join(", ").toStdString();
  const QModelIndex entry = tree->model()->index(static_cast<int>(row), 0, folder);
  tree->scrollTo(entry);
  // On the name, past the icon: a long name elsewhere widens the column beyond the view.
  const QRect at = tree->visualRect(entry);
  const int x = at.left() + 20 + tree->fontMetrics().horizontalAdvance(shown) / 2;
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                    QPoint(std::min(x, tree->viewport()->width() - 2), at.center().y()));
  if (tree->currentIndex() != entry)
    return testing::AssertionFailure() << "the click chose " << tree->currentIndex().data().toString().toStdString();
  return testing::AssertionSuccess();
}

// Names of Windows-1252 bytes, as old files copied from the Windows version
// carry: a folder and a file chosen in the paths window by their shown names
// are listed readably and converted under their own bytes, and the log
// (Windows-1252 text) names them by those bytes.
TEST_F(StartButton, NamesOfWindows1252BytesAreConvertedUnderTheirOwnBytes) {
  const std::string folder = OldFolder() + "caf\xE9";
  const std::string target = (root_ / "target \xE9").string();
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(target);
  CopyFixture("v6_monthly.vnx", folder + "/r\xE9sum\xE9.vnx");
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  const QString folderShown = QString::fromStdString(OldFolder()) + QString::fromUtf8("caf\u00E9/");
  const QString targetShown = QString::fromStdString(root_.string()) + QString::fromUtf8("/target \u00E9/");
  WhenActive(WindowPaths, [&](QWidget& window) {
    SelectTreePath(GadgetOldTree, OldFolder());
    EXPECT_TRUE(OpenAndClick(GadgetOldTree, QString::fromUtf8("caf\u00E9")));
    EXPECT_EQ(QString::fromStdString(Text(GadgetOldPathText)), folderShown);
    const auto* files = Gadget<QListWidget>(GadgetOldFilesList);
    EXPECT_EQ(files->count(), 1);
    if (files->count() > 0) {
      EXPECT_EQ(files->item(0)->text(), QString::fromUtf8("r\u00E9sum\u00E9.vnx"));
    }
    SelectTreePath(GadgetTargetTree, root_.string());
    EXPECT_TRUE(OpenAndClick(GadgetTargetTree, QString::fromUtf8("target \u00E9")));
    EXPECT_EQ(QString::fromStdString(Text(GadgetTargetPathText)), targetShown);
    Grab(window, "tandrel_byte_names_paths.png");
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  });
  ClickButton(GadgetWidget(GadgetStartButton));
  ShowAndActivate(*window_);
  EXPECT_EQ(Converter.OldPath, folder + "/");
  EXPECT_EQ(Converter.TargetFolder, target + "/");
  const QString fileShown = folderShown + QString::fromUtf8("r\u00E9sum\u00E9.vnx");
  ASSERT_EQ(Available().size(), 1u);
  EXPECT_EQ(QString::fromStdString(Available()[0]), "[x] " + fileShown);
  EXPECT_NE(QString::fromStdString(Text(GadgetInstructions)).indexOf("'" + targetShown.chopped(1) + "'"), -1)
      << Text(GadgetInstructions);
  Grab(*window_, "tandrel_byte_names_armed.png");

  ClickButton(GadgetWidget(GadgetStartButton));
  EXPECT_EQ(Converted(), std::vector<std::string>{fileShown.toStdString()});
  EXPECT_TRUE(GadgetWidget(GadgetCompleteText)->isVisible());
  EXPECT_EQ(ReadBytes(target + "/r\xE9sum\xE9.vnx").substr(0, 10), "; DO NOT M");
  const std::string log = ReadBytes(LogPath());
  EXPECT_NE(log.find("Target Path for converted files: " + target + "/\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("--- Converted filename: r\xE9sum\xE9.vnx [from version: 6]\r\n"), std::string::npos) << log;
  Grab(*window_, "tandrel_byte_names_converted.png");

  // One such file chosen in single-file mode, where the tree lists the files.
  CopyFixture("v6_monthly.vnx", OldFolder() + "caf\xE9.vnx");
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  WhenActive(WindowPaths, [&](QWidget& window) {
    SelectTreePath(GadgetOldTree, root_.string());
    EXPECT_TRUE(OpenAndClick(GadgetOldTree, "old"));
    EXPECT_TRUE(OpenAndClick(GadgetOldTree, QString::fromUtf8("caf\u00E9.vnx")));
    SelectTreePath(GadgetTargetTree, DataFolder());
    Grab(window, "tandrel_byte_names_single.png");
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  });
  ClickButton(GadgetWidget(GadgetStartButton));
  ShowAndActivate(*window_);
  EXPECT_EQ(Converter.OldPath, OldFolder() + "caf\xE9.vnx");
  ClickButton(GadgetWidget(GadgetStartButton));
  EXPECT_TRUE(std::filesystem::exists(DataFolder() + "caf\xE9.vnx"));
  EXPECT_NE(ReadBytes(LogPath()).find("--- Converted filename: caf\xE9.vnx [from version: 6]\r\n"), std::string::npos);
}

TEST_F(StartButton, TheInProcessPanelIsOnTheScreenWhileTheRunWorks) {
  std::ofstream(OldFolder() + "old5.vnx", std::ios::binary) << "5\r\nLoan\r\n";
  ChoosePaths(OldFolder(), DataFolder());
  QImage during;
  // The run stops at its box about the file it cannot convert: what the screen
  // holds then is what the user looks at while the run works.
  ScriptedMessageBoxes boxes({}, [&](const AskedMessageBox&, const std::string&) {
    during = window_->screen()->grabWindow(window_->winId()).toImage();
  });
  ClickButton(GadgetWidget(GadgetStartButton));
  ASSERT_FALSE(during.isNull());
  during.save(QString::fromStdString(testing::TempDir() + "tandrel_during_run.png"));
  const QWidget* panel = GadgetWidget(GadgetInProcessPanel);
  const double scale = during.devicePixelRatio();
  const QRect area(panel->geometry().topLeft() * scale, panel->geometry().size() * scale);
  // Inside the border, above the text: the panel's own colour.
  EXPECT_EQ(during.pixelColor(area.topLeft() + QPoint(4, 4)).rgb(), panel->palette().color(QPalette::Window).rgb());
  bool maroonText = false;
  for (int y = area.top(); y <= area.bottom() && !maroonText; ++y)
    for (int x = area.left(); x <= area.right() && !maroonText; ++x) {
      const QColor pixel = during.pixelColor(x, y);
      maroonText = pixel.red() > 96 && pixel.green() < 48 && pixel.blue() < 48;
    }
  EXPECT_TRUE(maroonText) << "no \"Conversion in process\" on the screen";
}

}  // namespace
