// Checks of meta property values, so that a failed expectation names what a
// boost::any holds instead of throwing boost::bad_any_cast.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0::testing {

// Whether value holds exactly a T equal to expected.
template <typename T>
::testing::AssertionResult Holds(const boost::any& value, const T& expected) {
  if (value.empty()) return ::testing::AssertionFailure() << "holds nothing";
  const T* held = boost::any_cast<T>(&value);
  if (held == nullptr) return ::testing::AssertionFailure() << "holds a " << value.type().name();
  if (!(*held == expected)) return ::testing::AssertionFailure() << "holds " << ::testing::PrintToString(*held);
  return ::testing::AssertionSuccess();
}

// The text an entity holds under key; "" when it holds none.
inline std::string textOf(const IMetaEntity& entity, const std::string& key) {
  const auto* text = boost::any_cast<std::string>(&entity.getWert(key));
  return text == nullptr ? std::string() : *text;
}

// The "PfadName" of each entity of a list.
template <typename Entity>
std::vector<std::string> pathsOf(const std::vector<const Entity*>& entities) {
  std::vector<std::string> paths;
  for (const Entity* entity : entities) paths.push_back(textOf(*entity, "PfadName"));
  return paths;
}

// The message of the exception that call throws as E; "" when it throws
// nothing (the test fails then).
template <typename E, typename Call>
std::string messageOf(Call call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "nothing thrown";
  return "";
}

}  // namespace kelbonrules_54_0::testing
