/*
 * Writes the trace line of an object and deletes it when its last counted reference goes.
 */
#include "host/print/BaseObject.hpp"

#include <typeinfo>

namespace vimo::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const { out << typeid(*this).name() << " refs=" << refCount_ << '\n'; }

void BaseObject::release() const {
  if (--refCount_ == 0) delete this;
}

}  // namespace vimo::print2
