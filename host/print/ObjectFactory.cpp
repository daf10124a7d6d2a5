/*
 * Keeps one allocator per class name and makes a fresh, reference-counted object through it on
 * request.
 */
#include "host/print/ObjectFactory.hpp"

#include <utility>

namespace vimo::print2 {

ObjectFactory::~ObjectFactory() = default;

bool ObjectFactory::registerAllocator(std::string name, ObjectAllocatorBase* allocator) {
  std::unique_ptr<ObjectAllocatorBase> owned(allocator);
  // The pointer is owned already, so this early return also frees a refused allocator.
  if (!owned || allocators_.count(name) != 0) return false;
  names_.push_back(name);
  allocators_.emplace(std::move(name), std::move(owned));
  return true;
}

BaseIntrusivePtr<BaseObject> ObjectFactory::createInstance(const std::string& name) const {
  const auto found = allocators_.find(name);
  if (found == allocators_.end()) return {};
  BaseIntrusivePtr<BaseObject> object(found->second->newInstance());
  // The reference is taken before this call, so a throw here frees the object.
  found->second->initInstance(object.get());
  return object;
}

}  // namespace vimo::print2
