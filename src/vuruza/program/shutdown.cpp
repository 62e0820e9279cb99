#include "shutdown.h"

#include <cstdio>

#include "file_queries.h"
#include "header_text_file.h"
#include "kept_reports.h"

std::vector<std::string> TemporaryFiles(const std::string& programFolder) {
  return {TempHeaderPath(programFolder), programFolder + "/~tmpCoupons.pdf", programFolder + "/Data/VN4up0.jpg",
          programFolder + "/~tmpSchd.pdf", programFolder + "/~pprept.html"};
}

void DeleteTemporaryFiles(const std::string& programFolder) {
  for (const std::string& path : TemporaryFiles(programFolder))
    if (FileExists(path) && !ReportKeptForUser(path)) std::remove(path.c_str());
}
