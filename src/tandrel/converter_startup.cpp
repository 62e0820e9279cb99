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
#include "user_locale.h"
#include "window_helpers.h"

QWidget* StartConverter() {
  const QLocale user = QLocale::system();
  // Numbers with the user's separators; the short-date format as the locale
  // has it, without the user's own changes.
  LocaleSetup(UserLocaleSource(user, QLocale(user.name())));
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
