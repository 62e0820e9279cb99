#include "converter_startup.h"

#include "converter_actions.h"
#include "converter_geometry.h"
#include "converter_ids.h"
#include "converter_locale.h"
#include "converter_state.h"
#include "converter_texts.h"
#include "display_measure.h"
#include "file_queries.h"
#include "file_size_signal.h"
#include "gadget_registry.h"
#include "locale_settings.h"
#include "mailto_url.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "window_helpers.h"
#include "window_opening.h"

QWidget* StartConverter() {
  IgnoreFileSizeSignal();
  LocaleSetup(ConverterLocale());
  ResetConverterState(GetCurrentDir());

  const DisplayMeasure screen = MeasureDisplay();
  const int desktopWidth = screen.InLayoutUnits(screen.desktopWidth);
  const int desktopHeight = screen.InLayoutUnits(screen.desktopHeight);
  const ConverterWindowSize check =
      ChooseConverterWindowSize(screen.twips, screen.desktopWidth, screen.desktopHeight);
  ConverterWindowSize size = ChooseConverterWindowSize(screen.LayoutTwips(), desktopWidth, desktopHeight);
  if (check.askUser) {
    if (ShowMessageBox(nullptr, DisplayProblemText(screen.twips, check, screen.desktopWidth, screen.desktopHeight),
                       "Display problem encountered...",
                       mb::OkCancel | mb::IconExclamation | mb::DefButton2) != mb::IdOk)
      return nullptr;
    size.width = desktopWidth;
    size.height = desktopHeight;
  }
  SetConverterScale(size.width, size.height);

  QWidget* window = BuildConverterWindow(size.width, size.height);
  BindConverterWindow(window);
  OpenCentredOn(*window, nullptr);
  window->show();
  window->activateWindow();
  ShowMessageBox(window, StartNoticeText(SupportAddress()), "Important notice:",
                 mb::Ok | mb::IconInformation);
  if (QWidget* all = GadgetWidget(GadgetAllFilesOption)) all->setFocus(Qt::OtherFocusReason);
  return window;
}
