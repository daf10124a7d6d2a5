// Combiners that keep the first value of a date, date-range or text field.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/api/Combiner.hpp"
#include "rules-runtime/values/ZYMDate.hpp"
#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {

// The first date that has a time point. The values before it lend it their
// flags: an empty one makes the result isEmpty, a not evaluable one makes it
// NOT_EVALUABLE; values after it are ignored. isEmpty also when a filter
// took part, or when no date was found and occurrences were missing.
class FirstValueCombinerDate : public Combiner<ZYMDate, ZYMDate> {
 public:
  ZYMDate emptyResult() const override { return ZYMDate::NOT_EVALUABLE; }
  ZYMDate result(bool open) const override;
  void add(const ZYMDate& value, const IFormatDefinition* format, bool checkStatus) override;
  void addMissing(const IFormatDefinition*) override { missing_ = true; }

 private:
  boost::posix_time::ptime time_;
  bool sawEmpty_ = false;
  bool sawNotEvaluable_ = false;
  bool missing_ = false;
};

// As FirstValueCombinerDate for the first range with both bounds; the held
// range's own flags do not reach the result.
class FirstValueCombinerDateRange : public Combiner<ZYMDateRange, ZYMDateRange> {
 public:
  ZYMDateRange emptyResult() const override { return ZYMDateRange::NOT_EVALUABLE; }
  ZYMDateRange result(bool open) const override;
  void add(const ZYMDateRange& value, const IFormatDefinition* format, bool checkStatus) override;
  void addMissing(const IFormatDefinition*) override { missing_ = true; }

 private:
  bool holds() const { return !(held_ == ZYMDateRange::INVALID); }

  ZYMDateRange held_ = ZYMDateRange::INVALID;
  bool sawEmpty_ = false;
  bool sawNotEvaluable_ = false;
  bool missing_ = false;
};

// The first value with a non-empty text, with its own flags; EMPTY when
// there is none. Missing occurrences and filters do not change it.
class FirstValueCombinerString : public Combiner<ZYMString, ZYMString> {
 public:
  ZYMString emptyResult() const override { return ZYMString::NOT_EVALUABLE; }
  ZYMString result(bool) const override { return held_; }
  void add(const ZYMString& value, const IFormatDefinition* format, bool checkStatus) override;
  void addMissing(const IFormatDefinition*) override {}

 private:
  ZYMString held_ = ZYMString::EMPTY;
  bool noneYet_ = true;
};

}  // namespace kelbonrules_54_0
