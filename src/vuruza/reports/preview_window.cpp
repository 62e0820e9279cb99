#include "preview_window.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QSize>
#include <QSizePolicy>
#include <QStatusBar>
#include <QString>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "breakeven_texts_fill.h"
#include "colours.h"
#include "design_geometry.h"
#include "event_binding.h"
#include "event_codes.h"
#include "fit_font.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "html_look.h"
#include "html_report.h"
#include "html_text.h"
#include "ids.h"
#include "main_shell.h"
#include "page_setup.h"
#include "preview_choices.h"
#include "preview_pictures.h"
#include "port_owner.h"
#include "preview_placement.h"
#include "program_fonts.h"
#include "program_state.h"
#include "report_input.h"
#include "report_input_fill.h"
#include "report_paper.h"
#include "report_printing.h"
#include "text_scan.h"
#include "window_opening.h"
#include "workbench.h"

namespace {

std::string WaitPage() {
  return "<html><head><title>Please Wait...</title></head><body " + HtmlBackground(palette::White) +
         " topmargin=4 leftmargin=4 rightmargin=4 bottommargin=4 oncontextmenu='return false;'><p>&nbsp;</p>"
         "<p>&nbsp;</p><p>&nbsp;</p><hr><div align=\"center\"><font face='Arial' size='4' color='" +
         HtmlColour(palette::Red) +
         "'><b>\u2022 Please wait ... formatting report \u2022</b></font></div><hr></BODY></HTML>";
}

// The window is never made smaller than the design's outer 797 x 596; Qt
// counts the client area, so the frame the design allowed (8 x 34) comes off.
int OnPreviewMinSize(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  auto* info = reinterpret_cast<MinMaxInfo*>(event.LParam);
  if (!info) return EventPassThrough;
  info->MinTrackX = ScaledX(797) - ScaledX(8);
  info->MinTrackY = ScaledY(596) - ScaledY(34);
  return 0;
}

// Whenever the window becomes active again the keys go to the report, never to
// the option that last had them (Space would untick the shading box).
class FocusOnActivation : public QObject {
 public:
  FocusOnActivation(QWidget* window, QWidget* target, const bool& suppressed)
      : QObject(window), target_(target), suppressed_(suppressed) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && !suppressed_) target_->setFocus(Qt::ActiveWindowFocusReason);
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* target_;
  const bool& suppressed_;
};

// The wait page is short, and the view drops its scroll bar for it: a long
// report coming back would be laid out at the width without the bar, found to
// need it, and laid out again at the width with it. The bar stays while one
// report replaces the other, and goes as ever when the new one fits.
class ScrollBarKept {
 public:
  explicit ScrollBarKept(QAbstractScrollArea& view) : view_(view), policy_(view.verticalScrollBarPolicy()) {
    if (view.verticalScrollBar()->isVisible()) view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  ~ScrollBarKept() { view_.setVerticalScrollBarPolicy(policy_); }
  ScrollBarKept(const ScrollBarKept&) = delete;
  ScrollBarKept& operator=(const ScrollBarKept&) = delete;

 private:
  QAbstractScrollArea& view_;
  Qt::ScrollBarPolicy policy_;
};

// The status bar promises Alt+U for the preview page's page set-up.
void BindPageSetupKey(QPrintPreviewDialog& preview) {
  for (QAction* action : preview.findChildren<QAction*>())
    if (action->text().compare("Page setup", Qt::CaseInsensitive) == 0)
      action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_U));
}

class Preview {
 public:
  explicit Preview(Workbench& bench);
  ~Preview();
  void Run();
  QTextDocument* Document() { return browser_->document(); }

 private:
  void Build();
  void BuildToolbar(QToolBar& toolbar);
  void BindKeys();
  int OnOptionKeys(EventRecord& event);
  ReportInput Input();
  void Compose();
  void Recompose();
  void StyleChosen(int index);
  void Print();
  void PrintPreview();
  void ChooseFont();

  Workbench& bench_;
  HtmlReportKind kind_;
  std::string title_, name_, path_, html_;
  HtmlLook look_;
  int style_ = -1;
  bool suppress_ = true;
  PageSetupValues setup_;
  QDialog dialog_;
  QCheckBox* shading_ = nullptr;
  QCheckBox* hideEscrow_ = nullptr;
  QComboBox* styles_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

Preview::Preview(Workbench& bench) : bench_(bench) {
  const auto fields = textkit::SplitAt(Session.FormParam, "~");
  kind_ = HtmlReportKindOf(std::string(fields[0]));
  title_ = fields.size() > 1 ? std::string(fields[1]) : "";
  name_ = fields.size() > 2 ? std::string(fields[2]) : "";
  path_ = Program.ProgramFolder + "/~pprept.html";
}

Preview::~Preview() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void Preview::Build() {
  dialog_.setWindowTitle("Vantorel : Report");
  dialog_.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint);
  RegisterWindow(WindowReportPreview, &dialog_);
  auto* layout = new QVBoxLayout(&dialog_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* toolbar = new QToolBar(&dialog_);
  BuildToolbar(*toolbar);
  auto* options = new QWidget(toolbar);
  auto* grid = new QHBoxLayout(options);
  auto* boxes = new QVBoxLayout;
  shading_ = new QCheckBox(kShadingCaption, options);
  hideEscrow_ = new QCheckBox("Hide the Escrow columns", options);
  boxes->addWidget(shading_);
  boxes->addWidget(hideEscrow_);
  grid->addLayout(boxes);
  auto* label = new QLabel("Style:", options);
  styles_ = new QComboBox(options);
  styles_->addItems({"Columnar format (no grid)", "Plain grid (no row shading)", "Fancy grid"});
  grid->addWidget(label);
  grid->addWidget(styles_);
  for (QWidget* w : std::initializer_list<QWidget*>{options, shading_, hideEscrow_, label, styles_})
    w->setFont(FontArial8);
  toolbar->addWidget(options);
  RegisterGadget(GadgetPreviewShading, shading_);
  RegisterGadget(GadgetPreviewHideEscrow, hideEscrow_);
  RegisterGadget(GadgetPreviewStyle, styles_);
  browser_ = new QTextBrowser(&dialog_);
  browser_->setContextMenuPolicy(Qt::NoContextMenu);
  browser_->setOpenLinks(false);
  RegisterGadget(GadgetPreviewBrowser, browser_);
  auto* status = new QStatusBar(&dialog_);
  // The hint gives way to the window's width; the help field keeps its own.
  auto* hint = new QLabel(" Remember... ANY report can be printed in Landscape mode by using the Page Setup "
                          "button (Alt-U) on the Preview page.");
  hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  KeepTextWhole(*hint);
  status->addWidget(hint, 1);
  auto* helpField = new QLabel("< Press F1 for Help >");
  helpField->setAlignment(Qt::AlignCenter);
  helpField->setFixedWidth(ScaledX(140));
  status->addPermanentWidget(helpField);
  layout->addWidget(toolbar);
  layout->addWidget(browser_, 1);
  layout->addWidget(status);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog_);
  QObject::connect(help, &QShortcut::activated, &dialog_, [] { OpenHelpTopic("Print_Preview.htm"); });
  QObject::connect(styles_, &QComboBox::currentIndexChanged, &dialog_, [this](int i) { StyleChosen(i); });
  QObject::connect(shading_, &QCheckBox::clicked, &dialog_, [this] { Recompose(); });
  QObject::connect(hideEscrow_, &QCheckBox::clicked, &dialog_, [this] { Recompose(); });
}

void Preview::BuildToolbar(QToolBar& toolbar) {
  toolbar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar.setIconSize(QSize(16, 16));
  const auto button = [&](int picture, const char* text, const char* tip, auto slot) {
    QAction* action = toolbar.addAction(PreviewButtonPicture(picture), text);
    action->setToolTip(tip);
    if (QWidget* shown = toolbar.widgetForAction(action)) shown->setMinimumWidth(ScaledX(54));
    QObject::connect(action, &QAction::triggered, &dialog_, slot);
  };
  button(3, "Save", "Save this document to a file", [this] { SavePreviewDocument(bench_, html_); });
  toolbar.addSeparator();
  button(4, "Print", "Print this document", [this] { Print(); });
  button(5, "Preview", "Print-preview this document", [this] { PrintPreview(); });
  toolbar.addSeparator();
  button(6, "Close", "Close this window (Esc)", [this] { dialog_.reject(); });
  toolbar.addSeparator();
  button(7, "Font", "Choose a different font/font size for this report", [this] { ChooseFont(); });
}

// Enter in the style list or on a check box goes into the report, and none of
// them offers a context menu.
void Preview::BindKeys() {
  for (QWidget* control : std::initializer_list<QWidget*>{styles_, shading_, hideEscrow_}) {
    SetEventHandler(control, EventChar, [this](EventRecord& event) { return OnOptionKeys(event); });
    SetEventHandler(control, EventContextMenu, [](EventRecord&) { return 0; });
  }
}

int Preview::OnOptionKeys(EventRecord& event) {
  if (suppress_ || event.WParam != 13) return EventPassThrough;
  Program.LastFocusGadget = -1;
  browser_->setFocus();
  return 0;
}

// Only the schedule and the summary read the loan's report options; reading
// them settles the form's annual-totals choices, which the other reports must
// leave as the user set them.
ReportInput Preview::Input() {
  if (kind_ == HtmlReportKind::Schedule || kind_ == HtmlReportKind::Summary)
    return FillReportInput(bench_.form, bench_.engine.state, Session, Program.ProgramFolder);
  ReportInput input;
  input.prefs = ReadReportPreferences();
  return input;
}

void Preview::Compose() {
  const ScrollBarKept bar(*browser_);
  browser_->setHtml(QString::fromStdString(WaitPage()));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  look_.shading = shading_->isChecked();
  look_.hideEscrow = hideEscrow_->isChecked();
  const ReportInput input = Input();
  const HtmlComposeResult result = ComposeReportHtml(kind_, title_, look_, input, FillBreakevenTexts(bench_.form, name_));
  html_ = result.html;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  WriteReportHtml(path_, html_);
  if (result.wroteTable) {
    if (result.escrowHasMoney) hideEscrow_->setChecked(false);
    hideEscrow_->setEnabled(!result.escrowHasMoney);
  }
  // The view shows the file as written; the text composed stands in when it
  // could not be written.
  LoadReportHtml(*browser_->document(), html_);
  // The new text pushed the view's cursor to its end: back to the top.
  browser_->moveCursor(QTextCursor::Start);
  QApplication::restoreOverrideCursor();
  if (bench_.ui.PleaseWaitOpen()) bench_.ui.ClosePleaseWait();
}

void Preview::Recompose() {
  if (suppress_) return;
  look_.shading = shading_->isChecked();
  const ShadingBox box = ApplyShadingRule(look_, style_);
  shading_->setEnabled(box.enabled && kind_ == HtmlReportKind::Schedule);
  Compose();
  browser_->setFocus();
}

void Preview::StyleChosen(int index) {
  if (suppress_ || index == style_) return;
  style_ = index;
  shading_->setText(ApplyShadingRule(look_, style_).caption.c_str());
  Recompose();
}

void Preview::ChooseFont() {
  if (ChooseReportFont(&dialog_, look_)) Compose();
}

void Preview::Print() {
  QPrinter printer(QPrinter::HighResolution);
  PutReportPaperOn(printer);
  QPrintDialog ask(&printer, &dialog_);
  OpenToolkitDialogCentredOn(ask, &dialog_);
  if (ask.exec() != QDialog::Accepted) return;
  KeepReportPaperOf(printer);
  PrintReportDocument(*Document(), printer, ReadPageSetup(), "Vantorel : " + title_);
}

// The paper and orientation set on the page, printed or not, stand for the
// next print and preview.
void Preview::PrintPreview() {
  QPrinter printer(QPrinter::HighResolution);
  PutReportPaperOn(printer);
  QPrintPreviewDialog preview(&printer, &dialog_);
  OpenToolkitDialogCentredOn(preview, &dialog_);
  BindPageSetupKey(preview);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &dialog_, [this](QPrinter* target) {
    PrintReportDocument(*Document(), *target, ReadPageSetup(), "Vantorel : " + title_);
  });
  preview.exec();
  KeepReportPaperOf(printer);
}

void Preview::Run() {
  Build();
  QWidget* main = WindowWidget(WindowMain);
  if (main) main->setEnabled(false);
  // The first look: the preferences, then what the report kind settles.
  const ReportInput input = Input();
  look_ = OpeningLook(kind_, input, style_);
  styles_->setCurrentIndex(style_);
  shading_->setChecked(look_.shading);
  shading_->setText(style_ == 2 ? kColourCaption : kShadingCaption);
  shading_->setEnabled(kind_ == HtmlReportKind::Schedule && style_ != 1);
  styles_->setEnabled(kind_ == HtmlReportKind::Schedule);
  hideEscrow_->setEnabled(kind_ != HtmlReportKind::Breakeven);
  if (bench_.ui.PleaseWaitOpen()) bench_.ui.SetPleaseWaitText("...Composing report...\r\n\r\n\r\n* DO NOT INTERRUPT *");
  Compose();
  // Later compositions start from the box as it then stands.
  look_.shadingAtStart.reset();
  PlacePreviewWindow(dialog_, main);
  WidenPreviewForReport(dialog_, *browser_);
  setup_ = ReportPageSetup(kind_, bench_.form.Text(GadgetLoanName), input.prefs.lenderName, input.prefs.nameInFooter);
  SetBrowserPageSetup(1, setup_);
  suppress_ = false;
  browser_->setFocus();
  new FocusOnActivation(&dialog_, browser_, suppress_);
  BindKeys();
  SetEventHandler(&dialog_, EventMinMaxInfo, OnPreviewMinSize);
  {
    // What the preview asks and tells stands over it, never over the main window.
    const PortOwner owner(&dialog_);
    dialog_.exec();
  }
  SetBrowserPageSetup(0);
  if (PreviewPlacementKept()) SavePreviewPlacement(dialog_);
  dialog_.hide();
  if (main) {
    main->setEnabled(true);
    main->activateWindow();
  }
}

}  // namespace

int PreviewWindow(Workbench& bench) {
  Preview preview(bench);
  preview.Run();
  return 0;
}

int PreviewWindow() { return Shell() ? PreviewWindow(Shell()->bench) : 0; }
