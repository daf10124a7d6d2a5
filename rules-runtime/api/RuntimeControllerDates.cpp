// RuntimeController: the reference dates, date parts, date arithmetic and
// construction, parsing, date ranges and rounding.
#include "rules-runtime/api/RuntimeController.hpp"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/api/detail/ResolvedOccurrence.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/formats/FormatDefinitionDatum.hpp"
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/DateArithmetic.hpp"
#include "rules-runtime/values/DatumBereichText.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/ZeitEinheit.hpp"

namespace kelbonrules_54_0 {

namespace {

using boost::posix_time::ptime;

// Produces dates, date ranges and numbers for rules from the reference time, the model's period,
// numeric parts and field texts. Texts are read through a DatumMitFormat and a parser, and
// ifFitting then drops results whose text did not fit the pattern. Both ways of building a range
// end in datesAndFormatsToDateRange, and rangeBound picks one end of a field's range. The empty
// and not-evaluable marks of the inputs are carried along, with NO_TIME standing in where there is
// no point in time.
const ptime NO_TIME(boost::posix_time::not_a_date_time);

// Takes pointers so that the braced lists at the call sites do not copy the numbers; the pointers
// are dereferenced unchecked. An empty list gives false.
bool anyNumberNotEvaluable(std::initializer_list<const ZYMRationalNumber*> numbers) {
  for (const ZYMRationalNumber* number : numbers) {
    if (number->isNotEvaluable()) return true;
  }
  return false;
}

bool anyNumberEmpty(std::initializer_list<const ZYMRationalNumber*> numbers) {
  for (const ZYMRationalNumber* number : numbers) {
    if (number->isEmpty()) return true;
  }
  return false;
}

// The values layer reads a text that does not fit its pattern as 1 January
// 1970; for the rules such a text has no date at all.
ptime ifFitting(const ptime& time, const DatumMitFormat& datum) { return datum.matchesPattern() ? time : NO_TIME; }

// The status shared by the dates built from numbers.
ZYMDate builtFrom(const ptime& time, std::initializer_list<const ZYMRationalNumber*> numbers) {
  // Not evaluable outranks empty: with an empty day and a month that is not evaluable, the result
  // is NOT_EVALUABLE and the computed time is dropped.
  if (anyNumberNotEvaluable(numbers)) return ZYMDate::NOT_EVALUABLE;
  return ZYMDate(time, anyNumberEmpty(numbers), false);
}

}  // namespace

// Building the ptime from the date alone sets the time of day to midnight, so a reference time of
// 14 March 15:30 yields 14 March 00:00. Comparing with now() therefore differs by the time of day.
ZYMDate RuntimeController::today() const { return ZYMDate(ptime(referenceTime_.date()), false, false); }

ZYMDate RuntimeController::today(ZYMDate& slot) const { return slot = today(); }

ZYMDate RuntimeController::now() const { return ZYMDate(referenceTime_, false, false); }

ZYMDate RuntimeController::periodStart() const {
  const ptime* start = model_->getPeriodStart();
  // A model without a period start gives a date that has no time but carries neither mark, so it
  // counts as absent, not as undetermined.
  return ZYMDate(start != nullptr ? *start : NO_TIME, false, false);
}

ZYMDate RuntimeController::periodStart(ZYMDate& slot) const { return slot = periodStart(); }

// The six part readers differ in the unit alone; dateComponent does the extraction and decides how
// a missing or marked date appears in the number.
ZYMRationalNumber RuntimeController::yearOf(const ZYMDate& date) { return dateComponent(date, zeiteinheit::JAHR); }
ZYMRationalNumber RuntimeController::monthOf(const ZYMDate& date) { return dateComponent(date, zeiteinheit::MONAT); }
ZYMRationalNumber RuntimeController::dayOf(const ZYMDate& date) { return dateComponent(date, zeiteinheit::TAG); }
ZYMRationalNumber RuntimeController::hourOf(const ZYMDate& date) { return dateComponent(date, zeiteinheit::STUNDE); }
ZYMRationalNumber RuntimeController::minuteOf(const ZYMDate& date) { return dateComponent(date, zeiteinheit::MINUTE); }
ZYMRationalNumber RuntimeController::secondOf(const ZYMDate& date) { return dateComponent(date, zeiteinheit::SEKUNDE); }

ZYMRationalNumber RuntimeController::quarterOf(const ZYMDate& date) {
  const ZYMRationalNumber month = monthOf(date);
  const int m = month.getInt();
  // Month 0 means there is no month and must stay 0: integer division would turn (0 - 1) / 3 + 1
  // into 1, the first quarter. Otherwise month 3 gives 2 / 3 + 1 = 1, month 4 gives 2 and month 12
  // gives 4.
  const int quarter = m == 0 ? 0 : (m - 1) / 3 + 1;
  // The month's marks are handed on, so an uncertain month makes an uncertain quarter instead of a
  // firm one.
  return ZYMRationalNumber(quarter, month.isNotEvaluable(), month.mayBeGreater(), month.mayBeLess(), false);
}

ZYMRationalNumber RuntimeController::yearOf(ZYMRationalNumber& slot, const ZYMDate& date) {
  return slot = yearOf(date);
}
ZYMRationalNumber RuntimeController::monthOf(ZYMRationalNumber& slot, const ZYMDate& date) {
  return slot = monthOf(date);
}
ZYMRationalNumber RuntimeController::quarterOf(ZYMRationalNumber& slot, const ZYMDate& date) {
  return slot = quarterOf(date);
}

// The functions that add to a date share ZYMDate::plus and differ in the unit; the marks of date
// and count are dealt with there. The given date is left unchanged and a new one is returned.
ZYMDate RuntimeController::addYears(const ZYMDate& date, const ZYMRationalNumber& count) {
  return ZYMDate::plus(date, count, zeiteinheit::JAHR);
}
ZYMDate RuntimeController::addMonths(const ZYMDate& date, const ZYMRationalNumber& count) {
  return ZYMDate::plus(date, count, zeiteinheit::MONAT);
}
ZYMDate RuntimeController::addDays(const ZYMDate& date, const ZYMRationalNumber& count) {
  return ZYMDate::plus(date, count, zeiteinheit::TAG);
}
ZYMDate RuntimeController::addHours(const ZYMDate& date, const ZYMRationalNumber& count) {
  return ZYMDate::plus(date, count, zeiteinheit::STUNDE);
}
ZYMDate RuntimeController::addMinutes(const ZYMDate& date, const ZYMRationalNumber& count) {
  return ZYMDate::plus(date, count, zeiteinheit::MINUTE);
}
ZYMDate RuntimeController::addSeconds(const ZYMDate& date, const ZYMRationalNumber& count) {
  return ZYMDate::plus(date, count, zeiteinheit::SEKUNDE);
}

// The difference functions hand a and b to dateDifference in the order given, so callers must keep
// that order for the sign to come out as expected.
ZYMRationalNumber RuntimeController::yearsBetween(const ZYMDate& a, const ZYMDate& b) {
  return dateDifference(a, b, zeiteinheit::JAHR);
}
ZYMRationalNumber RuntimeController::monthsBetween(const ZYMDate& a, const ZYMDate& b) {
  return dateDifference(a, b, zeiteinheit::MONAT);
}
ZYMRationalNumber RuntimeController::daysBetween(const ZYMDate& a, const ZYMDate& b) {
  return dateDifference(a, b, zeiteinheit::TAG);
}
ZYMRationalNumber RuntimeController::hoursBetween(const ZYMDate& a, const ZYMDate& b) {
  return dateDifference(a, b, zeiteinheit::STUNDE);
}
ZYMRationalNumber RuntimeController::minutesBetween(const ZYMDate& a, const ZYMDate& b) {
  return dateDifference(a, b, zeiteinheit::MINUTE);
}
ZYMRationalNumber RuntimeController::secondsBetween(const ZYMDate& a, const ZYMDate& b) {
  return dateDifference(a, b, zeiteinheit::SEKUNDE);
}

ZYMDate RuntimeController::dateOnly(const ZYMDate& date) {
  // A date without a value goes back as it is, marks included, because it has no calendar day to
  // take out.
  if (!date.hasValue()) return date;
  return ZYMDate(ptime(date.time().date()), date.isEmpty(), date.isNotEvaluable());
}

ZYMDate RuntimeController::timeOnly(const ZYMDate& date) {
  if (!date.hasValue()) return date;
  const auto timeOfDay = date.time().time_of_day();
  // Hours, minutes and seconds are passed on, so any fraction of a second is lost. The day comes
  // from makeTimeOfDay, as in timeFromParts, which keeps the results of both comparable with each
  // other.
  return ZYMDate(makeTimeOfDay(static_cast<int>(timeOfDay.hours()), static_cast<int>(timeOfDay.minutes()),
                               static_cast<int>(timeOfDay.seconds())),
                 date.isEmpty(), date.isNotEvaluable());
}

ZYMDate RuntimeController::dateWithTime(const ZYMDate& a, const ZYMDate& b) {
  // As in builtFrom, an operand that is not evaluable wins over an empty one.
  if (a.isNotEvaluable() || b.isNotEvaluable()) return ZYMDate::NOT_EVALUABLE;
  // An empty operand does not stop the combination; the result is only marked empty, so a
  // comparison that holds on it becomes undetermined.
  return ZYMDate(combineDateAndTime(a.time(), b.time()), a.isEmpty() || b.isEmpty(), false);
}

ZYMDate RuntimeController::dateFromParts(const ZYMRationalNumber& day, const ZYMRationalNumber& month,
                                         const ZYMRationalNumber& year) {
  const int d = day.getInt();
  const int m = month.getInt();
  const int y = year.getInt();
  // No day, month or year is 0 here, so a 0 in any part means there is no date. The parts 31, 12
  // and 2023 reach makeDate, while 0, 12 and 2023 give NO_TIME; whether that counts as empty is
  // decided by the numbers' marks in builtFrom.
  const ptime time = d != 0 && m != 0 && y != 0 ? makeDate(d, m, y) : NO_TIME;
  return builtFrom(time, {&day, &month, &year});
}

ZYMDate RuntimeController::dateFromCenturyParts(const ZYMRationalNumber& day, const ZYMRationalNumber& month,
                                                const ZYMRationalNumber& century,
                                                const ZYMRationalNumber& yearOfCentury) {
  const int d = day.getInt();
  const int m = month.getInt();
  const int c = century.getInt();
  const int y = yearOfCentury.getInt();
  // A year of the century of 0 is a year (2000); only a missing one is not.
  const bool given = d != 0 && m != 0 && c != 0 && !yearOfCentury.isEmpty();
  // The century is a small number in any date makeDate accepts; a huge one
  // must not overflow on its way to the range test.
  const long long year = static_cast<long long>(c) * 100 + y;
  // The test keeps the cast to int below from losing digits. Century 19 with year 99 gives 1999
  // and passes; century 1000 with year 0 gives 100000 and yields no date, as does a negative sum.
  const bool inIntRange = year >= 0 && year <= 99999;
  const ptime time = given && inIntRange ? makeDate(d, m, static_cast<int>(year)) : NO_TIME;
  return builtFrom(time, {&day, &month, &century, &yearOfCentury});
}

ZYMDate RuntimeController::timeFromParts(const ZYMRationalNumber& hour, const ZYMRationalNumber& minute,
                                         const ZYMRationalNumber& second) {
  ptime time = NO_TIME;
  // Unlike in dateFromParts, 0 is a proper part here: 0, 0, 0 is midnight. The marks must
  // therefore decide whether a time is given, not the values.
  if (!anyNumberNotEvaluable({&hour, &minute, &second}) && !anyNumberEmpty({&hour, &minute, &second})) {
    time = makeTimeOfDay(hour.getInt(), minute.getInt(), second.getInt());
  }
  return builtFrom(time, {&hour, &minute, &second});
}

ZYMDate RuntimeController::parseDate(const std::string& text, const std::string& pattern) const {
  // Empty text is answered before any parsing, with INVALID and not with a date marked empty.
  if (text.empty()) return ZYMDate::INVALID;
  DatumMitFormat datum(text, pattern);
  // The model's period year goes to the lenient parser along with the text, so the result can
  // depend on the period being checked and not on the text alone.
  const ptime time = parseDatumLenient(datum, model_->getPeriodYear());
  return ZYMDate(ifFitting(time, datum), false, false);
}

ZYMDate RuntimeController::parseDateWithBound(const RtInternalIdentifier& occurrence, int bound,
                                              const std::string& pattern) const {
  // The field's text is fetched as a ZYMString, so its marks reach the overload below and end up
  // on the date.
  return parseDateWithBound(getString(occurrence), bound, pattern);
}

ZYMDate RuntimeController::parseDateWithBound(const ZYMString& text, int bound, const std::string& pattern) const {
  // A marked text is not parsed; its marks move to the date unchanged.
  if (text.isEmpty() || text.isNotEvaluable()) return ZYMDate(NO_TIME, text.isEmpty(), text.isNotEvaluable());
  DatumMitFormat datum(text.value(), pattern);
  // This must come before the filling below, which supplies a month and a day but no year.
  if (datum.isJahrUnbekannt()) return ZYMDate::NOT_EVALUABLE;
  // Any bound other than 0 counts as true. The gaps have to be filled before parseDatum reads the
  // datum.
  datum.fillUnknownMonthDay(partialDateBound(bound != 0));
  // parseDatum gets no period year, unlike the parsers used in parseDate and getDate.
  return ZYMDate(ifFitting(parseDatum(datum), datum), false, false);
}

ZYMDate RuntimeController::getDate(const RtInternalIdentifier& occurrence) const {
  // The cast gives null both when the field has no format and when its format is of another kind;
  // either case ends in INVALID below.
  const auto* format = dynamic_cast<const FormatDefinitionDatum*>(formatOf(occurrence));
  const ZYMString text = getString(occurrence);
  if (format == nullptr) return ZYMDate::INVALID;
  if (text.isEmpty() || text.isNotEvaluable()) return ZYMDate(NO_TIME, text.isEmpty(), text.isNotEvaluable());
  DatumMitFormat datum(text.value(), format->getFormat());
  if (datum.isJahrUnbekannt()) return ZYMDate::NOT_EVALUABLE;
  // Formats that do not allow partly known dates skip the filling, so their gaps are left to the
  // parser and the pattern test.
  if (format->isTeilbekannt()) datum.fillUnknownMonthDay(PartialDateBound::EARLIEST);
  const ptime time = parseDatumLenient(datum, model_->getPeriodYear());
  return ZYMDate(ifFitting(time, datum), false, false);
}

ZYMDate RuntimeController::getDate(const IterationState& state, const FieldSelector& selector) const {
  // The object returned by resolved() lives until the end of this statement, long enough for the
  // call that uses its occurrence.
  return getDate(resolved(state, selector).get());
}

ZYMDate RuntimeController::getDate(ZYMDate& slot, const IterationState& state, const FieldSelector& selector) const {
  return slot = getDate(state, selector);
}

ZYMDateRange RuntimeController::getDateRange(const RtInternalIdentifier& occurrence) const {
  const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(formatOf(occurrence));
  // A plain date field has another format class and so ends here as well; a range cannot be read
  // from it.
  if (format == nullptr) return ZYMDateRange::INVALID;
  const ZYMString text = getString(occurrence);
  if (text.isEmpty() || text.isNotEvaluable()) {
    // The range keeps the marks of the text but has no bounds, so callers must look at the marks
    // before using start() or end().
    return ZYMDateRange(NO_TIME, NO_TIME, text.isEmpty(), text.isNotEvaluable());
  }
  const int year = model_->getPeriodYear();
  // Built for one question: whether the date format needs a closing point, which the splitting
  // below has to know.
  const DarstellungsKonverter konverter(model_->getDezimalTrenner(), kontrolldaten().darstellungsInformation, year);
  std::vector<DatumMitFormat> dates;
  splitDatumBereichMitFormat(text.value(), format->getSeparator(), format->getFormat(),
                             konverter.brauchtSchlusspunkt(format->getFormat()), year, format->getJahreswechsel(),
                             dates);
  // The split must have produced at least two dates: the first becomes the start and the second
  // the end, and any more are ignored.
  return datesAndFormatsToDateRange(dates, year);
}

ZYMDateRange RuntimeController::getDateRange(const IterationState& state, const FieldSelector& selector) const {
  return getDateRange(resolved(state, selector).get());
}

ZYMDateRange RuntimeController::constructDateRange(const IterationState& state, const FieldSelector& startSelector,
                                                   const FieldSelector& endSelector) const {
  const ZYMString start = getString(state, startSelector);
  const ZYMString end = getString(state, endSelector);
  // Not evaluable is tested first, so one such bound decides the result even if the other is
  // empty.
  if (start.isNotEvaluable() || end.isNotEvaluable()) return ZYMDateRange::NOT_EVALUABLE;
  if (start.isEmpty() || end.isEmpty()) return ZYMDateRange::EMPTY;
  // The formats are looked up after the marks are tested, so a field without a date format throws
  // when both texts are usable and goes unnoticed when one is empty. Start and end may have
  // different formats.
  const auto* startFormat =
      dynamic_cast<const FormatDefinitionDatum*>(formatOf(startSelector.getName(), startSelector.internedName()));
  if (startFormat == nullptr) throw std::invalid_argument("RuntimeController::constructDateRange(): formatDefStart");
  const auto* endFormat =
      dynamic_cast<const FormatDefinitionDatum*>(formatOf(endSelector.getName(), endSelector.internedName()));
  if (endFormat == nullptr) throw std::invalid_argument("RuntimeController::constructDateRange(): formatDefEnd");
  const std::vector<DatumMitFormat> dates{DatumMitFormat(start.value(), startFormat->getFormat()),
                                          DatumMitFormat(end.value(), endFormat->getFormat())};
  return datesAndFormatsToDateRange(dates, model_->getPeriodYear());
}

ZYMDate RuntimeController::rangeBound(const RtInternalIdentifier& occurrence, const PartialDateBound& bound) const {
  const ZYMDateRange range = getDateRange(occurrence);
  // Marked ranges carry no usable bounds, so their marks are moved to the date and the bounds are
  // left alone.
  if (range.isNotEvaluable() || range.isEmpty()) return ZYMDate(NO_TIME, range.isEmpty(), range.isNotEvaluable());
  // Every bound other than EARLIEST selects the end of the range.
  return ZYMDate(bound == PartialDateBound::EARLIEST ? range.start() : range.end(), false, false);
}

ZYMDate RuntimeController::rangeStart(const RtInternalIdentifier& occurrence) const {
  return rangeBound(occurrence, PartialDateBound::EARLIEST);
}

ZYMDate RuntimeController::rangeEnd(const RtInternalIdentifier& occurrence) const {
  return rangeBound(occurrence, PartialDateBound::LATEST);
}

ZYMDateRange RuntimeController::datesAndFormatsToDateRange(const std::vector<DatumMitFormat>& dates, int year) {
  // These are copies, so nothing the parser does to them reaches the caller's vector. With fewer
  // than two entries, at() throws std::out_of_range.
  DatumMitFormat start = dates.at(0);
  DatumMitFormat end = dates.at(1);
  // The parser runs before ifFitting asks whether the text matched, since arguments are evaluated
  // before the call. The start is parsed with the EARLIEST bound and the end with LATEST, so a
  // partly given date widens the range.
  const ptime first = ifFitting(parseDatumWithDefaultYear(start, PartialDateBound::EARLIEST, year), start);
  if (first.is_not_a_date_time()) {
    // A bound that cannot be read is an exception here, whereas getDate returns a date without a
    // time. It passes through getDateRange and rangeBound to their callers.
    throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): start");
  }
  const ptime last = ifFitting(parseDatumWithDefaultYear(end, PartialDateBound::LATEST, year), end);
  if (last.is_not_a_date_time()) throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): end");
  return ZYMDateRange(first, last, false, false);
}

// The rounding functions leave the arithmetic and the marks to ZYMRationalNumber and return a new
// number.
ZYMRationalNumber RuntimeController::floorNumber(const ZYMRationalNumber& number, int decimals) {
  return number.roundFloor(decimals);
}
ZYMRationalNumber RuntimeController::ceilNumber(const ZYMRationalNumber& number, int decimals) {
  return number.roundCeiling(decimals);
}
ZYMRationalNumber RuntimeController::roundNumber(const ZYMRationalNumber& number, int decimals) {
  return number.roundHalfUp(decimals);
}
ZYMRationalNumber RuntimeController::absNumber(const ZYMRationalNumber& number) { return number.abs(); }

// The variants for fields read the number first and then use the functions above, so a field and a
// computed number are rounded alike.
ZYMRationalNumber RuntimeController::floorField(const RtInternalIdentifier& occurrence, int decimals) const {
  return floorNumber(getNumber(occurrence), decimals);
}
ZYMRationalNumber RuntimeController::ceilField(const RtInternalIdentifier& occurrence, int decimals) const {
  return ceilNumber(getNumber(occurrence), decimals);
}
ZYMRationalNumber RuntimeController::roundField(const RtInternalIdentifier& occurrence, int decimals) const {
  return roundNumber(getNumber(occurrence), decimals);
}
ZYMRationalNumber RuntimeController::absField(const IterationState& state, const FieldSelector& selector) const {
  return absNumber(getNumber(state, selector));
}
ZYMRationalNumber RuntimeController::absField(const RtInternalIdentifier& occurrence) const {
  return absNumber(getNumber(occurrence));
}

}  // namespace kelbonrules_54_0
