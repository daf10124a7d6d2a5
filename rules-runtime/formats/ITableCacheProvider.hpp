// What the format factory needs of the data-kind model: its table cache.
#pragma once

namespace kelbonrules_54_0 {

class ITableCache;

// The holder of the generated table cache of a form, which the factory asks
// for when it builds an enumeration read from a table. The data-kind model
// implements it; it stays read-only once built.
class ITableCacheProvider {
 public:
  virtual ~ITableCacheProvider() = default;

  // The cache, owned by the provider and living as long as it. Throws
  // std::runtime_error when the generated code has given no cache.
  virtual const ITableCache& getTableCache() const = 0;

 protected:
  ITableCacheProvider() = default;
  ITableCacheProvider(const ITableCacheProvider&) = default;
  ITableCacheProvider& operator=(const ITableCacheProvider&) = default;
};

}  // namespace kelbonrules_54_0
