// The accumulator interface through which the value API aggregates the
// values of repeated fields.
#pragma once

namespace kelbonrules_54_0 {

class IFormatDefinition;

// One thread at a time: a driver of RuntimeController owns it for one
// aggregation of one run. A small accumulator over the In values of the
// occurrences of a list of selectors, giving one Out value whose status flags
// say whether it is exact. Combiners share nothing and throw nothing but
// std::bad_alloc.
template <typename In, typename Out>
class Combiner {
 public:
  virtual ~Combiner() = default;

  // The result when an occurrence cannot be evaluated.
  virtual Out emptyResult() const = 0;
  // The final result; open is true when a selector of the list carried a
  // filter, so occurrences may have been left out.
  virtual Out result(bool open) const = 0;
  // The value of one occurrence, with its field's format (may be null).
  // checkStatus lets a number combiner count a value that stands for no
  // value as a missing occurrence.
  virtual void add(const In& value, const IFormatDefinition* format, bool checkStatus) = 0;
  // Selected occurrences do not exist in the data or count as missing.
  virtual void addMissing(const IFormatDefinition* format) = 0;

 protected:
  Combiner() = default;
  Combiner(const Combiner&) = default;
  Combiner& operator=(const Combiner&) = default;
};

}  // namespace kelbonrules_54_0
