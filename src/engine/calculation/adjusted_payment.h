#pragma once
// The level payment a loan's payment is recalculated to, at a variable rate's
// adjustment as in a build: the balance spread over the payments left in the
// term at the new rate, as the loan's basis and frequency compute it.
class Form;

// The payments left in the term from the one after the k-th on, a real
// number: 0 or less when none is left. `periodsCode` is the frequency's.
double PaymentsLeftAfter(const Form& form, int periodsCode, int k);

// What a payment is at a rate and balance of the loan's (annual `rate` a
// fraction, `periodicRate` the period's, `periodsCode` the frequency's).
struct LevelPaymentTerms {
  double balance = 0;
  double rate = 0;
  double periodicRate = 0;
  int periodsCode = 12;
  bool exactDays = false;
};

// The level payment, unrounded, that repays the balance over `remaining`
// payments (PaymentsLeftAfter the k-th) at a rate above 0.
double LevelPaymentOver(const Form& form, const LevelPaymentTerms& terms, double remaining, int k);
