#pragma once
// The e-mail that carries an error report to the support address.
#include <string>

// The support address this build was configured with.
std::string SupportAddress();
// The message body as plain text (CR LF line breaks; TABs of the report become
// four blanks, since mail programs show them unevenly).
std::string ErrorMailBody(const std::string& report, const std::string& appName,
                          const std::string& version);
// A "mailto:" URL whose subject and body are fully percent-encoded, so that no
// character of the report can add a header or cut the body short.
std::string ErrorMailUrl(const std::string& report, const std::string& appName,
                         const std::string& version, const std::string& address);
