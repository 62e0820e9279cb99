#include "tip_of_day.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "colours.h"
#include "cp1252.h"
#include "event_codes.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "program_fonts.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "shared_window_ids.h"
#include "window_opening.h"

namespace {

struct TipState {
  std::vector<std::string> tips;
  int index = 0;  // kept from one opening to the next
  bool firstShow = false;
  std::string prefsIniPath;
  std::mt19937 random{std::random_device{}()};
};

TipState& State() {
  static TipState state;
  return state;
}

QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

void ShowText(const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(GadgetWidget(GadgetTipText))) label->setText(Shown(text));
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A light bulb of 33 x 32 in the container's corner.
QPixmap TipImage() {
  QPixmap image(33, 32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.drawPixmap(0, 0, QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  return image;
}

template <typename W>
W* Place(W* widget, int gadget, QRect rect, const QFont& font) {
  widget->setGeometry(rect);
  widget->setFont(font);
  RegisterGadget(gadget, widget);
  return widget;
}

}  // namespace

int LoadTips(const std::string& path) {
  TipState& s = State();
  s.tips.clear();
  if (Trimmed(path).empty()) return 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  std::stringstream bytes;
  bytes << file.rdbuf();
  std::istringstream lines(Cp1252ToUtf8(bytes.str()));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    s.tips.push_back(line);
  }
  s.index = 0;
  return s.tips.empty() ? 0 : 1;
}

void NextTip() {
  TipState& s = State();
  if (s.tips.empty()) return;
  const int count = static_cast<int>(s.tips.size());
  if (s.firstShow) {
    s.index = std::uniform_int_distribution<int>(0, count - 1)(s.random);
    s.firstShow = false;
  } else if (++s.index >= count) {
    s.index = 0;
  }
  ShowCurrentTip();
}

void ShowCurrentTip() {
  TipState& s = State();
  if (s.tips.empty()) return;
  if (s.index < 0) s.index = 0;
  ShowText(s.index < static_cast<int>(s.tips.size()) ? s.tips[s.index]
                                                     : "(the current 'Tip' was not found)");
}

int OnShowTipsToggled(EventRecord& record) {
  auto* box = qobject_cast<QCheckBox*>(record.Window);
  if (box && record.EventCode == EventClick && record.Data1 == 0)
    WriteSetting(settings::TipsAtStartup, box->isChecked() ? "1" : "0", State().prefsIniPath);
  return EventPassThrough;
}

int TipOfDayWindow(int owner, const std::string& programFolder, const std::string& prefsIniPath) {
  TipState& s = State();
  s.prefsIniPath = prefsIniPath;

  QPointer<QWidget> ownerWindow = WindowWidget(owner);
  auto* window = new QDialog(ownerWindow);
  window->setWindowTitle("Tip of the Day");
  window->setFixedSize(362, 184);
  window->setAttribute(Qt::WA_DeleteOnClose);
  RegisterWindow(WindowTipOfDay, window);

  auto* frame = Place(new QFrame(window), GadgetTipFrame, {8, 8, 249, 140}, FontGadget);
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* image = Place(new QLabel(frame), GadgetTipImage, {1, 1, 33, 32}, FontGadget);
  image->setPixmap(TipImage());
  Place(new QLabel("Did you know...", frame), GadgetTipHeading, {41, 10, 177, 23}, FontTimes14BoldItalic);
  auto* text = Place(new QLabel(frame), GadgetTipText, {7, 35, 235, 102}, FontArial9);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int gadget : {GadgetTipFrame, GadgetTipHeading, GadgetTipText})
    ColorSetGadget(gadget, palette::Black, palette::White);

  auto* ok = Place(new QPushButton("&OK", window), GadgetTipOk, {272, 8, 81, 25}, FontArial8Bold);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
  auto* next = Place(new QPushButton("&Next Tip", window), GadgetTipNext, {272, 40, 81, 25}, FontArial8Bold);
  next->setAutoDefault(false);
  QObject::connect(next, &QPushButton::clicked, [] { NextTip(); });
  auto* startup = Place(new QCheckBox("&Show Tips at Startup", window), GadgetTipShowAtStartup,
                        {10, 159, 137, 20}, FontArial8);

  s.firstShow = true;
  std::string show = Trimmed(ReadSetting(settings::TipsAtStartup, prefsIniPath));
  if (show.empty()) show = "1";
  startup->setChecked(std::strtol(show.c_str(), nullptr, 10) != 0);

  if (LoadTips(programFolder + "/TIPOFDAY.TXT") == 0) {
    ShowText("...that the 'TipOfDay.txt' file was not found? \r\n\r\n"
             "If you've moved this file please restore it to its original "
             "location so this function will be available to you. ");
  } else {
    NextTip();
    s.firstShow = false;
  }
  SetEventHandler(startup, EventClick, OnShowTipsToggled);
  ok->setFocus();
  OpenCentredOn(*window, ownerWindow);

  window->exec();
  s.tips.clear();
  if (ownerWindow) ownerWindow->activateWindow();
  return 0;
}
