// The renumbering of a payload block's repeated groups by the values of
// their index fields, done before the block is printed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
}

namespace vimo::zym2 {
class ZYMDaten;
}

namespace vimo::zym2::detail {

// What the renumbering reads of the model, in the order it reads it: one
// entry per container with a first index field that gives positions, and
// the level-4 lines of the containers that are missing, each before the
// entry it came before. The same for every block of the model, so that it
// may be read once.
struct RepetitionPlan {
  struct Table {
    std::string context;  // the container's path
    std::string indexFieldPath;
    std::int64_t indexFieldDepth = 0;
    std::int64_t containerDepth = 0;
    std::string defaultValue;
    // True: the positions are the block's values of the index field,
    // sorted (as numbers when `asNumbers`); false: `positions` are the
    // enumeration's.
    bool fromBlock = false;
    bool asNumbers = false;
    std::map<std::string, int> positions;
    // The missing-container lines logged before this entry was read.
    std::vector<std::string> warningsBefore;
  };
  // A deque: an entry stays where it is while more are read.
  std::deque<Table> tables;
  std::vector<std::string> warningsAfter;  // after the last entry
};

// Reads the plan, keeping the missing-container lines in it; throws what the
// model throws.
RepetitionPlan readRepetitionPlan(const kelbonrules_54_0::IMetaDatenartVZApp& meta);

// Rewrites the block's values and RABE ReferenzIds as PrintDaten's contract
// says; leaves the block alone when no container of the model gives an index
// table. Missing containers are logged at level 4 and skipped. With `plan`
// (the model's) the model is not read again and the plan's lines are logged
// where the reading logs them.
void renumberRepetitions(ZYMDaten& block, const kelbonrules_54_0::IMetaDatenartVZApp& meta,
                         const RepetitionPlan* plan = nullptr);

}  // namespace vimo::zym2::detail
