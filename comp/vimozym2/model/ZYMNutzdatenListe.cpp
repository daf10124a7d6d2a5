/*
 * Keeps the payload blocks of a transfer in a vector of owning pointers and gives access by
 * position. add takes a finished block and compacts it before storing it; at and dump then work on
 * the stored blocks.
 */
#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"

#include <stdexcept>
#include <utility>

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::zym2 {

ZYMNutzdatenListe::~ZYMNutzdatenListe() {
  // The order is part of the contract; the vector's own destruction order is
  // not fixed by the language.
  for (auto& block : blocks_) {
    block.reset();
  }
}

void ZYMNutzdatenListe::dump() const {
  hostLog(kLogInfo, classicText("ZYMNutzdatenListe  Nutzdatenliste mit ", blocks_.size(), " Nutzdatensaetzen"));
  if (!isHostLogEnabled(kLogDetail)) {
    return;
  }
  // n counts from 1 for the log text, so the block itself is at n - 1.
  for (std::size_t n = 1; n <= blocks_.size(); ++n) {
    hostLog(kLogDetail, classicText("ZYMNutzdatenListe  - ", n, ". Nutzdatensatz:"));
    blocks_[n - 1]->dump();
  }
}

ZYMDaten& ZYMNutzdatenListe::at(std::size_t index) {
  // The cast is sound because this overload runs only on a non-const list; the range check stays
  // in one place.
  return const_cast<ZYMDaten&>(static_cast<const ZYMNutzdatenListe&>(*this).at(index));
}

const ZYMDaten& ZYMNutzdatenListe::at(std::size_t index) const {
  if (index >= blocks_.size()) {
    throw std::out_of_range("invalid vector subscript");
  }
  return *blocks_[index];
}

void ZYMNutzdatenListe::add(std::unique_ptr<ZYMDaten> block) {
  if (block != nullptr) {
    block->shrinkWerte();
  }
  blocks_.push_back(std::move(block));
}

}  // namespace vimo::zym2
