// Building blocks of the print tests: the validator over a fake model
// (ModelValidator.hpp) and a payload block filled from a list of occurrences.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/ModelValidator.hpp"

namespace vimo::zym2::testing {

// One value of a block.
struct Occurrence {
  std::string path;
  std::vector<int> indices;
  std::string value;
  int usb = kNoUsb;

  bool operator==(const Occurrence&) const = default;
};

inline void PrintTo(const Occurrence& occurrence, std::ostream* out) {
  *out << occurrence.path << "[";
  for (const int index : occurrence.indices) *out << index << " ";
  *out << "@" << occurrence.usb << "]=" << occurrence.value;
}

inline void fill(ZYMDaten& block, const std::vector<Occurrence>& occurrences) {
  for (const Occurrence& occurrence : occurrences) {
    const ZYMIdentifier identifier(occurrence.path, occurrence.indices, occurrence.usb);
    block.addWert(&identifier, occurrence.value);
  }
}

// The block's values in identifier order.
inline std::vector<Occurrence> occurrencesOf(const ZYMDaten& block) {
  std::vector<Occurrence> occurrences;
  std::unique_ptr<kelbonrules_54_0::IDatenIterator> iterator(block.createIterator());
  for (; iterator->hasNext(); iterator->next()) {
    const kelbonrules_54_0::IIdentifier* identifier = iterator->getIdentifier();
    occurrences.push_back({identifier->getName(), identifier->getIndices(), iterator->getWert(), identifier->getUsb()});
  }
  return occurrences;
}

}  // namespace vimo::zym2::testing
