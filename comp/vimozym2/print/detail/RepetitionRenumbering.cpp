/*
 * Renumbers the repeated groups of a print block so that a repetition's index follows from the
 * value of its container's first index field. PlanReader walks the model's containers into a
 * RepetitionPlan, and TableMaker turns the plan's entries into tables from index value to
 * position, reading the block where the model gives no enumeration. renumberRepetitions then adds
 * missing index values from the defaults, computes new identifiers from the old ones and swaps the
 * result in at the end. A plan from readRepetitionPlan replaces the walk; its stored warnings are
 * logged between the same tables as in a direct read.
 */
#include "comp/vimozym2/print/detail/RepetitionRenumbering.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/print/detail/PrintMeta.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2::detail {

namespace {

using kelbonrules_54_0::IMetaContainer;
using kelbonrules_54_0::IMetaDatenartVZApp;
using kelbonrules_54_0::IMetaFeld;
using FieldKeys = kelbonrules_54_0::MetaFeldKeys;
using ContainerKeys = kelbonrules_54_0::MetaContainerKeys;
using ModelKeys = kelbonrules_54_0::MetaDatenartVZAppKeys;

// The repetitions of one container, numbered by its first index field: the
// plan's entry and the positions for this block.
struct Indextabelle {
  // Borrowed: the plan entry must stay alive and in place as long as this table is used.
  const RepetitionPlan::Table* plan;
  std::map<std::string, int> blockPositions;
  const std::map<std::string, int>& positions() const { return plan->fromBlock ? blockPositions : plan->positions; }
};

using Tables = std::map<std::string, Indextabelle>;
using Entry = std::pair<ZYMIdentifier, std::string>;

// Copies identifiers and values out, so that callers can look up and insert in the block after the
// iterator is gone.
std::vector<Entry> entriesOf(const ZYMDaten& block) {
  std::vector<Entry> entries;
  std::unique_ptr<kelbonrules_54_0::IDatenIterator> iterator(block.createIterator());
  for (; iterator->hasNext(); iterator->next()) {
    entries.emplace_back(ZYMIdentifier(iterator->getIdentifier()), iterator->getWert());
  }
  return entries;
}

// Every value numbered from 1 in order; a repeated value keeps its first
// number while the count goes on.
std::map<std::string, int> numbered(const std::vector<std::string>& values) {
  // Values A, B, A, C give A=1, B=2 and C=4: emplace drops the second A, but ++position has
  // already counted it.
  std::map<std::string, int> positions;
  int position = 0;
  for (const std::string& value : values) positions.emplace(value, ++position);
  return positions;
}

// Duplicates are kept, one per occurrence of the index field, so the numbers that numbered assigns
// can have gaps: 3, 3, 7 gives 3=1 and 7=3.
std::vector<std::string> sortedIndexValues(const std::vector<Entry>& entries, const std::string& indexFieldPath,
                                           bool asNumbers) {
  std::vector<std::string> values;
  for (const auto& [identifier, value] : entries) {
    if (identifier.getName() == indexFieldPath) values.push_back(value);
  }
  if (asNumbers) {
    // As numbers 9 comes before 10, while the text order below puts "10" before "9". Texts that
    // convert to the same number keep their block order.
    std::stable_sort(values.begin(), values.end(), [](const std::string& left, const std::string& right) {
      return vimo::util::fromString<long>(left) < vimo::util::fromString<long>(right);
    });
  } else {
    std::stable_sort(values.begin(), values.end());
  }
  return values;
}

// The block's index tables as they are made: a table's positions from the
// block's values are sorted when its entry is reached.
class TableMaker {
 public:
  explicit TableMaker(const ZYMDaten& block) : block_(block) {}

  void add(const RepetitionPlan::Table& table) {
    Indextabelle index{&table, {}};
    if (table.fromBlock) {
      // Most forms number every repetition by enumeration values: the
      // block's entries are read only for one that does not.
      if (!entries_) entries_ = entriesOf(block_);
      index.blockPositions = numbered(sortedIndexValues(*entries_, table.indexFieldPath, table.asNumbers));
    }
    // emplace keeps the first table when two containers report the same path.
    tables_.emplace(table.context, std::move(index));
  }
  Tables take() { return std::move(tables_); }

 private:
  const ZYMDaten& block_;
  // Unset until the first table that needs the block; an empty block still counts as read, so the
  // block is walked at most once here.
  std::optional<std::vector<Entry>> entries_;
  Tables tables_;
};

// The model's containers depth first, as the renumbering reads them. With a
// maker, each line is logged and each entry's table made as it is read (so
// that a failure comes where it always came); without, the lines are kept in
// the plan.
class PlanReader {
 public:
  PlanReader(const IMetaDatenartVZApp& meta, RepetitionPlan& plan, TableMaker* maker)
      : meta_(meta), plan_(plan), maker_(maker) {}

  void read() {
    // A property of another type makes the pointer cast return null, and the model then counts as
    // having no containers.
    const boost::any& list = meta_.getWert(std::string(ModelKeys::KEY_ContainerListe));
    if (const auto* containers = boost::any_cast<std::vector<const IMetaContainer*>>(&list)) {
      for (std::size_t position = 0; position < containers->size(); ++position) {
        const IMetaContainer* container = (*containers)[position];
        if (container == nullptr) {
          warn(classicText("Unerwarteter Fehler: MetaContainer[", position, "] ist NULL."));
          continue;
        }
        handle(textProperty(*container, ContainerKeys::KEY_PfadName).value_or(""));
      }
    }
    // The lines that no later table took over. With a maker this is empty, since warn logs
    // directly.
    plan_.warningsAfter = std::move(warnings_);
  }

 private:
  void warn(std::string line) {
    if (maker_ != nullptr) {
      hostLog(kLogError, line);
    } else {
      warnings_.push_back(std::move(line));
    }
  }

  // Fetches the container anew by its path instead of using the listed object, adds its table and
  // then descends, so a parent's table precedes those of its sub-containers. A container that
  // cannot be fetched is reported and its branch skipped.
  void handle(const std::string& context) {
    const boost::any answer = meta_.getWertParams(std::string(ModelKeys::KEY_MetaContainer), {boost::any(context)});
    const auto* found = boost::any_cast<const IMetaContainer*>(&answer);
    const IMetaContainer* container = found == nullptr ? nullptr : *found;
    if (container == nullptr) {
      warn(classicText("Unerwarteter Fehler: MetaContainer für Kontext ", context, " ist NULL."));
      return;
    }
    addTable(context, *container);
    const boost::any& list = container->getWert(std::string(ContainerKeys::KEY_ContainerListe));
    if (const auto* subContainers = boost::any_cast<std::vector<const IMetaContainer*>>(&list)) {
      for (const IMetaContainer* sub : *subContainers) {
        if (sub == nullptr) {
          warn(classicText("Unerwarteter Fehler: MetaContainer in Kontext ", context, " ist NULL."));
          continue;
        }
        handle(textProperty(*sub, ContainerKeys::KEY_PfadName).value_or(""));
      }
    }
  }

  void addTable(const std::string& context, const IMetaContainer& container) {
    const boost::any& list = container.getWert(std::string(ContainerKeys::KEY_IndexFields));
    const auto* indexFields = boost::any_cast<const std::vector<const IMetaFeld*>*>(&list);
    // Unlike the container lists, this property holds a pointer to a vector, so the cast, the
    // pointer and the size are tested in turn. A container that fails here gets no table, yet
    // handle still visits its children.
    if (indexFields == nullptr || *indexFields == nullptr || (*indexFields)->empty()) return;
    const IMetaFeld* field = (*indexFields)->front();
    if (field == nullptr) return;

    RepetitionPlan::Table table;
    table.context = context;
    table.indexFieldPath = textProperty(*field, FieldKeys::KEY_PfadName).value_or("");
    // For the container /A/B with the index field /A/B/C/D the depths are 4 for the field and 2
    // for the container; indexFieldIdentifier needs both.
    table.indexFieldDepth = pathDepth(table.indexFieldPath);
    table.containerDepth = pathDepth(context);
    table.defaultValue = textProperty(*field, FieldKeys::KEY_SValue).value_or("");
    const std::string type = textProperty(*field, FieldKeys::KEY_Feldtyp).value_or("");
    if (type == "Enumeration") {
      const boost::any& werte = field->getWert(std::string(FieldKeys::KEY_EnumerationWerte));
      // Leaving here keeps the warnings gathered so far pending for the next table or for
      // warningsAfter.
      if (werte.empty()) return;
      table.positions = numbered(boost::any_cast<const std::vector<std::string>&>(werte));
    } else {
      table.fromBlock = true;
      table.asNumbers = type == "Zahl";
    }
    // The pending lines move to the table they precede, so that a replay logs them at the same
    // point. A moved-from vector has no guaranteed content, hence the clear.
    table.warningsBefore = std::move(warnings_);
    warnings_.clear();
    // The maker keeps a pointer to the entry, which stays in place.
    plan_.tables.push_back(std::move(table));
    if (maker_ != nullptr) maker_->add(plan_.tables.back());
  }

  const IMetaDatenartVZApp& meta_;
  RepetitionPlan& plan_;
  TableMaker* maker_;
  std::vector<std::string> warnings_;
};

void logAll(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) hostLog(kLogError, line);
}

// The tables of the containers along the path, shallow to deep: the prefixes
// that end just before a '/' after the first character.
std::vector<const Indextabelle*> tablesAlong(const Tables& tables, const std::string& path) {
  std::vector<const Indextabelle*> along;
  // For /A/B/C this tries /A and /A/B, but not the full path. Starting at 1 passes over a leading
  // slash, which would give an empty prefix.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const auto found = tables.find(path.substr(0, slash));
    if (found != tables.end()) along.push_back(&found->second);
  }
  return along;
}

// The index field's occurrence in the container repetition of `indices`:
// the container's indices, then 1 down to the index field's depth.
ZYMIdentifier indexFieldIdentifier(const Indextabelle& table, const std::vector<int>& indices) {
  // With container depth 2, field depth 4 and indices 3, 5, 2 the result is 3, 5, 1, 1. The
  // minimum guards against identifiers with fewer indices than the container is deep; the maximum
  // below keeps the resize from cutting off container indices.
  const auto containerDepth = static_cast<std::size_t>(table.plan->containerDepth);
  std::vector<int> fieldIndices(
      indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(std::min(containerDepth, indices.size())));
  fieldIndices.resize(std::max<std::size_t>(static_cast<std::size_t>(table.plan->indexFieldDepth), fieldIndices.size()),
                      1);
  if (fieldIndices.empty()) fieldIndices.push_back(1);
  return ZYMIdentifier(table.plan->indexFieldPath, std::move(fieldIndices));
}

// Without the defaults, a repetition that lacks its index value would be looked up under an empty
// text. They are collected first and inserted after the loop, so that the tests see the block as
// it was.
void fillDefaults(ZYMDaten& block, const Tables& tables, const std::vector<Entry>& entries) {
  std::vector<Entry> defaults;
  for (const auto& [identifier, value] : entries) {
    for (const Indextabelle* table : tablesAlong(tables, identifier.getName())) {
      ZYMIdentifier field = indexFieldIdentifier(*table, identifier.getIndices());
      if (block.getWert(&field).empty() && !table->plan->defaultValue.empty()) {
        defaults.emplace_back(std::move(field), table->plan->defaultValue);
      }
    }
  }
  for (const auto& [identifier, value] : defaults) block.insertWert(identifier, value);
}

// Takes the number from the index value, or, when that is empty, from the already renumbered
// indices. The level counts from 0: level 1 with indices 3, 5 gives 5. A level beyond the indices
// makes at() throw std::out_of_range, which is not caught here, whereas an index value whose
// conversion throws yields kNoUsb.
int usbOf(const IMetaDatenartVZApp& meta, const std::string& path, const std::string& indexValue,
          const std::vector<int>& indices) {
  const IMetaFeld* field = findMetaFeld(meta, path);
  if (field == nullptr) return kNoUsb;
  const std::optional<int> level = intProperty(*field, FieldKeys::KEY_HierarchyLevel4UsbMapping);
  if (!level || *level < 0) return kNoUsb;
  if (indexValue.empty()) return indices.at(static_cast<std::size_t>(*level));
  try {
    return vimo::util::fromString<int>(indexValue);
  } catch (const std::exception&) {
    return kNoUsb;
  }
}

}  // namespace

RepetitionPlan readRepetitionPlan(const IMetaDatenartVZApp& meta) {
  RepetitionPlan plan;
  PlanReader(meta, plan, nullptr).read();
  return plan;
}

void renumberRepetitions(ZYMDaten& block, const IMetaDatenartVZApp& meta, const RepetitionPlan* plan) {
  TableMaker maker(block);
  // The plan read here outlives the tables that point into it.
  RepetitionPlan ownPlan;
  if (plan == nullptr) {
    PlanReader(meta, ownPlan, &maker).read();
  } else {
    for (const RepetitionPlan::Table& table : plan->tables) {
      // Logged before the table is made, which keeps the order of a direct read even if making the
      // table throws.
      logAll(table.warningsBefore);
      maker.add(table);
    }
    logAll(plan->warningsAfter);
  }
  // The tables are complete before the defaults go in, so positions taken from the block count the
  // values it came with.
  const Tables tables = maker.take();
  if (tables.empty()) return;
  fillDefaults(block, tables, entriesOf(block));

  ZYMWerte renumbered;
  // A copy to refill: the block keeps its old references until the end, because the loop still
  // reads them by the old identifiers.
  ZYMRabeDaten rabeDaten = block.getRabeDaten();
  rabeDaten.clearReferenzIds();
  // Read again after fillDefaults, so that the inserted defaults are renumbered as well.
  for (const auto& [identifier, value] : entriesOf(block)) {
    std::vector<int> indices = identifier.getIndices();
    std::string indexValue;
    for (const Indextabelle* table : tablesAlong(tables, identifier.getName())) {
      // Uses the old indices, since the block still stores its values under them, while the local
      // indices collect the new ones. After the loop indexValue belongs to the deepest table on
      // the path.
      const ZYMIdentifier field = indexFieldIdentifier(*table, identifier.getIndices());
      indexValue = block.getWert(&field);
      const auto position = table->positions().find(indexValue);
      const auto level = static_cast<std::size_t>(table->plan->containerDepth);
      // A value without a position, or a depth outside the identifier's indices, leaves the index
      // as it was. With container depth 2 and position 2, indices 1, 4, 1 become 1, 2, 1.
      if (position != table->positions().end() && level >= 1 && level <= indices.size()) {
        indices[level - 1] = position->second;
      }
    }
    // Must come before indices is moved into the target, and after the loop, as it may take its
    // result from a renumbered index.
    const int usb = usbOf(meta, identifier.getName(), indexValue, indices);
    const ZYMIdentifier target(identifier.getName(), std::move(indices), usb);
    // The reference of a value that collapsed into an earlier one would
    // mark a value it does not belong to.
    if (!renumbered.emplace(target, value).second) continue;
    const std::string referenzId = block.getRabeDaten().getReferenzId(&identifier);
    if (!referenzId.empty()) rabeDaten.setReferenzId(&target, referenzId);
  }
  // Until here the block has changed by the added defaults alone, so a throw in the loop leaves
  // the existing values and references under their old indices.
  block.replaceWerte(renumbered);
  block.setRabeDaten(rabeDaten);
}

}  // namespace vimo::zym2::detail
