// The key of one table row, as the uniqueness test compares rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/values/ZYMRationalNumber.hpp"

namespace kelbonrules_54_0::detail {

// One entry per selector of the row: the values of text fields (any format
// but exactly the number format) and of number fields, each with whether
// the occurrence was filled (an empty one holds "" or 0). An empty key (both
// lists empty) stands for a row without filled field or with a not evaluable
// one.
struct RowKey {
  std::vector<std::pair<std::string, bool>> texts;
  std::vector<std::pair<ZYMRationalNumber, bool>> numbers;

  bool empty() const { return texts.empty() && numbers.empty(); }
  void clear() {
    texts.clear();
    numbers.clear();
  }
};

}  // namespace kelbonrules_54_0::detail
