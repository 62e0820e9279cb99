#include "fiscal_year_days.h"
#include "form.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_terms.h"

void AddLoanFormItems(Form& form) {
  for (const FrequencyItem& item : FrequencyItems)
    form.AddItem(GadgetFrequency, item.text, item.periodsCode);
  for (int i = 0; i < static_cast<int>(InterestBasisItems.size()); ++i)
    form.AddItem(GadgetInterestBasis, InterestBasisItems[i], i);
  for (int i = 0; i < static_cast<int>(RateTypeItems.size()); ++i)
    form.AddItem(GadgetRateType, RateTypeItems[i], i);
  for (GadgetId list : {GadgetCalcIfZero, GadgetFixedPrincipal, GadgetFullPayLast, GadgetEqualize,
                        GadgetExtend})
    for (const char* item : YesNoItems) form.AddItem(list, item, 0);
  AddFiscalYearEndItems(form);
}
