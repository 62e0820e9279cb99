#pragma once
// From the loan terms on the form to the amortization schedule: validation,
// derivation of a missing payment or term, and the schedule build.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "date64.h"
#include "engine_state.h"
#include "form.h"
#include "ids.h"
#include "ui.h"

class LoanEngine {
 public:
  LoanEngine(Form& form, Ui& ui, ProgramState& program) : form_(form), ui_(ui), program_(program) {}

  EngineState state;
  // Run once at the end of every build so the shell can enable the commands
  // that need a schedule.
  std::function<void()> updateCommandStates;

  // "Calc Schedule": checks the form in a fixed order, derives what is missing,
  // and builds the schedule. 1 when built, with the first-payment and odd-days
  // fields kept as CalcFirstPaymentText and CalcOddDaysText; 0 when a check or
  // the user stopped it (the focus is then on the field to correct, and the
  // payment and term fields hold what the user entered, not what was derived
  // on the way; corrections the user was told of or agreed to stay).
  int AcceptLoanInput();
  // Fills ScheduleGrid and the schedule list from the engine state as
  // AcceptLoanInput leaves it; returns the number of list rows. 0 when it
  // stopped because an amount would leave the range a schedule holds or a due
  // date the dates we can hold: the user was told, no schedule is left, and
  // the focus is on the field to correct.
  int BuildSchedule();
  // Refills the engine state from the form after a data file with its saved
  // schedule was read into it: the values a calculation would set from the
  // form, and the texts of the last calculation as the loan was opened. A
  // payment of 0 that is to be calculated shows the payment a calculation of
  // the terms gives, beside the saved rows that pay it. Always 0.
  int ReadLoanInput();
  // The saved rows were calculated from the first payment `calculatedFirst`
  // (a date text), whose day stays the loan's due day after the first payment
  // moved: kept as CalcFirstPaymentText, with the due day and the first rate
  // adjustment of a variable rate following it.
  void KeepCalculatedFirstPayment(const std::string& calculatedFirst);
  // Takes the semi-monthly due-day pair from the selected frequency item.
  void SetSemiMonthlyDays();
  // "+"/"-" (43, 107 / 45, 109) in a date field: one day later or earlier. Always 0.
  int StepDateField(int keyCode);
  // The payment that keeps the term when the schedule starts with interest-free
  // payments, when the user accepts it; -99 otherwise.
  double EqualizedPaymentPrompt(double annualRate, int paymentCount, bool canadian);
  // After a rate change at payment k (from 1): the payment for the rest of the
  // term from the balance in Principal; unchanged when no payment is left
  // after the k-th. Always 0.
  int CalcPeriodicPayment(int k);

 private:
  // The checks, derivations and build of AcceptLoanInput.
  int CheckDeriveAndBuild();
  // Message boxes of AcceptLoanInput. A stop leaves the focus on `field`, and
  // the fields a derivation wrote as the user left them.
  int Show(const std::string& text, const std::string& title, int flags, bool lowered);
  void Resume(bool raise);
  int Stop(GadgetId field, bool activate = true);
  int StopWith(GadgetId field, const std::string& text, const std::string& title, int flags,
               bool lowered, bool activate = true);

  bool CheckTermHasPayments(int periodsCode);
  bool DeriveFixedPrincipalTerm(int periodsCode);
  bool DerivePayment(int periodsCode, bool canadian);
  // The payment field at 0 with "Calc pymt if zero?" Yes: the payment
  // DerivePayment gives for the terms on the form, without a word. Only the
  // field and PeriodicPayment change.
  void ShowDerivedPayment();
  bool ConfirmPayoffTime(int periodsCode, bool canadian);
  bool CorrectSemiMonthlyDate();
  void ShowPayment(double payment);
  void ShowTermMonths(int months);
  // The payment and term fields, which the derivations write, as the user
  // left them; a stop puts them back. Empty outside a calculation.
  void KeepEnteredTexts();
  void PutBackEnteredTexts();
  double TermInPeriods(int periodsCode) const;

  void AdvanceDueDate();
  // The first-payment and odd-days fields as the schedule on screen starts
  // from, kept as CalcFirstPaymentText and CalcOddDaysText.
  void KeepScheduleStartTexts();
  // The first rate adjustment of a variable-rate loan: the contract date moved
  // onto DueDay plus the months to the first adjustment in VarRateOpts, beyond
  // any term without them. Sets FirstRateAdjustText to its date text (to
  // "{...not furnished...}" without months; to "" and 0 for a fixed rate).
  Date64 SetFirstRateAdjustment();
  void SetPeriodicRateForRate(bool canadian);

  Form& form_;
  Ui& ui_;
  ProgramState& program_;
  std::vector<std::pair<GadgetId, std::string>> enteredTexts_;
};

// Fills the lists of the loan form with their items and item data.
void AddLoanFormItems(Form& form);
