/*
 * Reads field definitions and their properties from the rules metadata and turns a missing answer
 * into null or nullopt instead of an error. A caller first finds the field by name and then asks
 * it, or another entity, for text or number properties.
 */
#include "comp/vimozym2/print/detail/PrintMeta.hpp"

#include <algorithm>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaAccessors.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace vimo::zym2::detail {

const kelbonrules_54_0::IMetaFeld* findMetaFeld(const kelbonrules_54_0::IMetaDatenartVZApp& meta,
                                                const std::string& name) {
  const boost::any answer =
      meta.getWertParams(std::string(kelbonrules_54_0::MetaDatenartVZAppKeys::KEY_MetaFeld), {boost::any(name)});
  // The pointer form of any_cast returns null for an answer of another type, where the reference
  // form would throw. `answer` holds only a pointer, so the field outlives it.
  const auto* field = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(&answer);
  return field == nullptr ? nullptr : *field;
}

namespace {

// Copies the value out, so the result does not depend on the entity's lifetime.
template <typename T>
std::optional<T> property(const kelbonrules_54_0::IMetaEntity& entity, std::string_view key) {
  const T* value = kelbonrules_54_0::optionalMetaProperty<T>(entity, key);
  if (value == nullptr) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<std::string> textProperty(const kelbonrules_54_0::IMetaEntity& entity, std::string_view key) {
  return property<std::string>(entity, key);
}

std::optional<int> intProperty(const kelbonrules_54_0::IMetaEntity& entity, std::string_view key) {
  return property<int>(entity, key);
}

// Counts slashes, not names: "/a/b" has depth 2, "a/b" has 1.
std::int64_t pathDepth(const std::string& path) { return std::count(path.begin(), path.end(), '/'); }

}  // namespace vimo::zym2::detail
