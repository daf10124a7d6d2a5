/*
 * Stores variables in slots indexed by the number that a table of names gives each name. An
 * operation first turns the name into a key of text, hash and number; reads then follow the chain
 * of parents, while writes take or make a slot in this store. Names that get no number live in a
 * map by text. Names and parents may belong to another table, so numbers are translated before
 * they are used as an index.
 */
#include "host/print/FormatStateVariables.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "host/print/detail/VariableNameTable.hpp"

namespace vimo::print2 {

using detail::VariableNameTable;

FormatStateVariables::FormatStateVariables(unsigned contextId, BaseIntrusivePtr<FormatStateVariables> parent)
    : contextId_(contextId), parent_(std::move(parent)), table_(&VariableNameTable::process()) {
  // Only room is reserved: slots_ is still empty, so the first write of a numbered name goes
  // through placeSlowly.
  slots_.reserve(table_->size());
}

// The key views the text of `name` and must not outlive it. The table is asked with find, not
// intern, so that a mere read does not number a new name.
FormatStateVariables::Key FormatStateVariables::keyOf(const std::string& name) const {
  const std::uint64_t hash = detail::variableNameHash(name);
  return {name, hash, table_->find(name, hash)};
}

// A name made in another library's copy of this code (the plug-in's, say) is
// numbered in that copy's table: its number here is found by its text once
// per store and kept by its number there. The name is added to this table
// then, as a write would add it.
std::int32_t FormatStateVariables::translated(const PrintVariableName& name) const {
  const std::int32_t other = name.id();
  // Without a number there is no index to keep the answer under, so the table is asked by text
  // each time.
  if (other == VariableNameTable::kNone) return table_->find(name.text(), name.hash());
  if (otherTable_ == nullptr) otherTable_ = &name.table();
  // Only one other table is remembered; names from a third are looked up by text on each call.
  if (otherTable_ != &name.table()) return table_->intern(name.text(), name.hash());
  const auto index = static_cast<std::size_t>(other);
  // Grows at least to the index and otherwise doubles: size 4 and index 10 give 11 entries, size 8
  // and index 9 give 16.
  if (index >= fromOtherTable_.size())
    fromOtherTable_.resize(std::max(index + 1, 2 * fromOtherTable_.size()), kUnknown);
  std::int32_t& here = fromOtherTable_[index];
  if (here == kUnknown) here = table_->intern(name.text(), name.hash());
  return here;
}

// A number means something only in its own table, so a store with another table needs a lookup by
// text and hash.
FormatStateVariables::Key FormatStateVariables::keyIn(const FormatStateVariables& other, const Key& key) const {
  if (other.table_ == table_) return key;
  return {key.text, key.hash, other.table_->find(key.text, key.hash)};
}

const FormatStateVariables::Value* FormatStateVariables::findOwn(const Key& key) const {
  // A name numbered after the slots were last sized lies beyond their end and counts as absent.
  if (key.id != VariableNameTable::kNone) {
    const auto index = static_cast<std::size_t>(key.id);
    return index < slots_.size() && slots_[index].present ? &slots_[index].value : nullptr;
  }
  if (unnumbered_.empty()) return nullptr;
  const auto found = unnumbered_.find(key.text);
  return found == unnumbered_.end() ? nullptr : &found->second;
}

// The nearest store that has the name wins, whatever the kind of its value: a local int hides a
// global text, and reading the text then answers false.
const FormatStateVariables::Value* FormatStateVariables::find(Key key) const {
  for (const FormatStateVariables* store = this; store != nullptr; store = store->parent_.get()) {
    if (store != this) key = keyIn(*store, key);
    if (const Value* value = store->findOwn(key)) return value;
  }
  return nullptr;
}

// Takes the writes that place cannot serve: the name has no number yet, or its slot does not
// exist. With 32 slots and number 40, the slots grow to at least 41, so the call back to place
// finds the slot and does not return here.
FormatStateVariables::Value& FormatStateVariables::placeSlowly(const Key& key) {
  std::int32_t id = key.id;
  if (id == VariableNameTable::kNone) id = table_->intern(key.text, key.hash);
  if (id == VariableNameTable::kNone) {
    if (noting_) notedTexts_.emplace_back(key.text);
    const auto found = unnumbered_.find(key.text);
    // The 0 is just a start value; the caller writes the real one through the returned reference.
    return found != unnumbered_.end() ? found->second : unnumbered_.emplace(std::string(key.text), 0).first->second;
  }
  const auto index = static_cast<std::size_t>(id);
  if (index >= slots_.size()) slots_.resize(std::max(index + 1, table_->size()));
  return place({key.text, key.hash, id});
}

namespace {

// Kinds are not converted: an unsigned 5 read as an int answers false.
template <typename T>
bool readAs(const FormatStateVariables::Value* value, T& out) {
  if (value == nullptr) return false;
  const T* typed = std::get_if<T>(value);
  if (typed == nullptr) return false;
  out = *typed;
  return true;
}

}  // namespace

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const {
  return readAs(find(keyOf(name)), value);
}

bool FormatStateVariables::getStringVariable(const PrintVariableName& name, std::string& value) const {
  return readAs(find(keyOf(name)), value);
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& value) const {
  return readAs(find(keyOf(name)), value);
}

bool FormatStateVariables::getIntVariable(const PrintVariableName& name, int& value) const {
  return readAs(find(keyOf(name)), value);
}

bool FormatStateVariables::getUnsignedVariable(const std::string& name, unsigned& value) const {
  return readAs(find(keyOf(name)), value);
}

void FormatStateVariables::setStringVariable(const std::string& name, const std::string& value) {
  setText(keyOf(name), value);
}

void FormatStateVariables::setIntVariable(const std::string& name, int value) { place(keyOf(name)) = value; }

void FormatStateVariables::setUnsignedVariable(const std::string& name, unsigned value) { place(keyOf(name)) = value; }

bool FormatStateVariables::hasVariable(const std::string& name) const { return find(keyOf(name)) != nullptr; }

bool FormatStateVariables::hasVariable(const PrintVariableName& name) const { return find(keyOf(name)) != nullptr; }

// Removes from this store only, so a parent's variable of the same name becomes visible again.
void FormatStateVariables::removeVariable(const std::string& name) {
  const Key key = keyOf(name);
  if (key.id == VariableNameTable::kNone) {
    const auto found = unnumbered_.find(key.text);
    if (found != unnumbered_.end()) unnumbered_.erase(found);
  } else if (static_cast<std::size_t>(key.id) < slots_.size()) {
    slots_[static_cast<std::size_t>(key.id)].present = false;
  }
}

const std::string* FormatStateVariables::findStringVariable(const PrintVariableName& name) const {
  const Value* value = find(keyOf(name));
  return value == nullptr ? nullptr : std::get_if<std::string>(value);
}

const std::string* FormatStateVariables::findStringVariable(const std::string& name) const {
  const Value* value = find(keyOf(name));
  return value == nullptr ? nullptr : std::get_if<std::string>(value);
}

const FormatStateVariables::Value* FormatStateVariables::findOwnVariable(const std::string& name) const {
  return findOwn(keyOf(name));
}

FormatStateVariables::Variables FormatStateVariables::getOwnVariables() const {
  Variables variables(unnumbered_.begin(), unnumbered_.end());
  for (std::size_t index = 0; index < slots_.size(); ++index) {
    // Slots know only their number, so the table supplies the text; the map then sorts by name.
    if (slots_[index].present) variables.emplace(table_->text(static_cast<std::int32_t>(index)), slots_[index].value);
  }
  return variables;
}

// A variable that existed before noting and was set again meanwhile is removed too, not restored:
// 1 before and 2 while noting leave it absent. A name set twice is noted twice, which does no harm
// here.
void FormatStateVariables::removeNoted() {
  for (const std::int32_t id : notedIds_) slots_[static_cast<std::size_t>(id)].present = false;
  for (const std::string& text : notedTexts_) unnumbered_.erase(text);
  notedIds_.clear();
  notedTexts_.clear();
}

}  // namespace vimo::print2
