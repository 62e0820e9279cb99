#include "converter_startup.h"

#include <QGuiApplication>
#include <QScreen>

#include "converter_actions.h"
#include "converter_geometry.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "file_queries.h"
#include "gadget_registry.h"
#include "mailto_url.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "window_helpers.h"

namespace {

// The first run of characters between two fields of a date picture, quotes
// removed; "/" when there is none.
std::string DateSeparatorOf(const QString& picture) {
  QString separator;
  bool afterField = false;
  for (QChar c : picture) {
    const bool field = c == 'd' || c == 'M' || c == 'y';
    if (field && !separator.isEmpty()) break;
    if (field) afterField = true;
    else if (afterField && c != '\'') separator += c;
  }
  return separator.isEmpty() ? "/" : separator.toStdString();
}

std::string AtMostTwo(const QString& text) { return text.left(2).toStdString(); }

}  // namespace

LocaleSource ConverterLocaleSource(const QLocale& user, const QLocale& plain) {
  LocaleSource source;
  source.thousandsSeparator = AtMostTwo(user.groupSeparator());
  source.decimalSeparator = AtMostTwo(user.decimalPoint());
  const QString picture = plain.dateFormat(QLocale::ShortFormat);
  source.shortDatePicture = picture.toStdString();
  source.dateSeparator = DateSeparatorOf(picture).substr(0, 14);
  source.localeDateSeparator = source.dateSeparator;
  return source;
}

QWidget* StartConverter() {
  const QLocale user = QLocale::system();
  LocaleSetup(ConverterLocaleSource(user, QLocale(user.name())));
  ResetConverterState(GetCurrentDir());

  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  const int twips = TwipsPerPixel();
  ConverterWindowSize size = ChooseConverterWindowSize(twips, desktop.width(), desktop.height());
  if (size.askUser) {
    if (ShowMessageBox(nullptr, DisplayProblemText(twips, size, desktop.width(), desktop.height()),
                       "Display problem encountered...",
                       mb::OkCancel | mb::IconExclamation | mb::DefButton2) != mb::IdOk)
      return nullptr;
    size.width = desktop.width();
    size.height = desktop.height();
  }
  SetConverterScale(size.width, size.height);

  QWidget* window = BuildConverterWindow(size.width, size.height);
  BindConverterWindow(window);
  window->move(desktop.center() - window->rect().center());
  window->show();
  window->activateWindow();
  ShowMessageBox(window, StartNoticeText(SupportAddress()), "Important notice:",
                 mb::Ok | mb::IconInformation);
  if (QWidget* all = GadgetWidget(GadgetAllFilesOption)) all->setFocus(Qt::OtherFocusReason);
  return window;
}
