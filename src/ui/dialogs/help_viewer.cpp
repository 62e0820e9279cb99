#include "help_viewer.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>

#include <minizip/unzip.h>

#include <cstddef>
#include <sstream>
#include <type_traits>
#include <utility>

#include "screen_fit.h"

namespace {

constexpr int kIgnoreCase = 2;

// Pages link to each other and to pictures by their entry names.
class BookBrowser : public QTextBrowser {
 public:
  explicit BookBrowser(QWidget* parent) : QTextBrowser(parent) { setOpenExternalLinks(true); }
  std::string book;

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    if (!name.scheme().isEmpty() && name.scheme() != "file") return QTextBrowser::loadResource(type, name);
    const std::optional<std::string> bytes = ReadHelpBookEntry(book, name.path().toStdString());
    if (!bytes) return {};
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
      return QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size()));
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
  }
};

QPointer<QWidget> g_window;
QPointer<BookBrowser> g_browser;

BookBrowser& HelpWindow() {
  if (!g_window) {
    // Opened from a window of ours, it goes beside that window.
    QWidget* owner = QApplication::activeWindow();
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Vantorel Help");
    window->resize(620, 520);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 4);
    auto* back = new QPushButton("< Back", window);
    auto* forward = new QPushButton("Forward >", window);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    layout->addLayout(buttons);
    g_browser = new BookBrowser(window);
    layout->addWidget(g_browser);
    // The buttons do what Alt+Left and Alt+Right do in the browser.
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(back, &QPushButton::clicked, g_browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, g_browser, &QTextBrowser::forward);
    QObject::connect(g_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    QObject::connect(g_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    if (owner) PlaceBeside(*window, *owner);
    else FitOnScreen(*window);
    g_window = window;
  }
  return *g_browser;
}

// A tip stays up through key presses on this desktop; a pop-up note goes at the
// next key, which does nothing else.
class PopupEnder : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    if (!QToolTip::isVisible()) {
      EndHelpPopup();  // ended by a click
      return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) return false;  // a modifier alone
    if (type == QEvent::ShortcutOverride) {
      event->accept();  // no shortcut acts on this key
      return true;
    }
    EndHelpPopup();
    return true;
  }
};

QPointer<PopupEnder> g_popupEnder;

std::string TrimmedWhitespace(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::string> ReadHelpBookEntry(const std::string& bookPath, const std::string& entry) {
  unzFile zip = unzOpen64(bookPath.c_str());
  if (!zip) return std::nullopt;
  std::optional<std::string> bytes;
  if (unzLocateFile(zip, entry.c_str(), kIgnoreCase) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
    std::string data;
    char chunk[16384];
    int read = 0;
    while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0) data.append(chunk, static_cast<size_t>(read));
    // A damaged entry fails its check at the end.
    if (unzCloseCurrentFile(zip) == UNZ_OK && read == 0) bytes = std::move(data);
  }
  unzClose(zip);
  return bytes;
}

bool ShowHelpTopic(const std::string& bookPath, const std::string& topic) {
  BookBrowser& browser = HelpWindow();
  browser.book = bookPath;
  const bool found = ReadHelpBookEntry(bookPath, topic).has_value();
  if (found) {
    browser.clearHistory();
    browser.setSource(QUrl(QString::fromStdString(topic)), QTextDocument::HtmlResource);
  } else {
    browser.setHtml(QString("<h3>Help topic not found</h3><p>The help file <b>%1</b> holds no page <b>%2</b>.</p>")
                        .arg(QString::fromStdString(bookPath).toHtmlEscaped(),
                             QString::fromStdString(topic).toHtmlEscaped()));
  }
  g_window->show();
  g_window->raise();
  g_window->activateWindow();
  return found;
}

std::string PopupTopicText(const std::string& popups, int topic) {
  std::istringstream lines(popups);
  std::string text;
  bool inTopic = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(".topic", 0) == 0) {
      if (inTopic) break;
      std::istringstream number(line.substr(6));
      int n = 0;
      inTopic = (number >> n) && n == topic;
      continue;
    }
    if (inTopic) text += line + "\n";
  }
  return TrimmedWhitespace(text);
}

bool ShowHelpPopup(const std::string& bookPath, int topic, const QPoint& at) {
  const std::optional<std::string> popups = ReadHelpBookEntry(bookPath, kHelpPopupsEntry);
  const std::string text = popups ? PopupTopicText(*popups, topic) : std::string();
  if (text.empty()) return false;
  QToolTip::showText(at, QString::fromUtf8(text.c_str()));
  if (!g_popupEnder) {
    g_popupEnder = new PopupEnder;
    qApp->installEventFilter(g_popupEnder);
  }
  return true;
}

void EndHelpPopup() {
  // Qt's own hiding fades the tip out for a while; the note is gone now.
  for (QWidget* tip : QApplication::topLevelWidgets())
    if (tip->inherits("QTipLabel")) tip->close();
  if (!g_popupEnder) return;
  qApp->removeEventFilter(g_popupEnder);
  g_popupEnder->deleteLater();
  g_popupEnder = nullptr;
}

QTextBrowser* HelpBrowser() { return g_browser; }
