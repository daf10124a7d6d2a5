// The renumbering of a payload block's repeated groups by the values of
// their index fields, done before the block is printed.
#pragma once

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
}

namespace vimo::zym2 {
class ZYMDaten;
}

namespace vimo::zym2::detail {

// Rewrites the block's values and RABE ReferenzIds as PrintDaten's contract
// says; leaves the block alone when no container of the model gives an index
// table. Missing containers are logged at level 4 and skipped.
void renumberRepetitions(ZYMDaten& block, const kelbonrules_54_0::IMetaDatenartVZApp& meta);

}  // namespace vimo::zym2::detail
