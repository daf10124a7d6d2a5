// The path of the item at which the parser stands, with an identity per step.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "util/xml/XPath.hpp"

namespace vimo::util::xml::detail {

// Every pushed step gets an id that no earlier step of the document had, so
// the id of step i stands for the whole prefix up to i.
struct CurrentPath {
  XPath steps;
  std::vector<std::uint64_t> ids;
  std::uint64_t lastId = 0;

  void push(XPathStep step) {
    steps.push_back(std::move(step));
    ids.push_back(++lastId);
  }
  void pop() {
    steps.pop_back();
    ids.pop_back();
  }
};

}  // namespace vimo::util::xml::detail
