// The 45-page table written by libhpdf, uncompressed, as a whole process:
// start, write the file named by the one argument, exit.
#include <cstdio>

#include "pdf_table_hpdf.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pdf_process_libhpdf FILE.pdf\n");
    return 2;
  }
  return WriteWithHpdf(argv[1]) > 0 ? 0 : 1;
}
