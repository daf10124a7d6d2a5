// The renderer's object factory: the print classes by the names the print
// template gives them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/print/BaseObject.hpp"
#include "host/print/ObjectAllocatorBase.hpp"

namespace vimo::print2 {

// Owns its allocators. Made on the stack of a print call and used on that
// call's thread.
class ObjectFactory {
 public:
  ObjectFactory() = default;
  ObjectFactory(const ObjectFactory&) = delete;
  ObjectFactory& operator=(const ObjectFactory&) = delete;
  ~ObjectFactory();

  // Takes ownership of `allocator`. False (and the allocator deleted) when
  // the name is registered already or the allocator is null: the first
  // registration stays.
  bool registerAllocator(std::string name, ObjectAllocatorBase* allocator);
  template <typename T>
  bool registerClass(const std::string& name) {
    return registerAllocator(name, new ObjectAllocator<T>());
  }

  // A new object of the class registered under the name (after its
  // allocator's initInstance); null for a name not registered.
  BaseIntrusivePtr<BaseObject> createInstance(const std::string& name) const;
  bool isRegistered(const std::string& name) const { return allocators_.count(name) != 0; }
  // The names in registration order.
  const std::vector<std::string>& getRegisteredNames() const { return names_; }

 private:
  std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
  std::vector<std::string> names_;
};

}  // namespace vimo::print2
