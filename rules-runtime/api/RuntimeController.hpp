// The value and test API through which the generated rules see the data of
// one validation run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/values/Comparisons.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumsTeil.hpp"
#include "rules-runtime/values/ValidationResult.hpp"
#include "rules-runtime/values/ZYMDate.hpp"
#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {

class FieldRecordIndex;
class FieldSelection;
struct FieldRecord;
class FieldSelector;
class IErgebnis;
class IFormatDefinition;
class IMetaDataValidierung;
class IterationState;
class RtInternalIdentifier;
class RepetitionNotUniqueErrorCache;
class RepetitionSpace;
class RuntimeDataStore;
class ZYMValue;
struct Kontrolldaten;

namespace detail {
class ResolvedOccurrence;
struct RowKey;
}  // namespace detail

// The status of one field or group occurrence, on which every test and value
// getter rests.
namespace occurrenceStatus {
inline constexpr int FILLED = 0;         // the store holds a value for it
inline constexpr int EMPTY = 1;          // evaluable, no value
inline constexpr int NOT_EVALUABLE = 2;  // rejected by the formal check, or resting on a rejected value
}  // namespace occurrenceStatus

// One thread at a time, const operations included (they resolve into one
// reused identifier): one controller serves one run, on the run's thread.
// The run's view of the data for the generated rules ("Laufzeit-Controller").
// Rules ask three-valued tests over the occurrences that their field
// selectors name in the current IterationState, read single values as
// ZYMString, ZYMRationalNumber, ZYMDate or ZYMDateRange, compare them and use
// a few run operations. It owns none of the objects it points to; all of them
// outlive it. Its operations only read the store and the model.
//
// Error channels: missing or rejected data never throws; it shows in the
// ValidationResult (2 false, 1 undetermined) or in the status flags of the
// values. Exceptions mean a fault of the calling code or of the stored data
// (an operator code a comparison does not allow, a selector that spans
// several occurrences where one is needed, a stored number text that does
// not parse); they reach the calling rule, whose handler reports them as a
// finding of the rule.
//
// The operations that generated rules call with a leading result slot (and a
// comparison operator by pointer) have a second form that writes its result
// to the slot and returns it; the operator pointer must not be null.
class RuntimeController {
 public:
  using TimeValue = ValidationLogger::TimeValue;

  // Stores the pointers and copies the reference time ("pruefzeitpunkt") of
  // kontrolldaten, which must outlive the controller like the others.
  RuntimeController(IErgebnis* result, RuntimeDataStore* store, ValidationLogger* logger,
                    const Kontrolldaten& kontrolldaten, IMetaDataValidierung* model);
  RuntimeController(const RuntimeController&) = delete;
  RuntimeController& operator=(const RuntimeController&) = delete;
  virtual ~RuntimeController() = default;

  // Called when a rule cannot be evaluated, with the reason.
  virtual void ruleNotEvaluated(const std::string& reason) const = 0;

  // ---- Occurrence tests -------------------------------------------------
  // Over the occurrences that selectors name in state, in selector order,
  // each returning at the first occurrence that decides it. A repeatable
  // selector is walked over its occurrences; a selector with a filter makes
  // a positive answer undetermined.

  // 0 when every occurrence is filled (an empty list included); 2 otherwise.
  ValidationResult allFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 0 when some occurrence is filled; 2 otherwise (an empty list included).
  ValidationResult anyFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 1 (never 0) when no occurrence is filled or not evaluable (an empty list
  // included); 2 otherwise. A group above a rejected value is not evaluable.
  ValidationResult allEmpty(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 1 when some occurrence is empty; 2 otherwise.
  ValidationResult anyEmpty(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 1 when some occurrence is filled and some is empty; 2 otherwise.
  ValidationResult partlyFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 0 (1 through a filter) when at least two occurrences are filled; else 2.
  ValidationResult atLeastTwoFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 1 when allEmpty does not answer 2, else atLeastTwoFilled.
  ValidationResult notExactlyOneFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;

  ValidationResult allFilled(ValidationResult& slot, const IterationState& state,
                             const std::vector<FieldSelector>& selectors) const;
  ValidationResult anyFilled(ValidationResult& slot, const IterationState& state,
                             const std::vector<FieldSelector>& selectors) const;
  ValidationResult allEmpty(ValidationResult& slot, const IterationState& state,
                            const std::vector<FieldSelector>& selectors) const;
  ValidationResult anyEmpty(ValidationResult& slot, const IterationState& state,
                            const std::vector<FieldSelector>& selectors) const;
  ValidationResult partlyFilled(ValidationResult& slot, const IterationState& state,
                                const std::vector<FieldSelector>& selectors) const;

  // Whether the store records an occurrence of the top group name (without
  // '/'): repetition and usb both 0 (INDEX_ANY) ask for any; one of them 0
  // leaves it open. With both given, repetition may be INDEX_ITERATED or
  // INDEX_SEMANTIC, resolved in state and selector (INDEX_UNRESOLVED when no
  // repetition carries the value). 0 recorded, 2 not.
  ValidationResult groupExists(const IterationState& state, const FieldSelector& selector, const std::string& name,
                               int repetition, int usb) const;
  // The same with an empty state and a blank selector.
  ValidationResult groupExists(const std::string& name, int repetition, int usb) const;
  ValidationResult groupExists(ValidationResult& slot, const std::string& name, int repetition, int usb) const;
  // 1 when the group occurrence is not recorded and is evaluable; else 2.
  ValidationResult groupMissing(const IterationState& state, const FieldSelector& selector, const std::string& name,
                                int repetition, int usb) const;
  ValidationResult groupMissing(const FieldSelector& selector, const std::string& name, int repetition, int usb) const;

  // 0 when value has a value, is not flagged empty and is evaluable; else 2.
  static ValidationResult isFilledValue(const ZYMValue& value);
  // 2 when value has a value or is not evaluable; else 1 when flagged empty,
  // 0 when not.
  static ValidationResult isEmptyValue(const ZYMValue& value);

  // Whether the formal check left the occurrence usable; withAncestors also
  // rules out a group above a rejected value (only when the model's "Q77DV"
  // is true).
  bool isEvaluable(const RtInternalIdentifier& occurrence, bool withAncestors) const;
  // One of the occurrenceStatus codes.
  int occurrenceStatus(const RtInternalIdentifier& occurrence, bool withAncestors) const;
  // Lowers the upper bounds of the selection's space to what the store holds;
  // true when a bound was lowered.
  bool narrowToData(FieldSelection& selection) const;
  // True when no occurrence of the narrowed selections is filled.
  bool noneFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // False, after ruleNotEvaluated, while the store reports an invalid USB
  // index value; true otherwise.
  bool usbIndexFieldsValid() const;

  // ---- Values -----------------------------------------------------------
  // A selector names one occurrence: a repeatable one throws
  // std::invalid_argument "Internal error: the method must not be called for
  // repeatable templates!".

  // NOT_EVALUABLE, EMPTY (no value, or a stored ""), or the stored internal
  // text (after the value column's mapping) with clear flags.
  ZYMString getString(const IterationState& state, const FieldSelector& selector) const;
  ZYMString getString(const FieldSelector& selector, const IterationState& state) const;
  ZYMString getString(const RtInternalIdentifier& occurrence) const;
  ZYMString getString(ZYMString& slot, const IterationState& state, const FieldSelector& selector) const;
  // The stored text of an evaluable occurrence, else "".
  std::string getRawText(const RtInternalIdentifier& occurrence) const;
  // The number of getString under the field's format: 0 with notEvaluable
  // and noValue when not evaluable; 0 with mayBeGreater, noValue and (unless
  // the format forbids a minus sign) mayBeLess when empty. A stored text that
  // is no number throws the parser's std::runtime_error.
  ZYMRationalNumber getNumber(const IterationState& state, const FieldSelector& selector) const;
  ZYMRationalNumber getNumber(const RtInternalIdentifier& occurrence) const;
  ZYMRationalNumber getNumber(ZYMRationalNumber& slot, const IterationState& state,
                              const FieldSelector& selector) const;
  // The number of the stored text, without the evaluability test.
  ZYMRationalNumber getNumberUnchecked(const RtInternalIdentifier& occurrence) const;
  // The time point under the field's date format: no time point and clear
  // flags without a date format or for a text that does not parse; the
  // string's flags when empty or not evaluable; NOT_EVALUABLE for a year not
  // given ("0000"). Parse failures never throw.
  ZYMDate getDate(const IterationState& state, const FieldSelector& selector) const;
  ZYMDate getDate(const RtInternalIdentifier& occurrence) const;
  ZYMDate getDate(ZYMDate& slot, const IterationState& state, const FieldSelector& selector) const;
  // The range under the field's date-range format; INVALID without one, the
  // string's flags when empty or not evaluable. A bound that does not parse
  // throws std::invalid_argument (see datesAndFormatsToDateRange).
  ZYMDateRange getDateRange(const IterationState& state, const FieldSelector& selector) const;
  ZYMDateRange getDateRange(const RtInternalIdentifier& occurrence) const;
  // Code points of getString (bytes for text that is not valid UTF-8), with
  // notEvaluable and mayBeGreater (empty) taken from the string.
  ZYMRationalNumber getLength(const IterationState& state, const FieldSelector& selector) const;
  ZYMRationalNumber getLength(const RtInternalIdentifier& occurrence) const;
  ZYMRationalNumber getLength(ZYMRationalNumber& slot, const IterationState& state,
                              const FieldSelector& selector) const;
  // Code points start to end - 1 of getString, "" when the text is empty or
  // end lies beyond it; the string's flags either way. end below start gives
  // "".
  ZYMString substring(const RtInternalIdentifier& occurrence, int start, int end) const;
  // The number of substring when it holds only digits ("" is 0), else 0;
  // notEvaluable and mayBeGreater (empty) from the string.
  ZYMRationalNumber substringAsNumber(const RtInternalIdentifier& occurrence, int start, int end) const;
  static ZYMString makeString(std::string&& text);
  // The first index (the repetition of the top group) of a filled
  // occurrence; NOT_EVALUABLE otherwise.
  ZYMRationalNumber topRepetitionOf(const IterationState& state, const FieldSelector& selector) const;
  // The last index after the store resolved a key-based level; NOT_EVALUABLE
  // when no repetition carries the key.
  ZYMRationalNumber repetitionOf(const IterationState& state, const FieldSelector& selector) const;
  // First-level repetitions recorded for the group and Usb, mayBeGreater set.
  ZYMRationalNumber countGroupRepetitions(const std::string& name, int usb) const;
  // The store's number of Usb sheets, mayBeGreater set.
  ZYMRationalNumber usbCount() const;

  // ---- Counts -----------------------------------------------------------
  // Every selector is bound to the state and walked; a not evaluable
  // occurrence makes the count NOT_EVALUABLE.

  // Filled occurrences; mayBeGreater when fewer than the selections hold
  // combinations (both may-flags through a filter). An empty list gives 0
  // with clear flags.
  ZYMRationalNumber countFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMRationalNumber countFilled(ZYMRationalNumber& slot, const IterationState& state,
                                const std::vector<FieldSelector>& selectors) const;
  // Occurrences of the anchors that have a filled dependent occurrence.
  ZYMRationalNumber countFilledNested(const IterationState& state,
                                      const std::map<FieldSelector, std::vector<FieldSelector>>& anchors) const;
  // Filled occurrences whose text equals text byte for byte.
  ZYMRationalNumber countEqualText(const std::string& text, const IterationState& state,
                                   const std::vector<FieldSelector>& selectors) const;
  // Filled occurrences whose number equals number.
  ZYMRationalNumber countEqualNumber(const ZYMRationalNumber& number, const IterationState& state,
                                     const std::vector<FieldSelector>& selectors) const;
  // The highest last index of a filled occurrence.
  ZYMRationalNumber maxFilledRepetition(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // The sum of the products of the first and the last selection's
  // occurrences taken pairwise.
  ZYMRationalNumber sumOfProducts(const IterationState& state, const std::vector<FieldSelector>& selectors) const;

  // ---- Comparisons ------------------------------------------------------
  // op is a vergleichsoperator code. A code the comparison does not allow
  // throws the std::runtime_error of Comparisons.hpp.

  // The three-valued number comparison of Comparisons.hpp.
  static ValidationResult compareNumbers(const Vergleichsoperator& op, const ZYMRationalNumber& a,
                                         const ZYMRationalNumber& b);
  static ValidationResult compareNumbers(ValidationResult& slot, const Vergleichsoperator* op,
                                         const ZYMRationalNumber& a, const ZYMRationalNumber& b);
  // 2 when the time points fail the comparison (a missing one fails it) or
  // either date is not evaluable; else 1 when either is empty, 0 otherwise.
  // Codes 0 to 5 only.
  static ValidationResult compareDates(const Vergleichsoperator& op, const ZYMDate& a, const ZYMDate& b);
  static ValidationResult compareDates(ValidationResult& slot, const Vergleichsoperator* op, const ZYMDate& a,
                                       const ZYMDate& b);
  // As compareDates over both bounds; == and != only.
  static ValidationResult compareRanges(const Vergleichsoperator& op, const ZYMDateRange& a, const ZYMDateRange& b);
  // 0 when the byte-wise == or != holds (false for an empty text), else 2.
  static ValidationResult compareTexts(const Vergleichsoperator& op, const std::string& a, const std::string& b);
  // 2 when the ZYMString is flagged empty or not evaluable, else compareTexts.
  static ValidationResult compareTextWithString(const Vergleichsoperator& op, const std::string& a, const ZYMString& b);
  static ValidationResult compareStringValues(const Vergleichsoperator& op, const ZYMString& a, const ZYMString& b);
  static ValidationResult compareString(const Vergleichsoperator& op, const ZYMString& a, const std::string& b);
  static ValidationResult compareString(ValidationResult& slot, const Vergleichsoperator* op, const ZYMString& a,
                                        const std::string& b);
  // 2 for a string without text. Otherwise whether pattern (compiled once per
  // process) matches the whole text: with op MUST_NOT_MATCH 0 when it does
  // not, with any other code 0 when it does; else 2. A pattern that does not
  // compile throws std::runtime_error.
  static ValidationResult matchesPattern(const Vergleichsoperator& op, const ZYMString& text,
                                         const std::string& pattern);
  // The op of matchesPattern that asks for no match.
  static constexpr Vergleichsoperator MUST_NOT_MATCH = 12;

  // ---- Tests against a set ----------------------------------------------

  // 0 when the stored number equals an element that is evaluable and not
  // flagged empty; 2 otherwise and for an empty field.
  ValidationResult numberInSet(const IterationState& state, const FieldSelector& selector,
                               const std::set<ZYMRationalNumber>& set) const;
  // 2 for an empty field, a not evaluable element or an equal element; else
  // 1 when an element was flagged empty, 0 otherwise.
  ValidationResult numberNotInSet(const IterationState& state, const FieldSelector& selector,
                                  const std::set<ZYMRationalNumber>& set) const;
  // 0 when the set holds the text; 2 otherwise and for a field without text.
  ValidationResult stringInSet(const IterationState& state, const FieldSelector& selector,
                               const std::set<ZYMString>& set) const;
  // 2 when the set holds the text, for a field without text and at a not
  // evaluable element; 1 at an element flagged empty; else 0.
  ValidationResult stringNotInSet(const IterationState& state, const FieldSelector& selector,
                                  const std::set<ZYMString>& set) const;

  // 0 when the field's text is not among the values of its enumeration
  // under the category path of category's texts; 2 when it is, when the
  // field has no text and when an element of category is flagged or has no
  // text. The first selector names the field; an empty list throws
  // std::out_of_range, a field without text format std::invalid_argument.
  ValidationResult notInCategory(const IterationState& state, const std::vector<FieldSelector>& selectors,
                                 const std::vector<ZYMString>& category) const;
  // Whether a filled occurrence's stored text passes (isValidPredefined: 0)
  // or fails (isInvalidPredefined: 0) the verifier of the predefined type,
  // with the control data's tax-number master data; 2 otherwise and for an
  // occurrence that is not filled. A name that is no predefined type throws
  // std::runtime_error.
  ValidationResult isValidPredefined(const IterationState& state, const FieldSelector& selector,
                                     const std::string& typeName) const;
  ValidationResult isInvalidPredefined(const IterationState& state, const FieldSelector& selector,
                                       const std::string& typeName) const;

  // ---- Dates ------------------------------------------------------------

  // The date of the reference time at 00:00, flags clear.
  ZYMDate today() const;
  ZYMDate today(ZYMDate& slot) const;
  // The reference time with its time of day.
  ZYMDate now() const;
  // The start of the model's assessment period.
  ZYMDate periodStart() const;
  ZYMDate periodStart(ZYMDate& slot) const;

  // Components of a date: 0 without time point, NOT_EVALUABLE for a not
  // evaluable date, both may-flags when it is empty.
  static ZYMRationalNumber yearOf(const ZYMDate& date);
  static ZYMRationalNumber monthOf(const ZYMDate& date);
  static ZYMRationalNumber dayOf(const ZYMDate& date);
  static ZYMRationalNumber hourOf(const ZYMDate& date);
  static ZYMRationalNumber minuteOf(const ZYMDate& date);
  static ZYMRationalNumber secondOf(const ZYMDate& date);
  // 1 to 4 from monthOf, 0 without month; the flags of monthOf, noValue
  // clear.
  static ZYMRationalNumber quarterOf(const ZYMDate& date);
  static ZYMRationalNumber yearOf(ZYMRationalNumber& slot, const ZYMDate& date);
  static ZYMRationalNumber monthOf(ZYMRationalNumber& slot, const ZYMDate& date);
  static ZYMRationalNumber quarterOf(ZYMRationalNumber& slot, const ZYMDate& date);

  // The date plus count units (ZYMDate::plus).
  static ZYMDate addYears(const ZYMDate& date, const ZYMRationalNumber& count);
  static ZYMDate addMonths(const ZYMDate& date, const ZYMRationalNumber& count);
  static ZYMDate addDays(const ZYMDate& date, const ZYMRationalNumber& count);
  static ZYMDate addHours(const ZYMDate& date, const ZYMRationalNumber& count);
  static ZYMDate addMinutes(const ZYMDate& date, const ZYMRationalNumber& count);
  static ZYMDate addSeconds(const ZYMDate& date, const ZYMRationalNumber& count);
  // b minus a in whole units (dateDifference).
  static ZYMRationalNumber yearsBetween(const ZYMDate& a, const ZYMDate& b);
  static ZYMRationalNumber monthsBetween(const ZYMDate& a, const ZYMDate& b);
  static ZYMRationalNumber daysBetween(const ZYMDate& a, const ZYMDate& b);
  static ZYMRationalNumber hoursBetween(const ZYMDate& a, const ZYMDate& b);
  static ZYMRationalNumber minutesBetween(const ZYMDate& a, const ZYMDate& b);
  static ZYMRationalNumber secondsBetween(const ZYMDate& a, const ZYMDate& b);

  // The date at 00:00 / the time of day on 1 January 1970, with the date's
  // flags; a date without time point comes back unchanged.
  static ZYMDate dateOnly(const ZYMDate& date);
  static ZYMDate timeOnly(const ZYMDate& date);
  // The date of a at the time of day of b; NOT_EVALUABLE when either is.
  static ZYMDate dateWithTime(const ZYMDate& a, const ZYMDate& b);
  // Dates and times built from numbers: NOT_EVALUABLE when a number is not
  // evaluable; otherwise isEmpty when a number is flagged empty, and no time
  // point when a part is 0 or the parts form no date or time. A NaN part
  // throws DivisionByZero.
  static ZYMDate dateFromParts(const ZYMRationalNumber& day, const ZYMRationalNumber& month,
                               const ZYMRationalNumber& year);
  static ZYMDate dateFromCenturyParts(const ZYMRationalNumber& day, const ZYMRationalNumber& month,
                                      const ZYMRationalNumber& century, const ZYMRationalNumber& yearOfCentury);
  static ZYMDate timeFromParts(const ZYMRationalNumber& hour, const ZYMRationalNumber& minute,
                               const ZYMRationalNumber& second);

  // The lenient parse of text in pattern, a pattern without year taking the
  // model's period year; no time point for "" or a text that does not parse.
  // Flags clear.
  ZYMDate parseDate(const std::string& text, const std::string& pattern) const;
  // The occurrence's text in pattern with missing month and day completed to
  // the earliest (bound non-zero) or latest (bound 0) date; the string's
  // flags when empty or not evaluable; NOT_EVALUABLE for a year not given.
  ZYMDate parseDateWithBound(const RtInternalIdentifier& occurrence, int bound, const std::string& pattern) const;
  ZYMDate parseDateWithBound(const ZYMString& text, int bound, const std::string& pattern) const;

  // The range from the dates of two date fields: NOT_EVALUABLE or EMPTY when
  // either field is. Throws std::invalid_argument
  // "RuntimeController::constructDateRange(): formatDefStart" (or
  // "...formatDefEnd") when a filled field has no date format.
  ZYMDateRange constructDateRange(const IterationState& state, const FieldSelector& startSelector,
                                  const FieldSelector& endSelector) const;
  // The range of the first two dates: the start completed to the earliest,
  // the end to the latest date, both in year when they have none. Throws
  // std::invalid_argument "RuntimeController::datesAndFormatsToDateRange():
  // start" (or ": end") when a bound does not parse, std::out_of_range for
  // fewer than two dates.
  static ZYMDateRange datesAndFormatsToDateRange(const std::vector<DatumMitFormat>& dates, int year);
  // The start or end of a date-range field; the range's flags and no time
  // point when it is empty or not evaluable.
  ZYMDate rangeStart(const RtInternalIdentifier& occurrence) const;
  ZYMDate rangeEnd(const RtInternalIdentifier& occurrence) const;

  // ---- Rounding ---------------------------------------------------------
  // To decimals places: floor toward minus infinity, ceil toward plus
  // infinity, round to the nearest with halves away from zero; the flags
  // stay, noValue is cleared. Negative decimals throw std::invalid_argument.

  static ZYMRationalNumber floorNumber(const ZYMRationalNumber& number, int decimals);
  static ZYMRationalNumber ceilNumber(const ZYMRationalNumber& number, int decimals);
  static ZYMRationalNumber roundNumber(const ZYMRationalNumber& number, int decimals);
  static ZYMRationalNumber absNumber(const ZYMRationalNumber& number);
  // The same on the field's getNumber.
  ZYMRationalNumber floorField(const RtInternalIdentifier& occurrence, int decimals) const;
  ZYMRationalNumber ceilField(const RtInternalIdentifier& occurrence, int decimals) const;
  ZYMRationalNumber roundField(const RtInternalIdentifier& occurrence, int decimals) const;
  ZYMRationalNumber absField(const IterationState& state, const FieldSelector& selector) const;
  ZYMRationalNumber absField(const RtInternalIdentifier& occurrence) const;

  // ---- Run operations ---------------------------------------------------

  // The greatest repetition number the store recorded at index position
  // level (0: the top group), 1 for a position it has not seen, so 1 for
  // level 0 when the store is empty. Not the store's getRepetitionCount.
  int getRepetitionCount(int level) const;
  // The logger's startTime: the current time when tracing is on, else 0.
  TimeValue startTimer() const;
  TimeValue startTimer(TimeValue& slot) const;
  // The rule's elapsed time since start, written by the logger when tracing
  // is on.
  void logRuleTime(const std::string& rule, int repetition, const TimeValue& start) const;
  ValidationLogger* getValidationLogger() const { return logger_; }
  RuntimeDataStore* getStore() const { return store_; }
  // The store's greatest last index over all fields, and its greatest Usb.
  int storeMaxLastIndex() const;
  int storeMaxUsb() const;

  // ---- Value lists ------------------------------------------------------
  // Compare the values of the occurrences that a tested list selects with
  // the values of a second list or with a set of texts. Values compare as
  // numbers when the field of the tested list's first selector has exactly
  // the number format, else as stored texts (an empty tested list compares
  // texts and selects nothing). A not evaluable occurrence of the second list
  // makes a test 2; in the tested list it makes the disjointness tests 2 and
  // counts as not filled in the others. Comparing numbers, a text that does
  // not parse throws the parser's std::runtime_error; the exceptions of
  // binding a selector pass as well.

  using TextSet = std::set<std::string>;
  using NumberSet = std::set<ZYMRationalNumber>;

  // Inserts the stored texts of the filled occurrences. Each selection's
  // levels but a field's row are first lowered level by level to the store's
  // repetition counts. uncertain is set when a selector has a filter, a level
  // was lowered or an occurrence is empty. False at the first not evaluable
  // occurrence (texts then incomplete), else true.
  bool collectValues(const IterationState& state, const std::vector<FieldSelector>& selectors, TextSet& texts,
                     bool& uncertain) const;
  // Inserts the stored texts of the filled occurrences present in the data,
  // skipping not evaluable ones; true when one came through a filter.
  bool collectPresentValues(const IterationState& state, const std::vector<FieldSelector>& selectors,
                            TextSet& texts) const;
  // Every text parsed when asNumber, else empty.
  static NumberSet toNumberSet(const TextSet& texts, bool asNumber);
  // Whether the occurrence is filled and its value is (is not) in the set:
  // its number in numbers when asNumber, else its stored text in texts.
  bool valueInSets(const RtInternalIdentifier& occurrence, const NumberSet& numbers, const TextSet& texts,
                   bool asNumber) const;
  bool valueNotInSets(const RtInternalIdentifier& occurrence, const NumberSet& numbers, const TextSet& texts,
                      bool asNumber) const;

  // 0 when no filled occurrence of tested has a value among the values of
  // others; 1 instead when either list was narrowed, filtered or met an
  // empty occurrence; 2 otherwise.
  ValidationResult valuesDisjoint(const IterationState& state, const std::vector<FieldSelector>& tested,
                                  const std::vector<FieldSelector>& others) const;
  // As valuesDisjoint against given sets; unusable gives 2, uncertain makes
  // a result that is not 2 into 1.
  ValidationResult valuesDisjointFromSets(const IterationState& state, const std::vector<FieldSelector>& tested,
                                          const NumberSet& numbers, const TextSet& texts, bool uncertain, bool unusable,
                                          bool asNumber) const;
  // As valuesDisjoint against literal texts, which add no uncertainty.
  ValidationResult noValueInSet(const IterationState& state, const std::vector<FieldSelector>& tested,
                                const TextSet& texts) const;
  // 0 when some filled occurrence of tested has a value present among the
  // filled occurrences of others; 1 instead when found through a filter on
  // either side; 2 otherwise, always for an empty set of values.
  ValidationResult someValueShared(const IterationState& state, const std::vector<FieldSelector>& tested,
                                   const std::vector<FieldSelector>& others) const;
  ValidationResult someValueInSets(const IterationState& state, const std::vector<FieldSelector>& tested,
                                   const NumberSet& numbers, const TextSet& texts, bool uncertain, bool asNumber) const;
  ValidationResult someValueInSet(const IterationState& state, const std::vector<FieldSelector>& tested,
                                  const TextSet& texts) const;
  // 0 when some filled occurrence of tested has a value outside the values
  // of others (every value lies outside an empty set); 1 instead when found
  // through a filter or others were uncertain; 2 otherwise, always when
  // tested has no filled occurrence.
  ValidationResult someValueNotShared(const IterationState& state, const std::vector<FieldSelector>& tested,
                                      const std::vector<FieldSelector>& others) const;
  ValidationResult someValueNotInSets(const IterationState& state, const std::vector<FieldSelector>& tested,
                                      const NumberSet& numbers, const TextSet& texts, bool uncertain, bool unusable,
                                      bool asNumber) const;
  ValidationResult someValueNotInSet(const IterationState& state, const std::vector<FieldSelector>& tested,
                                     const TextSet& texts) const;

  // ---- Repetition structure ---------------------------------------------
  // Tests on the repetitions of fields rather than on single values. A
  // position of the state's full index vector that the test reads and the
  // state lacks throws std::runtime_error, as do the exceptions of binding a
  // selector; a filled date range without both bounds throws the
  // std::runtime_error of DatumBereich.

  // 0 when some value occurs in two filled occurrences (1 when a selector
  // with a filter took part); 2 otherwise and for an empty list. Numbers
  // compare by value when the first selector names a number field.
  ValidationResult duplicateValues(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 0 when the current row's key (the values of selectors) equals the key of
  // another row of the same table, else 2; a row without filled field takes
  // part in no pair. The rows are the combinations of the state's index
  // vector with each of positions and the last position walked from 1 to
  // the store's counts, existence tested at existenceLevel. The first call
  // for a cache compares every row with every other and fills it; later
  // calls only look the state up in it. The cache must belong to this run.
  ValidationResult rowNotUnique(const IterationState& state, const std::vector<FieldSelector>& selectors,
                                const std::vector<int>& positions, RepetitionNotUniqueErrorCache& cache,
                                int existenceLevel) const;
  ValidationResult rowNotUnique(ValidationResult& slot, const IterationState& state,
                                const std::vector<FieldSelector>& selectors, const std::vector<int>& positions,
                                RepetitionNotUniqueErrorCache& cache, int existenceLevel) const;
  // 1 when the state's row (position 2 of its index vector) is filled and
  // the row before it is empty; 2 otherwise, always in row 1. Writes the info
  // line "zeilenNichtAufsteigend" on every call when info logging is on.
  ValidationResult rowsNotAscending(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 1 when the sheet numbers of the group's Usb entries are not 1 to n; 2
  // otherwise and for a group without entry.
  ValidationResult sheetNumbersHaveGap(const std::string& name) const;
  // 1 when the group's repetition numbers under usb are not 1 to n; 2
  // otherwise and when there are none.
  ValidationResult repetitionsHaveGap(const std::string& name, int usb) const;
  // The answers of filledRowsContiguous. Unlike the two gap tests, the
  // positive answer means the rows are in order.
  static constexpr ValidationResult FILLED_ROWS_CONTIGUOUS = VALIDATION_UNKNOWN;
  static constexpr ValidationResult FILLED_ROWS_NOT_CONTIGUOUS = VALIDATION_FALSE;
  // FILLED_ROWS_CONTIGUOUS when the rows (second index) of the filled
  // occurrences are exactly 1 to n; FILLED_ROWS_NOT_CONTIGUOUS otherwise, for
  // none and at a not evaluable occurrence.
  ValidationResult filledRowsContiguous(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 0 when two filled date-range occurrences share a day (1 when a selector
  // with a filter took part); 2 otherwise.
  ValidationResult rangesOverlap(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // 0 when a filled date-range occurrence of selectors shares a day with the
  // reference's first occurrence (1 through a filter); 2 otherwise and when
  // the reference is not filled. A reference without any occurrence throws
  // std::runtime_error "NoSuchElement".
  ValidationResult rangeOverlapsReference(const IterationState& state, const FieldSelector& reference,
                                          const std::vector<FieldSelector>& selectors) const;

  // ---- Aggregates -------------------------------------------------------
  // Over the occurrences selectors name, in selector order and each in its
  // walk order. The flags say how exact an aggregate is: an occurrence
  // outside the data, empty or behind a filter makes a number mayBeGreater
  // and/or mayBeLess (as the aggregate could move) and a date isEmpty; a not
  // evaluable occurrence makes the aggregate the type's NOT_EVALUABLE. The
  // exceptions of binding a selector and of reading a value pass.

  // The first dated value; isEmpty when an empty one came before it, a
  // filter took part, or none was found and occurrences were missing.
  ZYMDate firstDate(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMDateRange firstDateRange(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // The first non-empty text with its flags; EMPTY when there is none.
  ZYMString firstString(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // The first number; mayBeLess when an empty one came before it.
  ZYMRationalNumber firstNumber(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMDate maxDate(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMDate minDate(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMRationalNumber maxNumber(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMRationalNumber minNumber(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // The sum; a missing occurrence makes it mayBeGreater, and mayBeLess
  // unless the field's number format forbids a minus sign.
  ZYMRationalNumber sum(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  // The number of different values (dates by time point and flags, numbers
  // by value, texts by bytes).
  ZYMRationalNumber countDifferentDates(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  ZYMRationalNumber countDifferentNumbers(const IterationState& state,
                                          const std::vector<FieldSelector>& selectors) const;
  ZYMRationalNumber countDifferentStrings(const IterationState& state,
                                          const std::vector<FieldSelector>& selectors) const;
  // Over values the caller holds; INVALID or 0 with clear flags for none.
  static ZYMDate maxOfDates(const std::vector<ZYMDate>& dates);
  static ZYMDate minOfDates(const std::vector<ZYMDate>& dates);
  static ZYMRationalNumber maxOfNumbers(const std::set<ZYMRationalNumber>& numbers);
  static ZYMRationalNumber minOfNumbers(const std::set<ZYMRationalNumber>& numbers);

 protected:
  IMetaDataValidierung* model() const { return model_; }
  // The model's getFormatDefinition of the name, from the field's record
  // where the model keeps one (found by the interned name where there is
  // one): no text is hashed for a name the identifier or selector carries
  // interned.
  const IFormatDefinition* formatOf(const std::string& name, const InternedName* interned) const;
  const IFormatDefinition* formatOf(const RtInternalIdentifier& occurrence) const {
    return formatOf(occurrence.getName(), occurrence.internedName());
  }
  IErgebnis* result() const { return result_; }
  const Kontrolldaten& kontrolldaten() const { return *kontrolldaten_; }

 private:
  // How the occurrences of a repeatable selector are walked: every
  // combination of its space; or after narrowToData; or narrowed and, for a
  // large space, only the combinations the store holds.
  enum class WalkMode { FULL, NARROWED, NARROWED_PRESENT };

  // The selector bound to state and prepared for mode; lowered (when given)
  // tells whether the narrowing lowered a bound.
  FieldSelection bind(const FieldSelector& selector, const IterationState& state, WalkMode mode,
                      bool* lowered = nullptr) const;
  // Hands the selector's occurrence (a repeatable one's occurrences, walked
  // by mode) to visitOccurrence until it answers true; whether it did.
  template <typename Visit>
  bool visit(const FieldSelector& selector, const IterationState& state, WalkMode mode, Visit&& visitOccurrence) const;
  // The occurrence a non-repeatable selector names in state, for one use:
  // plain selectors through reused_ (see detail::ResolvedOccurrence).
  detail::ResolvedOccurrence resolved(const IterationState& state, const FieldSelector& selector) const;
  // The one occurrence that every walk of the selector's FieldSelection
  // yields, in any state and store, narrowed or not: the selector's fixed
  // occurrence when it spans no range, has neither a filter nor an iterated
  // Usb, and its record gives narrowToData the group (so that the narrowing
  // cannot throw). Null otherwise, and the caller walks a selection.
  const RtInternalIdentifier* singleWalkOccurrence(const FieldSelector& selector) const;
  // The model's record of the name when it gives narrowToData the group
  // without asking the model; null otherwise.
  const FieldRecord* groupRecord(const std::string& name, const InternedName* interned) const;
  // The count of countEqualText and countEqualNumber, equal deciding for a
  // filled occurrence.
  template <typename Equal>
  ZYMRationalNumber countEqual(const IterationState& state, const std::vector<FieldSelector>& selectors,
                               Equal&& equal) const;
  int resolveRepetition(const IterationState& state, const FieldSelector& selector, const std::string& name,
                        int repetition) const;
  // The stored text of a filled occurrence fails the predefined type's
  // verifier; nullopt when the occurrence is not filled.
  std::optional<bool> failsPredefined(const IterationState& state, const FieldSelector& selector,
                                      const std::string& typeName) const;
  // One bound of a date-range field: the start for EARLIEST, else the end.
  ZYMDate rangeBound(const RtInternalIdentifier& occurrence, const PartialDateBound& bound) const;

  // Value lists: the level-by-level narrowing of collectValues, whether a
  // tested list compares numbers, and the cores of the three test families.
  bool narrowLevelByLevel(FieldSelection& selection) const;
  bool comparesNumbers(const std::vector<FieldSelector>& tested) const;
  ValidationResult disjointCore(const IterationState& state, const std::vector<FieldSelector>& tested,
                                const NumberSet& numbers, const TextSet& texts, bool asNumber) const;
  ValidationResult sharedCore(const IterationState& state, const std::vector<FieldSelector>& tested,
                              const NumberSet& numbers, const TextSet& texts, bool asNumber) const;
  ValidationResult outsideCore(const IterationState& state, const std::vector<FieldSelector>& tested,
                               const NumberSet& numbers, const TextSet& texts, bool asNumber) const;
  // 0 at the first occurrence that hit accepts (1 when its selector has a
  // filter), repeatable selectors walked by mode; 2 when there is none.
  template <typename Hit>
  ValidationResult firstHit(const IterationState& state, const std::vector<FieldSelector>& tested, WalkMode mode,
                            Hit&& hit) const;

  // Repetition structure: a row's key, the equality of two keys, the pairs
  // of equal rows of a space, the space of a table's rows and whether every
  // selector's occurrence at indices is empty.
  detail::RowKey rowKey(const IterationState& state, const std::vector<FieldSelector>& selectors) const;
  static ValidationResult rowKeysEqual(const detail::RowKey& a, const detail::RowKey& b);
  void findEqualRows(const std::vector<FieldSelector>& selectors, const RepetitionSpace& space,
                     RepetitionNotUniqueErrorCache& cache) const;
  RepetitionSpace uniquenessSpace(const std::vector<int>& indices, const std::vector<int>& positions,
                                  int existenceLevel) const;
  bool allEmptyAt(const std::vector<int>& indices, const std::vector<FieldSelector>& selectors) const;

  // Aggregates: feeds the occurrences, or values the caller holds, to a
  // combiner and returns its result.
  // The getter gives the value of an evaluable occurrence, given the
  // field's format (may be null).
  template <typename Accumulator, typename Getter>
  auto combineOccurrences(const IterationState& state, const std::vector<FieldSelector>& selectors,
                          Accumulator combiner, Getter getter, bool allOccurrences) const;
  template <typename Accumulator, typename Values>
  static auto combineValues(const Values& values, Accumulator combiner);

  IMetaDataValidierung* model_;
  IErgebnis* result_;
  ValidationLogger* logger_;
  const Kontrolldaten* kontrolldaten_;
  RuntimeDataStore* store_;
  boost::posix_time::ptime referenceTime_;
  // The model's records by interned name; null when it keeps none.
  const FieldRecordIndex* records_;
  // One identifier the value getters resolve into, held by one use at a time.
  mutable RtInternalIdentifier reused_{std::string(), std::vector<int>(), INDEX_NONE};
  mutable bool reusedHeld_ = false;
};

}  // namespace kelbonrules_54_0
