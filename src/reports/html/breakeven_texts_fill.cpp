#include "breakeven_texts_fill.h"

#include "ids.h"

BreakevenTexts FillBreakevenTexts(Form& form, const std::string& name) {
  BreakevenTexts texts;
  texts.name = name;
  texts.step1 = form.Text(GadgetBreakevenStep1);
  texts.step2 = form.Text(GadgetBreakevenStep2);
  for (int k = 0; k < 7; ++k) {
    texts.labels[k] = form.Text(BreakevenLabelOf(k));
    texts.values[k] = form.Text(static_cast<GadgetId>(GadgetBreakevenCost1 + k));
  }
  texts.total = form.Text(GadgetBreakevenTotal);
  texts.savings = form.Text(GadgetBreakevenSavings);
  texts.months = form.Text(GadgetBreakevenMonths);
  return texts;
}
