#include "mailto_url.h"

#include <QByteArray>

#include <cstddef>

namespace {

std::string Encode(const std::string& text, const QByteArray& keep = {}) {
  return QByteArray::fromStdString(text).toPercentEncoding(keep).toStdString();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string SupportAddress() { return VANTOREL_SUPPORT_EMAIL; }

std::string ErrorMailBody(const std::string& report, const std::string& appName,
                          const std::string& version) {
  return "<<< PLEASE INCLUDE HERE A DESCRIPTION OF WHAT YOU WERE DOING (OR ATTEMPTING TO DO) "
         "WHEN THE ERROR OCCURRED >>>\r\n\r\n\r\n"
         "====== [do not change or delete anything below this line] ======\r\n"
         "Application: " + appName + "\r\n"
         "Version No.: " + version + "\r\n\r\n"
         "... THE ERROR REPORT FOLLOWS ...\r\n" +
         Replace(report, "\t", "    ");
}

std::string ErrorMailUrl(const std::string& report, const std::string& appName,
                         const std::string& version, const std::string& address) {
  return "mailto:" + Encode(address, "@") + "?subject=" + Encode(appName + " Program Error Report") +
         "&body=" + Encode(ErrorMailBody(report, appName, version));
}
