// Reading the form's model for the print data: fields by name and their
// properties as plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
class IMetaEntity;
class IMetaFeld;
}  // namespace kelbonrules_54_0

namespace vimo::zym2::detail {

// The model's field of that path or name; null when the model knows none.
const kelbonrules_54_0::IMetaFeld* findMetaFeld(const kelbonrules_54_0::IMetaDatenartVZApp& meta,
                                                const std::string& name);

// The text property (key: a KEY_ constant of MetaKeys.hpp); nullopt when it
// is not set. A value of another type
// throws boost::bad_any_cast.
std::optional<std::string> textProperty(const kelbonrules_54_0::IMetaEntity& entity, std::string_view key);
// The int property; nullopt when it is not set. As textProperty.
std::optional<int> intProperty(const kelbonrules_54_0::IMetaEntity& entity, std::string_view key);

// The number of '/' in the path: its depth.
std::int64_t pathDepth(const std::string& path);

}  // namespace vimo::zym2::detail
