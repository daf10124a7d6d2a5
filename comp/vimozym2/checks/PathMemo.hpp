// The model's answer for a path, asked once per path for all blocks of one
// request.
#pragma once

#include <string>
#include <unordered_map>

#include "rules-runtime/core/IInternedNameCursor.hpp"
#include "rules-runtime/core/InternedName.hpp"

namespace vimo::zym2 {

// The interned path of the entry the iterator stands on, where the iterator
// offers one (cursor: the iterator as IInternedNameCursor, asked once per
// walk); null otherwise.
inline const kelbonrules_54_0::InternedName* internedPathAt(const kelbonrules_54_0::IInternedNameCursor* cursor) {
  return cursor != nullptr ? cursor->currentInternedName() : nullptr;
}

// The model's string-keyed lookups copy boost::any values on every call; a
// step asks for each path of its blocks once and keeps the answer. A path
// that comes with its interned text is found by that pointer (two interned
// texts are equal exactly when they are the same object), so that no path
// text is hashed per entry; the others by their text. A step of one request
// owns it, so it takes no lock. A lookup that throws keeps nothing and
// throws again for the next asker.
template <typename Answer>
class PathMemo {
 public:
  // interned: the interned text equal to path, or null.
  template <typename Lookup>
  Answer get(const std::string& path, const kelbonrules_54_0::InternedName* interned, Lookup lookup) {
    if (interned != nullptr) return getIn(byInterned_, interned, path, lookup);
    return getIn(byText_, path, path, lookup);
  }

 private:
  template <typename Map, typename Key, typename Lookup>
  static Answer getIn(Map& answers, const Key& key, const std::string& path, Lookup& lookup) {
    if (const auto found = answers.find(key); found != answers.end()) {
      return found->second;
    }
    const Answer answer = lookup(path);
    answers.emplace(key, answer);
    return answer;
  }

  std::unordered_map<const kelbonrules_54_0::InternedName*, Answer> byInterned_;
  std::unordered_map<std::string, Answer> byText_;
};

}  // namespace vimo::zym2
