// The controller fixture with table fields in the top group, for the tests
// over repeated fields:
//
//   /Meldung                      rows 1..6 in each top repetition: Nr (signed amount), Anteil (amount, no sign),
//                                 Name and Alias (texts), Tag (yyyyMMdd), Periode (two yyyyMMdd joined by '-')
//
// A row's full index vector is {Usb, top repetition, row}.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/values/ZYMDate.hpp"
#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0::testing {

namespace table {
inline const std::string NR = "Nr";
inline const std::string ANTEIL = "Anteil";
inline const std::string NAME = "Name";
inline const std::string ALIAS = "Alias";
inline const std::string TAG = "Tag";
inline const std::string PERIODE = "Periode";
inline constexpr int ROWS = 6;
}  // namespace table

// A cell of rows(): "" leaves the row empty, REJECTED rejects its value,
// anything else is stored as the internal text.
inline const std::string REJECTED = "<rejected>";

class TableFixture : public ControllerFixture {
 public:
  explicit TableFixture(std::set<std::string> enabledLevels = {}) : ControllerFixture(std::move(enabledLevels)) {
    column(table::NR, &signedAmount);
    column(table::ANTEIL, &unsignedAmount);
    column(table::NAME, &text);
    column(table::ALIAS, &text);
    column(table::TAG, &date);
    column(table::PERIODE, &range);
  }

  // The cells of the field's rows 1, 2, ... in the given top repetition.
  void rows(const std::string& uniqueName, const std::vector<std::string>& cells, int top = 1) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      if (cells[i] == REJECTED) {
        reject(uniqueName, {top, row});
      } else if (!cells[i].empty()) {
        value(uniqueName, {top, row}, cells[i]);
      }
    }
  }

 private:
  void column(const std::string& uniqueName, const IFormatDefinition* format) {
    view.addField(form::MELDUNG + "/" + uniqueName, uniqueName, {2, table::ROWS});
    view.setFormat(uniqueName, format);
  }
};

// The rows first to last of a table field in a top repetition, with a filter
// when given.
inline FieldSelector tableRows(const std::string& uniqueName, int first = 1, int last = table::ROWS,
                               const RepetitionFilter* filter = nullptr, int top = 1) {
  FieldSelectorBuilder builder;
  builder.setName(uniqueName).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(INDEX_NONE);
  builder.addIndex(top).addIndexRange(first, last).setFilter(filter);
  FieldSelector selector;
  builder.build(selector);
  return selector;
}

// One row of a table field.
inline FieldSelector tableRow(const std::string& uniqueName, int row) {
  return builtSelector(uniqueName, FieldSelectorBuilder::IS_FIELD, {1, row});
}

// The field in the row the state stands on.
inline FieldSelector currentRow(const std::string& uniqueName) {
  return builtSelector(uniqueName, FieldSelectorBuilder::IS_FIELD, {INDEX_FROM_STATE, INDEX_FROM_STATE});
}

// The state of a rule walking the table's rows.
inline IterationState rowState(int row, int top = 1) { return IterationState({INDEX_NONE, top, row}, ""); }

// Values as short texts, so that tables of cases state value and flags at
// once: the value, then ' ' and the letters of the set flags. Numbers use the
// letters of flagsOf (N not evaluable, G may be greater, L may be less, V no
// value); dates, ranges and texts N (not evaluable) and E (isEmpty).
inline std::string describe(const ZYMRationalNumber& number) {
  const NumberFlags f = flagsOf(number);
  const std::string flags = std::string(f.notEvaluable ? "N" : "") + (f.mayBeGreater ? "G" : "") +
                            (f.mayBeLess ? "L" : "") + (f.noValue ? "V" : "");
  const std::string value = describe(number.value());
  return flags.empty() ? value : value + " " + flags;
}

inline std::string describeTime(const boost::posix_time::ptime& time) {
  return time.is_not_a_date_time() ? "none" : boost::gregorian::to_iso_extended_string(time.date());
}

inline std::string withFlags(std::string value, bool empty, bool notEvaluable) {
  std::string flags = std::string(notEvaluable ? "N" : "") + (empty ? "E" : "");
  return flags.empty() ? value : value + " " + flags;
}

inline std::string describe(const ZYMDate& date) {
  return withFlags(describeTime(date.time()), date.isEmpty(), date.isNotEvaluable());
}

inline std::string describe(const ZYMDateRange& range) {
  return withFlags(describeTime(range.start()) + ".." + describeTime(range.end()), range.isEmpty(),
                   range.isNotEvaluable());
}

inline std::string describe(const ZYMString& text) {
  return withFlags("'" + text.value() + "'", text.isEmpty(), text.isNotEvaluable());
}

}  // namespace kelbonrules_54_0::testing
