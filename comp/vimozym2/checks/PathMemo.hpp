// The model's answer for a path, asked once per path for all blocks of one
// request.
#pragma once

#include <string>
#include <unordered_map>

namespace vimo::zym2 {

// The model's string-keyed lookups copy boost::any values on every call; a
// step asks for each path of its blocks once and keeps the answer. A step of
// one request owns it, so it takes no lock. A lookup that throws keeps
// nothing and throws again for the next asker.
template <typename Answer>
class PathMemo {
 public:
  template <typename Lookup>
  Answer get(const std::string& path, Lookup lookup) {
    if (const auto found = answers_.find(path); found != answers_.end()) {
      return found->second;
    }
    const Answer answer = lookup(path);
    answers_.emplace(path, answer);
    return answer;
  }

 private:
  std::unordered_map<std::string, Answer> answers_;
};

}  // namespace vimo::zym2
