// The forms the RABE data check tests texts by: a list of admitted markers
// joined by "|", the RabeId with its check character and the ReferenzId as a
// version-4 UUID.
#pragma once

#include <string>

namespace vimo::zym2 {

// False for an empty value; true for an empty list; otherwise whether the
// value equals one of the pieces of the list cut at every "|" (an empty piece
// matches nothing, since the value is not empty). Never throws.
bool isInPipeList(const std::string& value, const std::string& list);

// Whether the text is a RabeId: 32 characters beginning with "rc", then a day
// of the year 001 to 366 in three characters, then characters of the RabeId
// alphabet (digits and lower-case letters without "l"), the last one being
// the check character of the 31 before it. Never throws.
bool isValidRabeId(const std::string& text);

// Whether the text is a version-4 UUID in its 36-character form (hex digits
// of either case). On failure `errorText` receives the first fault found,
// tested in this order: "Falsche Laenge", "Bindestriche \"-\" nicht richtig
// gesetzt", "Falsche UUID-Version", "Unerlaubte Zeichen", "Falsche
// Variant-Bits"; on success it is left as it was. Never throws.
bool isUuidV4(const std::string& text, std::string& errorText);

}  // namespace vimo::zym2
