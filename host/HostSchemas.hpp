// The schemas the small host supplies itself, as a host library does: the
// transfer header and the payload-block header of both transfer-header
// versions, which the plug-in's envelope schemas include by URI and the
// plug-in does not resolve.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kamso::host {

// The UTF-8 XML Schema text of the host's schema under that URI (compared
// byte for byte), or nullopt for a URI the host does not supply. The text is
// constant data of the library. No state: any thread may call it.
std::optional<std::string_view> hostSchema(std::string_view uri);

// The URIs of the host's schemas, in byte order.
std::vector<std::string_view> hostSchemaUris();

}  // namespace kamso::host
