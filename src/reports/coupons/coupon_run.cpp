#include "coupon_run.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "atomic_file_write.h"
#include "coupon_pack.h"
#include "file_queries.h"
#include "message_box_codes.h"
#include "pdf.h"

namespace {

constexpr const char* kProblem = "Problem encountered...";
constexpr const char* kNote = "Please note...";

void Remove(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

CouponMessage Stop(std::string text) { return {kProblem, std::move(text), mb::Ok | mb::IconExclamation}; }

CouponMessage PackMissing(const CouponRunPaths& paths) {
  return Stop("Unable to locate the " + paths.pack + " file for the Payment Coupons.\r\n\r\n" +
              "If this file is missing from your " + paths.programFolder +
              " program folder you will need to re-install Vantorel.");
}

CouponMessage PackUnreadable(const CouponRunPaths& paths) {
  return Stop("Unable to open the " + paths.pack + " file for the Payment Coupons.\r\n\r\n" +
              "Please investigate and try again. (If the file is missing or corrupted you may need to "
              "re-install Vantorel.)");
}

// `error` is the errno the picture's file failed with, which the message names.
CouponMessage PictureNotCreated(int error) {
  return Stop("Unable to create a needed file for the Payment Coupons" + WriteErrorInBrackets(error) +
              ".\r\n\r\n"
              "Please investigate and try again. (Is your Radiro10 '\\Data' folder marked Read-Only?)");
}

// The book goes on without its background; the user learns why.
CouponMessage WithoutPicture(const CouponRunPaths& paths, bool compressed) {
  const std::string why = compressed ? " is stored compressed, which this version of Vantorel cannot unpack."
                                     : " is damaged and cannot be read.";
  return {kNote,
          "The background picture of the Payment Coupons in the " + paths.pack + " file" + why +
              "\r\n\r\nThe coupons are printed without it. Re-installing Vantorel restores the file.",
          mb::Ok | mb::IconInformation};
}

// A book the save could not write (`saved` false) names the system's reason;
// an older book stays whole in its place then.
CouponMessage NoBook(const std::string& pdf, bool saved) {
  const std::string what = saved ? "Unable to locate the file named " + pdf
                                 : "Unable to write the file named " + pdf + WriteErrorInBrackets(PdfLastSaveError());
  return {kNote, what + "\r\n\r\nPlease investigate and try again.", mb::Ok | mb::IconInformation};
}

}  // namespace

CouponRunPaths CouponPathsIn(const std::string& programFolder) {
  return {programFolder, programFolder + "/Vuruza.vnp", programFolder + "/Data/VN4up0.jpg",
          programFolder + "/~tmpCoupons.pdf"};
}

CouponRunResult RunCouponBook(const CouponBookInput& input, const CouponBookOptions& options,
                              const CouponRunPaths& paths, const CouponProgress& progress) {
  CouponRunResult result;
  if (!FileExists(paths.pack)) {
    result.stopped = true;
    result.messages.push_back(PackMissing(paths));
    return result;
  }
  const PackEntry entry = ReadFirstPackEntry(paths.pack);
  if (entry.status == PackStatus::CannotOpen) {
    Remove(paths.picture);
    result.stopped = true;
    result.messages.push_back(PackUnreadable(paths));
    return result;
  }
  // The writer reads the picture from a file. It is deleted after the save,
  // so it is a private scratch file that needs no syncing, and a second run
  // at the same time cannot swap it.
  std::string picture;
  if (entry.status == PackStatus::Ok) {
    if (const AtomicWriteOutcome made = WriteScratchFileBeside(paths.picture, entry.bytes, picture); !made.ok()) {
      result.stopped = true;
      result.messages.push_back(PictureNotCreated(made.error));
      return result;
    }
  } else {
    result.messages.push_back(WithoutPicture(paths, entry.status == PackStatus::Compressed));
  }

  if (!ComposeCouponBook(input, options, picture, progress))
    result.messages.push_back(WithoutPicture(paths, false));
  PdfSave(paths.pdf);
  // An old book the save could not replace is no book of this run.
  const int saveError = PdfLastErrorCode();
  const bool saved = saveError != 14 && saveError != 15;
  result.written = saved && FileExists(paths.pdf) == 1;
  if (!result.written) result.messages.push_back(NoBook(paths.pdf, saved));
  if (!picture.empty()) Remove(picture);
  return result;
}

CouponMessage CouponViewerMessage(const std::string& preferredViewer, const std::string& pdfPath) {
  const std::string viewer =
      preferredViewer.empty() ? "default PDF viewer..." : "preferred PDF viewer (" + preferredViewer + ")...";
  return {kNote,
          "Unable to open (or find) your " + viewer + "\r\n\r\n" + "You can manually open the Payment Coupon file:  " +
              pdfPath +
              " with any PDF viewer installed on your system (it will be kept until your next Payment Coupon "
              "file replaces it).",
          mb::Ok | mb::IconInformation};
}
