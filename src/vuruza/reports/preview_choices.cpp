#include "preview_choices.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "data_folder_check.h"
#include "file_dialogs.h"
#include "file_name.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "report_font_dialog.h"
#include "save_report_html.h"
#include "text_scan.h"
#include "workbench.h"

bool ChooseReportFont(QWidget* owner, HtmlLook& look) {
  ShowMessageBox(owner,
                 "For the best looking results you should use a scaleable, proportionally spaced OpenType or "
                 "TrueType font --- not smaller than 8pt nor larger than 12pt in size.  (The program's original "
                 "'default' report font is 10 point Arial, normal weight.)\r\n\r\nNOTE:  An Italic attribute (style) "
                 "for a selected font will be ignored by the program.",
                 "Select a new report font", mb::Ok | mb::IconInformation);
  QFont current(QString::fromStdString(look.fontName));
  current.setPointSize(qRound(look.fontSize));
  // Opened on the weight the report is drawn in, a size changed alone keeps it.
  current.setBold(look.fontWeight == "bold");
  const std::optional<QFont> chosen = AskForReportFont(owner, current);
  if (!chosen) return false;
  const QFont& font = *chosen;
  const std::string face = font.family().toStdString(), weight = font.bold() ? "bold" : "normal";
  const double size = std::max(8.0, font.pointSizeF());
  if (face.empty() || (face == look.fontName && size == look.fontSize && weight == look.fontWeight)) return false;
  look.fontName = face;
  look.fontSize = size;
  look.fontWeight = weight;
  return true;
}

void SavePreviewDocument(Workbench& bench, const std::string& html) {
  const std::string data(textkit::Trim(Session.DataFileName));
  FileDialogRequest request;
  request.title = "Save the current document";
  request.types = {{"HTML file (*.html; *.htm)", {"*.html", "*.htm"}}, {"All Files (*.*)", {"*.*"}}};
  request.fileName = FileName(DefaultReportFileName(data));
  const std::optional<std::string> folder = LoanFileFolder(bench.ui, data);
  if (!folder) return;
  request.folder = FileName(*folder);
  const std::string name(textkit::Trim(bench.dialogs.SaveFileName(request).Bytes()));
  if (!name.empty()) SaveReportAsHtml(bench.ui, name, html);
}
