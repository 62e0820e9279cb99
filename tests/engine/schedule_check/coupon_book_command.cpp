#include "coupon_book_command.h"

#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "coupon_input.h"
#include "coupon_input_fill.h"
#include "coupon_run.h"
#include "pdf.h"

int WriteCouponBook(const Form& form, const CouponBookCommand& command) {
  std::string scratch = (std::filesystem::temp_directory_path() / "schedule-check-XXXXXX").string();
  if (!mkdtemp(scratch.data())) {
    std::cerr << "schedule-check: no scratch folder for the coupon picture\n";
    return 1;
  }
  CouponRunPaths paths = CouponPathsIn(scratch);
  paths.pack = COUPON_PACK;
  paths.picture = scratch + "/VN4up0.jpg";
  paths.pdf = command.out;
  PdfInit();
  const CouponRunResult result =
      RunCouponBook(FillCouponBookInput(form),
                    {command.readyToCut ? CouponOrderReadyToCut : CouponOrderSequential, command.cutLines}, paths);
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  for (const CouponMessage& message : result.messages) std::cerr << message.title << "\n" << message.text << "\n";
  return result.written ? 0 : 1;
}
