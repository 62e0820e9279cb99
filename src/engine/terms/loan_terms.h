#pragma once
// The vocabulary of a loan's terms: payment frequencies and their period codes,
// interest bases, rate types, term limits, the number of payments of a term and
// the date step of one period.
#include <array>
#include <string>

enum PaymentFrequency : int {
  FreqAnnual = 0,
  FreqBiWeekly = 1,
  FreqMonthly = 2,
  FreqQuarterly = 3,
  FreqSemiAnnual = 4,
  FreqSemiMonthly1st16th = 5,
  FreqSemiMonthly5th20th = 6,
  FreqSemiMonthly10th25th = 7,
  FreqSemiMonthly15th30th = 8,
  FreqWeekly = 9,
  FreqCanadianSeparator = 10,
  FreqAnnualCdn = 11,
  FreqSemiAnnualCdn = 12,
  FreqMonthlyCdn = 13,
  FreqBiWeeklyCdn = 14,
  FreqWeeklyCdn = 15,
  FreqAccelBiWeeklyCdn = 16,
  FreqAccelWeeklyCdn = 17,
};

enum InterestBasis : int { Basis360x360 = 0, Basis365x365 = 1, Basis365x360 = 2 };
enum RateType : int { RateFixed = 0, RateVariable = 1 };

struct FrequencyItem {
  const char* text;
  int periodsCode;  // item data of the frequency list
};

inline constexpr std::array<FrequencyItem, 18> FrequencyItems{{
    {"Annual", 1},
    {"Bi-Weekly", 26},
    {"Monthly", 12},
    {"Quarterly", 4},
    {"Semi-Annual", 2},
    {"Semi-Mthly (1st/16th)", 24},
    {"Semi-Mthly (5th/20th)", 24},
    {"Semi-Mthly (10th/25th)", 24},
    {"Semi-Mthly (15th/30th)", 24},
    {"Weekly", 52},
    {"-- Canadian Mortgages --", 99},
    {"Annual (CDN)", 1},
    {"Semi-Annual (CDN)", 2},
    {"Monthly (CDN)", 12},
    {"Bi-Weekly (CDN)", 26},
    {"Weekly (CDN)", 52},
    {"Accel. Bi-Wkly (CDN)", 260},
    {"Accel. Weekly (CDN)", 520},
}};

inline constexpr std::array<const char*, 3> InterestBasisItems{
    "360/360 (Equal 30 day mos)", "365/365 (Exact # of days)", "365/360 (Exact # of days)"};
inline constexpr std::array<const char*, 2> RateTypeItems{"Fixed Rate", "Variable Rate"};
inline constexpr std::array<const char*, 2> YesNoItems{"No", "Yes"};

inline constexpr int MaxTermMonths = 600;
inline constexpr int MaxTermWeeks = 2600;

// The semi-monthly due-day pairs 1 to 4 (index 0 unused) and their names in messages.
inline constexpr std::array<std::array<int, 2>, 5> SemiMonthlyPairs{
    {{0, 0}, {1, 16}, {5, 20}, {10, 25}, {15, 30}}};
inline constexpr std::array<const char*, 5> SemiMonthlyLabels{
    "", "1st & 16th", "5th & 20th", "10th & 25th", "15th & 30th"};

constexpr bool IsCanadian(int frequencyIndex) { return frequencyIndex > 9; }
// The PeriodsCode of a frequency item; 0 for an index outside the list.
constexpr int PeriodsCodeOf(int frequencyIndex) {
  return frequencyIndex >= 0 && frequencyIndex < static_cast<int>(FrequencyItems.size())
             ? FrequencyItems[frequencyIndex].periodsCode
             : 0;
}
// Codes 26, 52, 260 and 520 take the term in weeks.
constexpr bool IsWeeklyType(int periodsCode) { return periodsCode > 24; }
// The accelerated codes 260 and 520 stand for 26 and 52 payments a year.
constexpr int PaymentsPerYear(int periodsCode) {
  return periodsCode > 52 ? periodsCode / 10 : periodsCode;
}
constexpr bool IsBiWeeklyCode(int periodsCode) { return periodsCode == 26 || periodsCode == 260; }

// "Monthly", "Bi-Weekly", ... or "Unknown".
std::string FrequencyName(int periodsCode);

// Payments in a term: `term` is the total months for month-based codes and the
// weeks for weekly-type ones.
int NumberOfPayments(int periodsCode, int term);

struct DateStep {
  int unit;  // AddToDate unit: 1 months, 2 weeks, 3 days
  int amount;
};
DateStep DateStepOf(int periodsCode);
