// A variable store of the renderer's format state: the print variables of one
// scope.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/print/BaseObject.hpp"
#include "host/print/PrintVariableName.hpp"

namespace vimo::print2 {

namespace detail {
class VariableNameTable;
}

// Variables by name, each a text, an int or an unsigned. Reads are typed: a
// variable of another kind reads as absent. Setting a name again replaces the
// value and its kind. A store may have a parent (the local store has the
// global one): reads and presence tests that miss here go on to the parent;
// writes stay here.
//
// Every operation takes the name as text or as a PrintVariableName, with the
// same result; the latter spares the hashing of the text. The values lie in
// one slot per name of the process's table of names, and a removed value
// keeps its slot (and a text's room) for the next one. One thread at a time.
class FormatStateVariables : public BaseObject {
 public:
  using Value = std::variant<std::string, int, unsigned>;
  using Variables = std::map<std::string, Value>;

  // `contextId`: the number the renderer gives this store.
  explicit FormatStateVariables(unsigned contextId, BaseIntrusivePtr<FormatStateVariables> parent = {});

  // True and `value` set when present with that kind; `value` untouched
  // otherwise.
  bool getStringVariable(const std::string& name, std::string& value) const;
  bool getStringVariable(const PrintVariableName& name, std::string& value) const;
  bool getIntVariable(const std::string& name, int& value) const;
  bool getIntVariable(const PrintVariableName& name, int& value) const;
  bool getUnsignedVariable(const std::string& name, unsigned& value) const;
  void setStringVariable(const std::string& name, const std::string& value);
  void setStringVariable(const PrintVariableName& name, std::string_view value) { setText(keyOf(name), value); }
  void setIntVariable(const std::string& name, int value);
  void setIntVariable(const PrintVariableName& name, int value) { place(keyOf(name)) = value; }
  void setUnsignedVariable(const std::string& name, unsigned value);
  void setUnsignedVariable(const PrintVariableName& name, unsigned value) { place(keyOf(name)) = value; }
  // Present with any kind, here or in the parent.
  bool hasVariable(const std::string& name) const;
  bool hasVariable(const PrintVariableName& name) const;
  void removeVariable(const std::string& name);

  // The text of the string variable, here or in the parent, without a copy;
  // null when absent or of another kind. Valid until the variable is set or
  // removed.
  const std::string* findStringVariable(const PrintVariableName& name) const;
  const std::string* findStringVariable(const std::string& name) const;
  // The value this store itself holds (not its parent); null when absent.
  // Valid until the variable is set or removed.
  const Value* findOwnVariable(const std::string& name) const;

  unsigned getContextId() const { return contextId_; }
  // A copy of this store's own variables, without the parent's.
  Variables getOwnVariables() const;

  // The renderer's side: while noting, every name set here is noted;
  // removeNoted removes the noted variables and forgets them.
  void setNoting(bool noting) { noting_ = noting; }
  void removeNoted();

 private:
  // A name as a lookup takes it: its number in this store's table, or its
  // text and hash when it has none there.
  struct Key {
    std::string_view text;
    std::uint64_t hash;
    std::int32_t id;
  };
  struct Slot {
    Value value;
    bool present = false;
  };

  Key keyOf(const std::string& name) const;
  // Inline: the attendants' names reach a store this way for every field.
  Key keyOf(const PrintVariableName& name) const {
    std::int32_t id = name.idIn(*table_);
    if (id < 0 && &name.table() == otherTable_ && name.id() >= 0 &&
        static_cast<std::size_t>(name.id()) < fromOtherTable_.size()) {
      id = fromOtherTable_[static_cast<std::size_t>(name.id())];
    }
    return {name.text(), name.hash(), id >= 0 ? id : translated(name)};
  }
  // The same name in another store's table.
  Key keyIn(const FormatStateVariables& other, const Key& key) const;
  const Value* findOwn(const Key& key) const;
  const Value* find(Key key) const;
  // The value of the name for a write: its slot (numbered names) or its
  // entry of the names without number. Inline: every field sets some twenty.
  Value& place(const Key& key) {
    if (key.id >= 0 && static_cast<std::size_t>(key.id) < slots_.size()) {
      if (noting_) notedIds_.push_back(key.id);
      Slot& slot = slots_[static_cast<std::size_t>(key.id)];
      slot.present = true;
      return slot.value;
    }
    return placeSlowly(key);
  }
  Value& placeSlowly(const Key& key);
  // A text replaces a text in the room it had.
  void setText(const Key& key, std::string_view value) {
    Value& slot = place(key);
    if (auto* text = std::get_if<std::string>(&slot)) {
      text->assign(value.data(), value.size());
    } else {
      slot.emplace<std::string>(value);
    }
  }

  // The number in this store's table of a name numbered in another table.
  std::int32_t translated(const PrintVariableName& name) const;

  unsigned contextId_;
  BaseIntrusivePtr<FormatStateVariables> parent_;
  detail::VariableNameTable* table_;
  // The names of one other table (the one of the first name from there) by
  // their number there: their numbers here, kUnknown before the first ask.
  static constexpr std::int32_t kUnknown = -2;
  mutable const detail::VariableNameTable* otherTable_ = nullptr;
  mutable std::vector<std::int32_t> fromOtherTable_;
  std::vector<Slot> slots_;
  // Names the table has no number for, by their text.
  std::map<std::string, Value, std::less<>> unnumbered_;
  bool noting_ = false;
  std::vector<std::int32_t> notedIds_;
  std::vector<std::string> notedTexts_;
};

}  // namespace vimo::print2
