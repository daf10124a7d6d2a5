// The allocators of the object factory: one per class the renderer can make
// by name.
#pragma once

#include "host/print/BaseObject.hpp"

namespace vimo::print2 {

// Owned by the factory it is registered with, deleted through this base.
class ObjectAllocatorBase {
 public:
  virtual ~ObjectAllocatorBase() = default;

  // A new object on the heap with a count of 0; the caller takes the first
  // reference.
  virtual BaseObject* newInstance() = 0;
  // Called by the factory after newInstance; does nothing by default.
  virtual void initInstance(BaseObject* /*object*/) {}
};

// Makes default-constructed Ts.
template <typename T>
class ObjectAllocator : public ObjectAllocatorBase {
 public:
  BaseObject* newInstance() override { return new T(); }
};

}  // namespace vimo::print2
