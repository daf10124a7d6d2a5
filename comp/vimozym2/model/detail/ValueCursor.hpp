// The cursor both iterators of the payload data share: a position in a value
// map and its end.
#pragma once

#include <string>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"

namespace vimo::zym2::detail {

// Implements the cursor operations of every interface in `Interfaces` (all
// four have the same names and meaning there). Borrows the map, which must
// outlive the cursor and stay unchanged. Reading when hasNext() is false is
// not allowed.
template <typename... Interfaces>
class ValueCursor : public Interfaces... {
 public:
  explicit ValueCursor(const ZYMWerte& werte) : position_(werte.begin()), end_(werte.end()) {}
  ValueCursor(ZYMWerte::const_iterator position, ZYMWerte::const_iterator end) : position_(position), end_(end) {}

  bool hasNext() const override { return position_ != end_; }
  void next() override { ++position_; }
  const ZYMIdentifier* getIdentifier() const override { return &position_->first; }
  std::string getWert() const override { return position_->second; }

 private:
  ZYMWerte::const_iterator position_;
  ZYMWerte::const_iterator end_;
};

}  // namespace vimo::zym2::detail
