// The 45-page table written by our PDF writer as a whole process: start,
// write the file named by the one argument, exit. Timed against
// pdf_process_libhpdf by pdf_process_compare.sh.
#include <cstdio>

#include "pdf.h"
#include "pdf_table_ours.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pdf_process_ours FILE.pdf\n");
    return 2;
  }
  PdfInit();
  WriteWithOurWriter(argv[1]);
  return PdfLastErrorCode() == 0 ? 0 : 1;
}
