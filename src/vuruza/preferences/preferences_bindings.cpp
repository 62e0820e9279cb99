#include "preferences_bindings.h"

#include <iterator>

#include "binding_table.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "ids.h"
#include "preference_handlers.h"
#include "preferences_window.h"

namespace {

#define HANDLER BINDING_HANDLER

const BindingRow kPrefsRows[] = {
    {HANDLER(OnPrefsTreeChanged), 576, 576, "FS"},
    {HANDLER(OnTooltipsToggled), 594, 594, "FBC"},
    {HANDLER(OnGridFontChanged), 596, 596, "FSCL"},
    {HANDLER(OnZideriNameEvent), 600, 601, "FCLR"},
    {HANDLER(OnDataPathEvent), 606, 606, "FC"},
    {HANDLER(OnDefaultRateEvent), 612, 612, "FCLR"},
    {HANDLER(OnCanadianOption), 613, 614, "FBCK"},
    {HANDLER(OnFrequencyChanged), 615, 616, "FSCL"},
    {HANDLER(OnAccrualOption), 619, 621, "FCKL"},
    {HANDLER(OnPaymentOptionToggled), 622, 623, "FBC"},
    {HANDLER(OnReportFormatOption), 634, 635, "FBCK"},
    {HANDLER(OnSelectReportFont), 636, 636, "FBC"},
    {HANDLER(OnPdfFontChanged), 637, 639, "FCL"},
    {HANDLER(OnReportStyleOption), 643, 645, "FBCK"},
    {HANDLER(OnStyleSampleClicked), 646, 648, "FBC"},
    {HANDLER(OnUseColorToggled), 653, 653, "FBC"},
    {HANDLER(OnRowColorOption), 654, 656, "FBCK"},
    {HANDLER(OnRowColorSample), 657, 657, "F"},
    {HANDLER(OnEditHeaderOrComments), 664, 665, "FBC"},
    {HANDLER(OnCommentOptionToggled), 661, 663, "FBC"},
    {HANDLER(OnNameFooterToggled), 669, 669, "FBC"},
    {HANDLER(OnPaymentNumberToggled), 670, 670, "FBC"},
    {HANDLER(OnAnnualTotalsToggled), 671, 671, "FBC"},
    {HANDLER(OnYearTypeOption), 673, 674, "FBCK"},
    {HANDLER(OnFiscalYearEndChanged), 675, 676, "FSCL"},
    {HANDLER(OnHideEscrowToggled), 672, 672, "FBC"},
    {HANDLER(OnLateFeeToggled), 686, 686, "FBC"},
    {HANDLER(OnLateFeeEntry), 687, 689, "FCLR"},
    {HANDLER(OnModifyCouponLayout), 690, 690, "FBC"},
    {HANDLER(OnPdfViewerOption), 695, 696, "FBCK"},
    {HANDLER(OnBrowsePdfViewer), 699, 699, "FBC"},
    {HANDLER(OnPrefsSave), 701, 701, "FBC"},
    {HANDLER(OnPrefsReset), 702, 702, "FBC"},
    {HANDLER(OnPrefsHelp), 704, 704, "FBC"},
    {HANDLER(OnPrefsCancel), 703, 703, "FBC"},
};

#undef HANDLER

}  // namespace

void BindPreferencesHandlers() { BindRows(kPrefsRows, std::size(kPrefsRows)); }
