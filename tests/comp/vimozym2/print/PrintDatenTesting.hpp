// Building blocks of the print tests: a validator over a fake model and a
// payload block filled from a list of occurrences.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "rules-runtime/core/ITQValidator.hpp"
#include "tests/support/FakeMetaModel.hpp"

namespace vimo::zym2::testing {

// A validator that only offers its model.
class ModelValidator : public kelbonrules_54_0::ITQValidator {
 public:
  // The model is held by reference, so it must outlive the validator; tests declare the model
  // first.
  explicit ModelValidator(const kelbonrules_54_0::IMetaDatenartVZApp& model) : model_(model) {}

  void checkAll(kelbonrules_54_0::IDaten*, const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>&,
                kelbonrules_54_0::IErgebnis*, const kelbonrules_54_0::Kontrolldaten&,
                kelbonrules_54_0::ILogger*) const override {}
  const kelbonrules_54_0::IMetaDatenartVZApp* getMeta() const override { return &model_; }
  // Asking for any property throws, so code under test that starts to read one fails loudly
  // instead of running on an empty value.
  boost::any getProperty(const std::string&) const override { throw std::runtime_error("no property"); }

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp& model_;
};

// One value of a block.
struct Occurrence {
  std::string path;
  std::vector<int> indices;
  std::string value;
  int usb = kNoUsb;

  // Compares all four members, so two occurrences that differ only in `usb` are unequal.
  bool operator==(const Occurrence&) const = default;
};

// Gives readable failure output: path /A/G/Betrag with indices {1, 1} and value 12 prints as
// "/A/G/Betrag[1 1 @", then the usb, then "]=12".
inline void PrintTo(const Occurrence& occurrence, std::ostream* out) {
  *out << occurrence.path << "[";
  for (const int index : occurrence.indices) *out << index << " ";
  *out << "@" << occurrence.usb << "]=" << occurrence.value;
}

inline void fill(ZYMDaten& block, const std::vector<Occurrence>& occurrences) {
  for (const Occurrence& occurrence : occurrences) {
    // The identifier lives for one pass of the loop only; each occurrence gets its own.
    const ZYMIdentifier identifier(occurrence.path, occurrence.indices, occurrence.usb);
    block.addWert(&identifier, occurrence.value);
  }
}

// The block's values in identifier order.
inline std::vector<Occurrence> occurrencesOf(const ZYMDaten& block) {
  std::vector<Occurrence> occurrences;
  // The caller owns the iterator that the block creates, so it is deleted on return.
  std::unique_ptr<kelbonrules_54_0::IDatenIterator> iterator(block.createIterator());
  for (; iterator->hasNext(); iterator->next()) {
    const kelbonrules_54_0::IIdentifier* identifier = iterator->getIdentifier();
    // The value comes from the iterator and the rest from its identifier, in the member order of
    // `Occurrence`.
    occurrences.push_back({identifier->getName(), identifier->getIndices(), iterator->getWert(), identifier->getUsb()});
  }
  return occurrences;
}

}  // namespace vimo::zym2::testing
