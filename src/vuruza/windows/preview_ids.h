#pragma once
// Control numbers of the report preview window (WindowReportPreview).
enum PreviewGadgetId : int {
  GadgetPreviewShading = 794,
  GadgetPreviewHideEscrow = 795,
  GadgetPreviewStyle = 798,
  GadgetPreviewBrowser = 799,
};
