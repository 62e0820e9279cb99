#pragma once
// The program-wide values the engine works on. The form is the master copy of
// the loan terms; these values are refilled from it at every calculation and
// after a data file is loaded, and the builder, the editing commands and the
// reports read and update them. All of them belong to the loan on screen: a
// new loan starts from a default EngineState, so nothing of one loan reaches
// the next.
#include <array>
#include <cstdint>
#include <string>

#include "date64.h"
#include "schedule_grid.h"

struct EngineState {
  int PeriodsPerYear = 12;  // PeriodsCode of the frequency (260 and 520 kept until a build)
  int DateStepUnit = 1;     // AddToDate unit and amount of one period
  int DateStepAmount = 1;
  // Weeks for weekly-type frequencies; total months after AcceptLoanInput and
  // the number of payments after ReadLoanInput for month-based ones.
  int PaymentCount = 0;
  int OriginalTerm = 0;  // payments of the computed schedule before inserted payments
  int InterestFreeCount = 0;
  int InterestOnlyCount = 0;  // 0 whenever InterestFreeCount is above 0
  int OddDays = 0;            // 0 on the exact-day bases
  bool ExactDays = false;     // 365/365 or 365/360
  bool FixedPrincipal = false;
  bool FullPayLast = false;
  bool PrintPaymentNumbers = false;
  double Principal = 0;  // the loan amount; the balance while a schedule is built
  double AnnualRate = 0;  // a fraction
  double PeriodicRate = 0;
  double PeriodicPayment = 0;  // without escrows
  double FixedPrincipalAmount = 0;
  Date64 WorkDate = Date64Invalid;  // first payment date, then the current schedule date
  int64_t WorkMonth = 0;            // month of the schedule date before the last step
  int DueDay = 0;                   // day of month of the first payment date
  std::array<double, 2> PaymentEscrow{};  // insurance plus tax, other
  // Semi-monthly pair number, its two due days, and which of them the current
  // schedule date falls on (1 or 2).
  std::array<int16_t, 4> SemiMonthlyDays{};
  double FirstPeriodInterest = 0;  // interest of the row being built
  std::string FirstRateAdjustText;
  // Variable-rate options as texts: years and months to the first adjustment,
  // years and months between adjustments, cap rate and largest change per
  // adjustment in percent, worst-case projection flag "1".
  std::array<std::string, 7> VarRateOpts{"0", "0", "0", "0", "0", "0", "0"};
  AmortizationGrid ScheduleGrid;
  // The first-payment and odd-days fields as the schedule on screen started
  // from: left by the last calculation, or as the loan was opened with its
  // saved schedule; "" without a schedule. An edit of the first payment is
  // measured against them, and Reset puts them back.
  std::string CalcFirstPaymentText;
  std::string CalcOddDaysText;
};

// Flags and values the engine shares with the shell and its handlers.
struct ProgramState {
  bool SuppressEvents = false;   // the program itself is changing controls
  bool IgnoreLostFocus = false;  // the next lost focus comes from our own message box
  bool GridModified = false;     // the schedule holds manual changes
  bool SaveModifiedSchedule = false;
  int LastFocusGadget = 0;   // 0 or -1 when none
  std::string ProgramFolder;  // without a trailing "/"; empty in tests and tools
};
