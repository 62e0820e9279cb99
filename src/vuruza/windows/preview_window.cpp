#include "preview_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>

#include "breakeven_texts_fill.h"
#include "cp1252.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "html_look.h"
#include "html_report.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "page_setup.h"
#include "preferences.h"
#include "program_fonts.h"
#include "report_input_fill.h"
#include "report_printing.h"
#include "save_report_html.h"
#include "text_scan.h"
#include "report_windows.h"
#include "workbench.h"

namespace {

constexpr const char* kWaitPage =
    "<html><head><title>Please Wait...</title></head><body bgcolor='#FFFFFF' topmargin=4 leftmargin=4 "
    "rightmargin=4 bottommargin=4 oncontextmenu='return false;'><p>&nbsp;</p><p>&nbsp;</p><p>&nbsp;</p><hr><div "
    "align=\"center\"><font face='Arial' size='4' color='#FF0000'><b>\u2022 Please wait ... formatting report "
    "\u2022</b></font></div><hr></BODY></HTML>";

class Preview {
 public:
  explicit Preview(Workbench& bench);
  ~Preview();
  void Run();
  QTextDocument* Document() { return browser_->document(); }

 private:
  void Build();
  void Compose();
  void Recompose();
  void StyleChosen(int index);
  void SaveAsHtml();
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
  const auto fields = textkit::SplitAt(bench.session.FormParam, "~");
  kind_ = HtmlReportKindOf(std::string(fields[0]));
  title_ = fields.size() > 1 ? std::string(fields[1]) : "";
  name_ = fields.size() > 2 ? std::string(fields[2]) : "";
  path_ = bench.program.ProgramFolder + "/~pprept.html";
}

Preview::~Preview() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void Preview::Build() {
  dialog_.setWindowTitle("Vantorel : Report");
  dialog_.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint);
  dialog_.resize(790, 560);
  RegisterWindow(WindowReportPreview, &dialog_);
  auto* layout = new QVBoxLayout(&dialog_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* toolbar = new QToolBar(&dialog_);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto button = [&](const char* text, const char* tip, auto slot) {
    QAction* action = toolbar->addAction(text);
    action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, &dialog_, slot);
  };
  button("Save", "Save this document to a file", [this] { SaveAsHtml(); });
  toolbar->addSeparator();
  button("Print", "Print this document", [this] { Print(); });
  button("Preview", "Print-preview this document", [this] { PrintPreview(); });
  toolbar->addSeparator();
  button("Close", "Close this window (Esc)", [this] { dialog_.reject(); });
  toolbar->addSeparator();
  button("Font", "Choose a different font/font size for this report", [this] { ChooseFont(); });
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
  status->addWidget(new QLabel(" Remember... ANY report can be printed in Landscape mode by using the Page Setup "
                               "button (Alt-U) on the Preview page."), 1);
  status->addPermanentWidget(new QLabel("< Press F1 for Help >"));
  layout->addWidget(toolbar);
  layout->addWidget(browser_, 1);
  layout->addWidget(status);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog_);
  QObject::connect(help, &QShortcut::activated, &dialog_, [] { OpenHelpTopic("Print_Preview.htm"); });
  QObject::connect(styles_, &QComboBox::currentIndexChanged, &dialog_, [this](int i) { StyleChosen(i); });
  QObject::connect(shading_, &QCheckBox::clicked, &dialog_, [this] { Recompose(); });
  QObject::connect(hideEscrow_, &QCheckBox::clicked, &dialog_, [this] { Recompose(); });
}

void Preview::Compose() {
  browser_->setHtml(kWaitPage);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  look_.shading = shading_->isChecked();
  look_.hideEscrow = hideEscrow_->isChecked();
  const ReportInput input =
      FillReportInput(bench_.form, bench_.engine.state, bench_.session, bench_.program.ProgramFolder);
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
  ShowMessageBox(&dialog_,
                 "For the best looking results you should use a scaleable, proportionally spaced OpenType or "
                 "TrueType font --- not smaller than 8pt nor larger than 12pt in size.  (The program's original "
                 "'default' report font is 10 point Arial, normal weight.)\r\n\r\nNOTE:  An Italic attribute (style) "
                 "for a selected font will be ignored by the program.",
                 "Select a new report font", mb::Ok | mb::IconInformation);
  bool chosen = false;
  QFont current(QString::fromStdString(look_.fontName));
  current.setPointSize(qRound(look_.fontSize));
  const QFont font = QFontDialog::getFont(&chosen, current, &dialog_);
  if (!chosen) return;
  const std::string face = font.family().toStdString(), weight = font.bold() ? "bold" : "normal";
  const double size = std::max(8.0, font.pointSizeF());
  if (face.empty() || (face == look_.fontName && size == look_.fontSize && weight == look_.fontWeight)) return;
  look_.fontName = face;
  look_.fontSize = size;
  look_.fontWeight = weight;
  Compose();
}

void Preview::SaveAsHtml() {
  const std::string data(textkit::Trim(bench_.session.DataFileName));
  FileDialogRequest request;
  request.title = "Save the current document";
  request.filterName = "HTML file (*.html; *.htm)";
  request.pattern = "*.html *.htm";
  request.fileName = DefaultReportFileName(data);
  std::string folder = data.empty() ? std::string(textkit::Trim(DataFolder)) : std::filesystem::path(data).parent_path().string();
  if (folder.empty()) folder = textkit::Trim(bench_.program.ProgramFolder);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  request.folder = folder;
  const std::string name(textkit::Trim(bench_.dialogs.SaveFileName(request)));
  if (!name.empty()) SaveReportAsHtml(bench_.ui, name, html_);
}

void Preview::Print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog ask(&printer, &dialog_);
  if (ask.exec() == QDialog::Accepted) PrintReportDocument(*Document(), printer, ReadPageSetup(), "Vantorel : " + title_);
}

void Preview::PrintPreview() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, &dialog_);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &dialog_, [this](QPrinter* target) {
    PrintReportDocument(*Document(), *target, ReadPageSetup(), "Vantorel : " + title_);
  });
  preview.exec();
}

void Preview::Run() {
  Build();
  QWidget* main = WindowWidget(WindowMain);
  if (main) main->setEnabled(false);
  // The first look: the preferences, then what the report kind settles.
  const ReportInput input =
      FillReportInput(bench_.form, bench_.engine.state, bench_.session, bench_.program.ProgramFolder);
  look_ = OpeningLook(kind_, input, style_);
  styles_->setCurrentIndex(style_);
  shading_->setChecked(look_.shading);
  shading_->setText(style_ == 2 ? kColourCaption : kShadingCaption);
  shading_->setEnabled(kind_ == HtmlReportKind::Schedule && style_ != 1);
  styles_->setEnabled(kind_ == HtmlReportKind::Schedule);
  hideEscrow_->setEnabled(kind_ != HtmlReportKind::Breakeven);
  if (bench_.ui.PleaseWaitOpen()) bench_.ui.SetPleaseWaitText("...Composing report...\r\n\r\n\r\n* DO NOT INTERRUPT *");
  Compose();
  setup_ = ReportPageSetup(kind_, bench_.form.Text(GadgetLoanName), input.prefs.lenderName, input.prefs.nameInFooter);
  SetBrowserPageSetup(1, setup_);
  suppress_ = false;
  dialog_.exec();
  SetBrowserPageSetup(0);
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
