// The payload blocks of one transfer document, in document order.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "host/INutzdaten.hpp"

namespace vimo::zym2 {

// One thread at a time, as its blocks. Owns its blocks and deletes them,
// first to last, with itself. Handed to the host request, which owns the list
// from then on; steps and print code borrow it for one call.
class ZYMNutzdatenListe : public vimo::plugin2::iface::INutzdaten {
 public:
  ZYMNutzdatenListe() = default;
  ZYMNutzdatenListe(const ZYMNutzdatenListe&) = delete;
  ZYMNutzdatenListe& operator=(const ZYMNutzdatenListe&) = delete;
  ~ZYMNutzdatenListe() override;

  // Logs the number of blocks at level 2, then, when the host wants level 1,
  // each block's number and its dump.
  void dump() const override;

  std::size_t size() const { return blocks_.size(); }
  // The block at the index; std::out_of_range "invalid vector subscript" when
  // the index is not below size().
  ZYMDaten& at(std::size_t index);
  const ZYMDaten& at(std::size_t index) const;
  // Appends the block, read complete, and takes ownership; the block's
  // values are made compact first.
  void add(std::unique_ptr<ZYMDaten> block);

 private:
  std::vector<std::unique_ptr<ZYMDaten>> blocks_;
};

}  // namespace vimo::zym2
