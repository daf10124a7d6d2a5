// A variable store of the renderer's format state: the print variables of one
// scope.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/print/BaseObject.hpp"

namespace vimo::print2 {

// Variables by name, each a text, an int or an unsigned. Reads are typed: a
// variable of another kind reads as absent. Setting a name again replaces the
// value and its kind. A store may have a parent (the local store has the
// global one): reads and presence tests that miss here go on to the parent;
// writes stay here.
class FormatStateVariables : public BaseObject {
 public:
  using Value = std::variant<std::string, int, unsigned>;
  using Variables = std::map<std::string, Value>;

  // `contextId`: the number the renderer gives this store.
  explicit FormatStateVariables(unsigned contextId, BaseIntrusivePtr<FormatStateVariables> parent = {});

  // True and `value` set when present with that kind; `value` untouched
  // otherwise.
  bool getStringVariable(const std::string& name, std::string& value) const;
  bool getIntVariable(const std::string& name, int& value) const;
  bool getUnsignedVariable(const std::string& name, unsigned& value) const;
  void setStringVariable(const std::string& name, const std::string& value) { set(name, value); }
  void setIntVariable(const std::string& name, int value) { set(name, value); }
  void setUnsignedVariable(const std::string& name, unsigned value) { set(name, value); }
  // Present with any kind, here or in the parent.
  bool hasVariable(const std::string& name) const;
  void removeVariable(const std::string& name) { variables_.erase(name); }

  unsigned getContextId() const { return contextId_; }
  // This store's own variables, without the parent's.
  const Variables& getOwnVariables() const { return variables_; }
  // The renderer's side: while `journal` is given, every name set here is
  // added to it; null ends the journal.
  void keepJournal(std::vector<std::string>* journal) { journal_ = journal; }

 private:
  const Value* find(const std::string& name) const;
  void set(const std::string& name, Value value) {
    if (journal_ != nullptr) journal_->push_back(name);
    variables_[name] = std::move(value);
  }

  unsigned contextId_;
  BaseIntrusivePtr<FormatStateVariables> parent_;
  Variables variables_;
  std::vector<std::string>* journal_ = nullptr;
};

}  // namespace vimo::print2
