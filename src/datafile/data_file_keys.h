#pragma once
// The loan data file (.vnx, format version 10): its sections and every key
// they hold, each with the form its value is written in. The main program
// reads and writes this format and the converter writes it from older files;
// every one of them names a section or a key only through this table, so no
// reader or writer can spell one its own way.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Files whose version key reads below this are refused.
inline constexpr int DataFileFormatVersion = 10;

// How a key's value is written.
enum class DataFileEncoding {
  Text,         // the text, trimmed
  Cents,        // an amount as a whole number of hundredths: 1,234.56 is "123456"
  Rate,         // a percentage as a whole number of ten-thousandths: 7.25 is "72500"
  StorageDate,  // "%yyyy-%mm-%dd"; empty for no date
  State,        // a list's item index or a box's state ("0" off, "1" on), in decimal
  WholeNumber,  // a count, a term or an index, in decimal
  Version,      // the writer's version: its first two fields and a third above 0 ("10.9", "10.9.2")
  Comment,      // a comment line's trimmed text (one blank for none) and its bold flag, "0" or "1"
  HeaderLine,   // a header-text line: its text and its font, size and style fields joined by "~"
  RowRecord,    // a saved schedule row: ten fields joined by "|"
};

// The whole number of 10^-n units a Cents or Rate value holds; 0 for the others.
constexpr int StoredDecimals(DataFileEncoding encoding) {
  return encoding == DataFileEncoding::Cents ? 2 : encoding == DataFileEncoding::Rate ? 4 : 0;
}

struct DataFileKey {
  const char* section;
  const char* name;
  DataFileEncoding encoding;
};

namespace datafile {

// In the order every new file lists them.
inline constexpr const char* VersionSection = "version";
inline constexpr const char* InputSection = "input";
inline constexpr const char* ReportSection = "report";
inline constexpr const char* CommentsSection = "comments";
inline constexpr const char* CouponsSection = "coupons";
inline constexpr const char* HeaderSection = "header";
inline constexpr const char* GridSection = "grid";
inline constexpr std::array<const char*, 7> Sections{
    VersionSection, InputSection, ReportSection, CommentsSection, CouponsSection, HeaderSection, GridSection};

inline constexpr DataFileKey FileVersion{VersionSection, "ver", DataFileEncoding::Version};

// The loan's terms.
inline constexpr DataFileKey LoanName{InputSection, "name", DataFileEncoding::Text};
inline constexpr DataFileKey LoanAmount{InputSection, "prin", DataFileEncoding::Cents};
inline constexpr DataFileKey InterestRate{InputSection, "lnrt", DataFileEncoding::Rate};
inline constexpr DataFileKey InterestBasis{InputSection, "calc", DataFileEncoding::State};
inline constexpr DataFileKey RateType{InputSection, "fixvar", DataFileEncoding::State};
inline constexpr DataFileKey ContractDate{InputSection, "lndt", DataFileEncoding::StorageDate};
inline constexpr DataFileKey Frequency{InputSection, "freq", DataFileEncoding::State};
// Whole weeks for the weekly kinds of frequency, otherwise whole months.
inline constexpr DataFileKey Term{InputSection, "term", DataFileEncoding::WholeNumber};
// The semi-monthly day pair: 1 1st/16th, 2 5th/20th, 3 10th/25th, 4 15th/30th.
inline constexpr DataFileKey SemiMonthlyDays{InputSection, "smdt", DataFileEncoding::WholeNumber};
inline constexpr DataFileKey PeriodicPayment{InputSection, "ppmt", DataFileEncoding::Cents};
inline constexpr DataFileKey CalcIfZero{InputSection, "clcpmt", DataFileEncoding::State};
inline constexpr DataFileKey FirstPaymentDate{InputSection, "pmt1", DataFileEncoding::StorageDate};
// Blank for none, as a converted file may hold it.
inline constexpr DataFileKey OddDays{InputSection, "oddy", DataFileEncoding::WholeNumber};
inline constexpr DataFileKey FixedPrincipal{InputSection, "fixd", DataFileEncoding::State};
inline constexpr DataFileKey FullPayLast{InputSection, "bldu", DataFileEncoding::State};
inline constexpr DataFileKey InsuranceEscrow{InputSection, "insesc", DataFileEncoding::Cents};
inline constexpr DataFileKey TaxEscrow{InputSection, "taxesc", DataFileEncoding::Cents};
inline constexpr DataFileKey OtherPayment{InputSection, "othesc", DataFileEncoding::Cents};
inline constexpr DataFileKey InterestFreeCount{InputSection, "noint", DataFileEncoding::WholeNumber};
inline constexpr DataFileKey Equalize{InputSection, "eqpmt", DataFileEncoding::State};
inline constexpr DataFileKey InterestOnlyCount{InputSection, "intonly", DataFileEncoding::WholeNumber};
inline constexpr DataFileKey Extend{InputSection, "xtnd", DataFileEncoding::State};
// The variable-rate options: the first adjustment after years and months, the
// adjustment interval in years and months, the cap rate, the largest change per
// adjustment, and the worst-case projection flag.
inline constexpr std::array<DataFileKey, 7> VariableRateOptions{{
    {InputSection, "vrt0", DataFileEncoding::WholeNumber},
    {InputSection, "vrt1", DataFileEncoding::WholeNumber},
    {InputSection, "vrt2", DataFileEncoding::WholeNumber},
    {InputSection, "vrt3", DataFileEncoding::WholeNumber},
    {InputSection, "vrt4", DataFileEncoding::Rate},
    {InputSection, "vrt5", DataFileEncoding::Rate},
    {InputSection, "vrt6", DataFileEncoding::State},
}};

// The report options. The style is 0 columnar, 1 plain grid, 2 fancy grid, 3 summary only.
inline constexpr DataFileKey ReportStyle{ReportSection, "styl", DataFileEncoding::State};
inline constexpr DataFileKey PrintNumbers{ReportSection, "pmt#", DataFileEncoding::State};
inline constexpr DataFileKey AnnualTotals{ReportSection, "ytot", DataFileEncoding::State};
// 0 calendar year, 1 fiscal year.
inline constexpr DataFileKey YearType{ReportSection, "ytot0", DataFileEncoding::State};
inline constexpr DataFileKey FiscalMonth{ReportSection, "ytot1", DataFileEncoding::State};
inline constexpr DataFileKey FiscalDay{ReportSection, "ytot2", DataFileEncoding::State};

inline constexpr DataFileKey CommentsOnSchedule{CommentsSection, "cmt0", DataFileEncoding::State};
inline constexpr DataFileKey CommentsOnSummary{CommentsSection, "cmt1", DataFileEncoding::State};
inline constexpr std::array<DataFileKey, 5> CommentLines{{
    {CommentsSection, "cmnt0", DataFileEncoding::Comment},
    {CommentsSection, "cmnt1", DataFileEncoding::Comment},
    {CommentsSection, "cmnt2", DataFileEncoding::Comment},
    {CommentsSection, "cmnt3", DataFileEncoding::Comment},
    {CommentsSection, "cmnt4", DataFileEncoding::Comment},
}};

// The borrower's name, two address lines, city and account number.
inline constexpr std::array<DataFileKey, 5> BorrowerLines{{
    {CouponsSection, "bor0", DataFileEncoding::Text},
    {CouponsSection, "bor1", DataFileEncoding::Text},
    {CouponsSection, "bor2", DataFileEncoding::Text},
    {CouponsSection, "bor3", DataFileEncoding::Text},
    {CouponsSection, "bor4", DataFileEncoding::Text},
}};
inline constexpr DataFileKey LateFee{CouponsSection, "lf0", DataFileEncoding::State};
inline constexpr DataFileKey LateFeeDays{CouponsSection, "lf1", DataFileEncoding::WholeNumber};
inline constexpr DataFileKey LateFeeAmount{CouponsSection, "lf2", DataFileEncoding::Cents};
inline constexpr DataFileKey LateFeePercent{CouponsSection, "lf3", DataFileEncoding::Rate};

// "-99" no header, "0" the default header, "1" the custom header of h1 to h4.
inline constexpr DataFileKey HeaderChoice{HeaderSection, "hdr", DataFileEncoding::State};
inline constexpr std::array<DataFileKey, 4> HeaderLines{{
    {HeaderSection, "h1", DataFileEncoding::HeaderLine},
    {HeaderSection, "h2", DataFileEncoding::HeaderLine},
    {HeaderSection, "h3", DataFileEncoding::HeaderLine},
    {HeaderSection, "h4", DataFileEncoding::HeaderLine},
}};

// Whether rows follow and the last row's number; after them one key a row,
// named by its number from "0" without leading zeros, holding the row's record.
inline constexpr DataFileKey RowsSaved{GridSection, "gsave", DataFileEncoding::State};
inline constexpr DataFileKey LastRow{GridSection, "totp", DataFileEncoding::WholeNumber};
// The first payment date the saved rows were calculated from, whose day the
// recalculation of later rows keeps their due dates on, where it differs
// from the first payment date of the loan's terms (a first payment moved in
// the schedule moves that one); no key when the two are one.
inline constexpr DataFileKey CalculatedFirstPayment{GridSection, "calcpmt1", DataFileEncoding::StorageDate};
inline constexpr DataFileEncoding ScheduleRowEncoding = DataFileEncoding::RowRecord;
// What the user recorded of a saved row's payment, beside its record: one key
// a row that holds such a record, named by a prefix and the row's number (as
// the row's own key names it), holding whole hundredths (Cents, never below
// 0). "rcvd": the amount received for an interest-only payment, its
// difference to the interest going to the principal; "ipd": the interest paid
// with a payment that left the rest of its interest unpaid.
inline constexpr const char* ReceivedKeyPrefix = "rcvd";
inline constexpr const char* InterestPaidKeyPrefix = "ipd";
// The due date a saved row's interest runs to, beside a record whose date is
// the one its payment was received on (StorageDate): one key a row that
// holds another due date, named by this prefix and the row's number.
inline constexpr const char* DueDateKeyPrefix = "due";

}  // namespace datafile

// Every named key of the format, section by section, each section's keys in
// the order the main program writes them.
inline constexpr std::array DataFileKeys{
    datafile::FileVersion,
    datafile::LoanName, datafile::LoanAmount, datafile::InterestRate, datafile::InterestBasis,
    datafile::RateType, datafile::ContractDate, datafile::Frequency, datafile::Term,
    datafile::SemiMonthlyDays, datafile::PeriodicPayment, datafile::CalcIfZero,
    datafile::FirstPaymentDate, datafile::OddDays, datafile::FixedPrincipal, datafile::FullPayLast,
    datafile::InsuranceEscrow, datafile::TaxEscrow, datafile::OtherPayment,
    datafile::InterestFreeCount, datafile::Equalize, datafile::InterestOnlyCount, datafile::Extend,
    datafile::VariableRateOptions[0], datafile::VariableRateOptions[1],
    datafile::VariableRateOptions[2], datafile::VariableRateOptions[3],
    datafile::VariableRateOptions[4], datafile::VariableRateOptions[5],
    datafile::VariableRateOptions[6],
    datafile::ReportStyle, datafile::PrintNumbers, datafile::AnnualTotals, datafile::YearType,
    datafile::FiscalMonth, datafile::FiscalDay,
    datafile::CommentsOnSchedule, datafile::CommentsOnSummary, datafile::CommentLines[0],
    datafile::CommentLines[1], datafile::CommentLines[2], datafile::CommentLines[3],
    datafile::CommentLines[4],
    datafile::BorrowerLines[0], datafile::BorrowerLines[1], datafile::BorrowerLines[2],
    datafile::BorrowerLines[3], datafile::BorrowerLines[4], datafile::LateFee,
    datafile::LateFeeDays, datafile::LateFeeAmount, datafile::LateFeePercent,
    datafile::HeaderChoice, datafile::HeaderLines[0], datafile::HeaderLines[1],
    datafile::HeaderLines[2], datafile::HeaderLines[3],
    datafile::RowsSaved, datafile::CalculatedFirstPayment, datafile::LastRow};

// Where the key stands in DataFileKeys; DataFileKeys.size() for a key the
// table does not hold. Writers list a new file's keys in this order.
size_t DataFileKeyOrder(const DataFileKey& key);

// The frame every data file starts from before any key is set: two comment
// lines, then `notes` (whole comment lines, each ending in CR LF), then each
// section set off by a line holding one blank. CR LF line ends.
std::string DataFileSkeleton(std::string_view notes = "");
